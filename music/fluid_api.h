// FluidSynth, loaded when the music first needs it rather than with the program: the library and
// the many it brings (sound servers, codecs) would otherwise be loaded and initialised before the
// first window can show.
#pragma once

#include <fluidsynth.h>

namespace ulmir {

// One function a line.
// clang-format off
#define ULMIR_FLUID_FUNCTIONS(X) \
  X(new_fluid_settings) \
  X(delete_fluid_settings) \
  X(fluid_settings_setint) \
  X(fluid_settings_setnum) \
  X(fluid_settings_setstr) \
  X(new_fluid_synth) \
  X(delete_fluid_synth) \
  X(fluid_synth_sfload) \
  X(fluid_synth_cc) \
  X(fluid_synth_all_notes_off) \
  X(fluid_synth_count_midi_channels) \
  X(fluid_synth_get_active_voice_count) \
  X(fluid_synth_handle_midi_event) \
  X(fluid_synth_pitch_bend) \
  X(fluid_synth_process) \
  X(fluid_synth_program_change) \
  X(fluid_synth_unset_program) \
  X(new_fluid_player) \
  X(delete_fluid_player) \
  X(fluid_player_add) \
  X(fluid_player_play) \
  X(fluid_player_stop) \
  X(fluid_player_get_current_tick) \
  X(fluid_player_get_total_ticks) \
  X(fluid_player_set_playback_callback) \
  X(fluid_midi_event_get_channel) \
  X(fluid_midi_event_get_type) \
  X(fluid_midi_event_get_velocity) \
  X(new_fluid_audio_driver2) \
  X(delete_fluid_audio_driver) \
  X(fluid_is_midifile) \
  X(fluid_set_log_function)
// clang-format on

// The functions of FluidSynth the music device uses.
struct FluidApi {
#define ULMIR_FLUID_POINTER(name) decltype(&::name) name = nullptr;
  ULMIR_FLUID_FUNCTIONS(ULMIR_FLUID_POINTER)
#undef ULMIR_FLUID_POINTER
};

// Loads FluidSynth on the first call, from any thread, and silences its log; null when the library
// or one of its functions is missing (the music then stays silent).
const FluidApi* Fluid();

}  // namespace ulmir
