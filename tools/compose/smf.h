// Standard MIDI File writer: format 1, one track chunk per part, events given at absolute ticks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ulmir::compose {

struct MidiEvent {
  std::uint32_t tick = 0;
  std::vector<std::uint8_t> data;  // a channel message (status byte first) or a meta event (0xFF first)
};

using MidiTrack = std::vector<MidiEvent>;

// Variable-length quantity: seven bits a byte, most significant first, high bit set on all but the last.
std::vector<std::uint8_t> Vlq(std::uint32_t value);

MidiEvent NoteOn(std::uint32_t tick, int channel, int key, int velocity);
MidiEvent NoteOff(std::uint32_t tick, int channel, int key);
MidiEvent ProgramChange(std::uint32_t tick, int channel, int program);
MidiEvent ControlChange(std::uint32_t tick, int channel, int controller, int value);
MidiEvent Tempo(std::uint32_t tick, std::uint32_t microseconds_per_quarter);
MidiEvent TimeSignature(std::uint32_t tick, int numerator, int denominator_power);
MidiEvent KeySignature(std::uint32_t tick, int sharps, bool minor);
MidiEvent TrackName(std::uint32_t tick, const std::string& name);

// The whole file. Each track's events are put in time order; at equal ticks meta events come first,
// then program and controller changes, then note-offs, then note-ons, so a repeated key is released
// before it is struck again. Every track ends with End of Track at its last event or at end_tick,
// whichever is later.
std::vector<std::uint8_t> WriteSmf(std::vector<MidiTrack> tracks, std::uint16_t ticks_per_quarter,
                                   std::uint32_t end_tick = 0);

}  // namespace ulmir::compose
