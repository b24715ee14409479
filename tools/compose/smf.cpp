/*
 * Builds Standard MIDI File bytes. Small helpers turn values into channel messages and meta events
 * at absolute ticks. WriteSmf sorts each track, turns ticks into variable-length deltas and wraps
 * the header and tracks in length-prefixed chunks. Data bytes of channel messages are clamped to
 * 0..127 so they never look like a status byte.
 */
#include "tools/compose/smf.h"

#include <algorithm>

namespace ulmir::compose {
namespace {

// Keeps the low eight bits, so -3 becomes 0xFD.
std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(v & 0xFF); }
std::uint8_t MidiDataByte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 127)); }

// Meta layout: 0xFF, type, payload length as a VLQ, then the payload.
MidiEvent Meta(std::uint32_t tick, int type, const std::vector<std::uint8_t>& payload) {
  MidiEvent e{tick, {0xFF, Byte(type)}};
  const auto len = Vlq(static_cast<std::uint32_t>(payload.size()));
  e.data.insert(e.data.end(), len.begin(), len.end());
  e.data.insert(e.data.end(), payload.begin(), payload.end());
  return e;
}

// Sort key at equal ticks: meta 0, program, controller and other messages 1, note-offs 2
// (including note-on with velocity 0), note-ons 3.
int Rank(const MidiEvent& e) {
  const int status = e.data.empty() ? 0 : e.data[0];
  if (status == 0xFF) return 0;
  switch (status & 0xF0) {
    case 0x80:
      return 2;
    case 0x90:
      return e.data.size() > 2 && e.data[2] == 0 ? 2 : 3;
    default:
      return 1;
  }
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(Byte(static_cast<int>(v >> (8 * i))));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* id, const std::vector<std::uint8_t>& body) {
  out.insert(out.end(), id, id + 4);
  PutBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
}

}  // namespace

std::vector<std::uint8_t> Vlq(std::uint32_t value) {
  std::vector<std::uint8_t> out{Byte(static_cast<int>(value & 0x7F))};
  // Each further group of seven bits gets the continuation bit; the bytes are gathered least
  // significant first and then reversed. E.g. 480 = 3*128 + 96 gives 0x83 0x60, and 0 gives the
  // single byte 0x00.
  for (value >>= 7; value != 0; value >>= 7) out.push_back(Byte(static_cast<int>(0x80 | (value & 0x7F))));
  std::reverse(out.begin(), out.end());
  return out;
}

MidiEvent NoteOn(std::uint32_t tick, int channel, int key, int velocity) {
  // Velocity is held at least 1 because a note-on with velocity 0 is read as a note-off.
  return {tick, {Byte(0x90 | (channel & 0x0F)), MidiDataByte(key), MidiDataByte(std::max(velocity, 1))}};
}

MidiEvent NoteOff(std::uint32_t tick, int channel, int key) {
  // Release velocity 64 is the usual default.
  return {tick, {Byte(0x80 | (channel & 0x0F)), MidiDataByte(key), 64}};
}

MidiEvent ProgramChange(std::uint32_t tick, int channel, int program) {
  return {tick, {Byte(0xC0 | (channel & 0x0F)), MidiDataByte(program)}};
}

MidiEvent ControlChange(std::uint32_t tick, int channel, int controller, int value) {
  return {tick, {Byte(0xB0 | (channel & 0x0F)), MidiDataByte(controller), MidiDataByte(value)}};
}

MidiEvent Tempo(std::uint32_t tick, std::uint32_t microseconds_per_quarter) {
  // Three big-endian bytes, e.g. 80 bpm is 750000 microseconds per quarter.
  return Meta(
      tick, 0x51,
      {Byte(static_cast<int>(microseconds_per_quarter >> 16)), Byte(static_cast<int>(microseconds_per_quarter >> 8)),
       Byte(static_cast<int>(microseconds_per_quarter))});
}

// Denominator as a power of two: 6/8 is numerator 6, power 3.
MidiEvent TimeSignature(std::uint32_t tick, int numerator, int denominator_power) {
  // 24 MIDI clocks per metronome click, eight 32nd notes per quarter.
  return Meta(tick, 0x58, {Byte(numerator), Byte(denominator_power), 24, 8});
}

// Negative counts are flats, stored as a two's-complement byte by Byte.
MidiEvent KeySignature(std::uint32_t tick, int sharps, bool minor) {
  return Meta(tick, 0x59, {Byte(sharps), Byte(minor ? 1 : 0)});
}

MidiEvent TrackName(std::uint32_t tick, const std::string& name) {
  return Meta(tick, 0x03, std::vector<std::uint8_t>(name.begin(), name.end()));
}

std::vector<std::uint8_t> WriteSmf(std::vector<MidiTrack> tracks, std::uint16_t ticks_per_quarter,
                                   std::uint32_t end_tick) {
  std::vector<std::uint8_t> out;
  std::vector<std::uint8_t> header;
  // Header fields: format 1, the track count, and ticks per quarter as the division.
  PutBigEndian(header, 1, 2);
  PutBigEndian(header, static_cast<std::uint32_t>(tracks.size()), 2);
  PutBigEndian(header, ticks_per_quarter, 2);
  PutChunk(out, "MThd", header);

  for (MidiTrack& track : tracks) {
    // A stable sort, so events at the same tick and rank keep the order the caller added them in.
    std::stable_sort(track.begin(), track.end(), [](const MidiEvent& a, const MidiEvent& b) {
      return a.tick != b.tick ? a.tick < b.tick : Rank(a) < Rank(b);
    });
    std::vector<std::uint8_t> body;
    std::uint32_t now = 0;
    for (const MidiEvent& e : track) {
      // Events are sorted, so the difference to the previous tick cannot be negative.
      const auto delta = Vlq(e.tick - now);
      body.insert(body.end(), delta.begin(), delta.end());
      body.insert(body.end(), e.data.begin(), e.data.end());
      now = e.tick;
    }
    // A track that ends before end_tick is padded with a delta there, which keeps every track as
    // long as the piece.
    const auto delta = Vlq(std::max(end_tick, now) - now);
    body.insert(body.end(), delta.begin(), delta.end());
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    PutChunk(out, "MTrk", body);
  }
  return out;
}

}  // namespace ulmir::compose
