#include "music/fluid_device.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "music/fluid_api.h"

namespace ulmir {
namespace {

// Only called once Fluid() has loaded: every call below needs a synthesizer or settings made by it.
const FluidApi& fl() { return *Fluid(); }

constexpr int kSampleRate = 44100;
constexpr int kFadeFrames = kSampleRate / 25;  // 40 ms: long enough not to click, short enough to go unnoticed

// ALSA writes its own complaints to the terminal when there is no sound card, so it is only tried
// when the machine has a playback device.
bool HasAlsaPlaybackDevice() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("pcmC", 0) == 0 && name.back() == 'p') return true;
  }
  return false;
}

}  // namespace

struct FluidDevice::Impl {
  Options options;

  mutable std::mutex mutex;  // guards everything below; the audio thread renders under it too
  std::condition_variable started_changed;
  bool started = false;
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;  // set once the SoundFont is loaded
  fluid_player_t* player = nullptr;
  fluid_audio_driver_t* driver = nullptr;
  std::string path;               // the open file; empty when closed
  bool play_requested = false;    // Play was asked for and not yet stopped
  int fade_left = -1;             // frames of the closing fade still to go; -1 while not fading
  std::vector<bool> has_program;  // per MIDI channel: the playing track has chosen its instrument

  std::thread starter;

  void Start();
  fluid_audio_driver_t* OpenAudioOutput();
  void StartPlayerLocked();
  void DropPlayerLocked();
  void ReleaseNotesLocked();
  void ResetChannelsLocked();
  void RenderLocked(int frames, float* left, float* right);
  static int AudioCallback(void* data, int len, int nfx, float* fx[], int nout, float* out[]);
  static int PlayerEvent(void* data, fluid_midi_event_t* event);
};

void FluidDevice::Impl::Start() {
  // Without the library there is nothing to play with: stay silent, like without a sound device.
  fluid_settings_t* s = Fluid() != nullptr ? fl().new_fluid_settings() : nullptr;
  fluid_synth_t* sy = nullptr;
  if (s != nullptr) {
    fl().fluid_settings_setnum(s, "synth.sample-rate", kSampleRate);
    fl().fluid_settings_setnum(s, "synth.gain", 1.0);
    // Channels are reset gently when a track starts (see ResetChannelsLocked); the player's own
    // reset would cut off the notes of the previous track mid-release, with a click.
    fl().fluid_settings_setint(s, "player.reset-synth", 0);
    fl().fluid_settings_setint(s, "audio.period-size", 512);
    fl().fluid_settings_setint(s, "audio.periods", 8);
    // A General MIDI SoundFont is often well over 100 MB, and a track uses a handful of its
    // instruments: only their samples are read, when a channel first selects them, and they are
    // let go again when no channel uses them any more.
    fl().fluid_settings_setint(s, "synth.dynamic-sample-loading", 1);
    // Room for twice the densest shipped piece; each voice costs memory whether it sounds or not.
    fl().fluid_settings_setint(s, "synth.polyphony", 128);
    sy = fl().new_fluid_synth(s);
  }

  // The output first: where nothing can be heard, the SoundFont is not worth reading. The audio
  // thread renders silence until the synthesizer is handed over below.
  fluid_audio_driver_t* d = nullptr;
  if (sy != nullptr && options.audio_output) {
    settings = s;  // read by OpenAudioOutput; nothing else touches it before `started`
    d = OpenAudioOutput();
    if (d == nullptr) {
      // Nowhere to play: stay silent, and every track reads as length 0.
      fl().delete_fluid_synth(sy);
      sy = nullptr;
    }
  }

  const bool loaded = sy != nullptr && std::filesystem::is_regular_file(options.soundfont) &&
                      fl().fluid_synth_sfload(sy, options.soundfont.c_str(), 0) != FLUID_FAILED;
  if (!loaded && sy != nullptr) {
    if (d != nullptr) fl().delete_fluid_audio_driver(d);
    d = nullptr;
    fl().delete_fluid_synth(sy);
    sy = nullptr;
  }

  std::lock_guard lock(mutex);
  settings = s;
  synth = sy;
  driver = d;
  if (synth != nullptr && play_requested && !path.empty()) StartPlayerLocked();
  started = true;
  started_changed.notify_all();
}

fluid_audio_driver_t* FluidDevice::Impl::OpenAudioOutput() {
  for (const std::string& name : options.audio_drivers) {
    if (name == "alsa" && !HasAlsaPlaybackDevice()) continue;
    if (fl().fluid_settings_setstr(settings, "audio.driver", name.c_str()) != FLUID_OK) continue;
    if (fluid_audio_driver_t* d = fl().new_fluid_audio_driver2(settings, &Impl::AudioCallback, this)) return d;
  }
  return nullptr;
}

void FluidDevice::Impl::StartPlayerLocked() {
  DropPlayerLocked();
  ResetChannelsLocked();
  player = fl().new_fluid_player(synth);
  if (player == nullptr) return;
  fl().fluid_player_set_playback_callback(player, &Impl::PlayerEvent, this);
  if (fl().fluid_player_add(player, path.c_str()) != FLUID_OK || fl().fluid_player_play(player) != FLUID_OK) {
    DropPlayerLocked();
  }
}

void FluidDevice::Impl::DropPlayerLocked() {
  if (player == nullptr) return;
  fl().fluid_player_stop(player);
  // Safe here: the synthesizer renders only under the same lock, so the player is not in use.
  fl().delete_fluid_player(player);
  player = nullptr;
  ReleaseNotesLocked();
}

void FluidDevice::Impl::ReleaseNotesLocked() {
  if (synth == nullptr) return;
  for (int channel = 0; channel < fl().fluid_synth_count_midi_channels(synth); ++channel) {
    fl().fluid_synth_cc(synth, channel, 64, 0);  // sustain pedal up, or held notes would ring on
    fl().fluid_synth_all_notes_off(synth, channel);
  }
}

// What a General MIDI reset would leave, without silencing notes that are still dying away.
void FluidDevice::Impl::ResetChannelsLocked() {
  for (int channel = 0; channel < fl().fluid_synth_count_midi_channels(synth); ++channel) {
    fl().fluid_synth_cc(synth, channel, 121, 0);  // reset all controllers
    fl().fluid_synth_cc(synth, channel, 0, 0);    // bank 0
    fl().fluid_synth_cc(synth, channel, 7, 100);
    fl().fluid_synth_cc(synth, channel, 10, 64);
    fl().fluid_synth_cc(synth, channel, 91, 0);
    fl().fluid_synth_cc(synth, channel, 93, 0);
    fl().fluid_synth_pitch_bend(synth, channel, 8192);
    // No instrument until the track chooses one (see PlayerEvent): selecting one is what reads its
    // samples, and the previous track's are let go once their last notes have died away.
    fl().fluid_synth_unset_program(synth, channel);
  }
  has_program.assign(static_cast<std::size_t>(fl().fluid_synth_count_midi_channels(synth)), false);
}

// Every event of the playing track, from inside the synthesizer's rendering, so under the lock.
// A channel that plays a note before choosing an instrument gets the General MIDI default, the
// first one (or the standard drum kit on the percussion channel).
int FluidDevice::Impl::PlayerEvent(void* data, fluid_midi_event_t* event) {
  auto* self = static_cast<Impl*>(data);
  const int type = fl().fluid_midi_event_get_type(event);
  const auto channel = static_cast<std::size_t>(fl().fluid_midi_event_get_channel(event));
  if (channel < self->has_program.size()) {
    if (type == 0xC0) {
      self->has_program[channel] = true;
    } else if (type == 0x90 && fl().fluid_midi_event_get_velocity(event) > 0 && !self->has_program[channel]) {
      fl().fluid_synth_program_change(self->synth, static_cast<int>(channel), 0);
      self->has_program[channel] = true;
    }
  }
  return fl().fluid_synth_handle_midi_event(self->synth, event);
}

void FluidDevice::Impl::RenderLocked(int frames, float* left, float* right) {
  std::fill(left, left + frames, 0.0f);
  std::fill(right, right + frames, 0.0f);
  if (synth == nullptr || fade_left == 0) return;
  float* out[2] = {left, right};
  float* fx[4] = {left, right, left, right};  // reverb and chorus mixed into the same two channels
  fl().fluid_synth_process(synth, frames, 4, fx, 2, out);
  if (fade_left > 0) {
    for (int i = 0; i < frames; ++i) {
      const float gain = fade_left > 0 ? static_cast<float>(fade_left) / kFadeFrames : 0.0f;
      left[i] *= gain;
      right[i] *= gain;
      if (fade_left > 0) --fade_left;
    }
  }
}

int FluidDevice::Impl::AudioCallback(void* data, int len, int /*nfx*/, float* /*fx*/[], int nout, float* out[]) {
  auto* self = static_cast<Impl*>(data);
  if (nout < 2) return FLUID_OK;
  std::lock_guard lock(self->mutex);
  self->RenderLocked(len, out[0], out[1]);
  return FLUID_OK;
}

FluidDevice::FluidDevice() : FluidDevice(Options{}) {}

FluidDevice::FluidDevice(Options options) : impl_(std::make_unique<Impl>()) { impl_->options = std::move(options); }

// The start-up thread begins with the first thing asked of the device, so a device that is made
// early costs nothing until the music is wanted.
void FluidDevice::StartOnce() {
  std::lock_guard lock(impl_->mutex);
  if (impl_->starter.joinable() || impl_->started) return;
  impl_->starter = std::thread([impl = impl_.get()] { impl->Start(); });
}

FluidDevice::~FluidDevice() {
  Impl& d = *impl_;
  std::thread starter;
  {
    std::lock_guard lock(d.mutex);
    starter = std::move(d.starter);
  }
  if (starter.joinable()) starter.join();

  bool fading = false;
  {
    std::lock_guard lock(d.mutex);
    if (d.driver != nullptr && d.synth != nullptr && fl().fluid_synth_get_active_voice_count(d.synth) > 0) {
      d.fade_left = kFadeFrames;
      fading = true;
    }
  }
  // The audio thread carries the fade out; give it a moment (the program is quitting), but never
  // hang on a stuck output.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
  while (fading && std::chrono::steady_clock::now() < give_up) {
    {
      std::lock_guard lock(d.mutex);
      if (d.fade_left == 0) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  // The audio thread goes first: it must not render while the player and synthesizer are deleted.
  // Deleting the driver waits for that thread, so it happens without the lock.
  if (d.driver != nullptr) fl().delete_fluid_audio_driver(d.driver);
  d.driver = nullptr;
  if (d.player != nullptr) fl().delete_fluid_player(d.player);
  if (d.synth != nullptr) fl().delete_fluid_synth(d.synth);
  if (d.settings != nullptr) fl().delete_fluid_settings(d.settings);
}

bool FluidDevice::Open(const std::string& path) {
  StartOnce();
  Close();
  // The library is loaded here at the latest, when the first track is chosen; without it every
  // file is taken and nothing is heard.
  if (Fluid() != nullptr && !fl().fluid_is_midifile(path.c_str())) return false;
  std::lock_guard lock(impl_->mutex);
  impl_->path = path;
  return true;
}

void FluidDevice::Play() {
  std::lock_guard lock(impl_->mutex);
  if (impl_->path.empty()) return;
  impl_->play_requested = true;
  if (impl_->synth != nullptr) impl_->StartPlayerLocked();
}

void FluidDevice::Stop() {
  std::lock_guard lock(impl_->mutex);
  impl_->play_requested = false;
  if (impl_->player != nullptr) fl().fluid_player_stop(impl_->player);
  impl_->ReleaseNotesLocked();
}

void FluidDevice::Close() {
  std::lock_guard lock(impl_->mutex);
  impl_->play_requested = false;
  impl_->path.clear();
  impl_->DropPlayerLocked();
}

long FluidDevice::Length() const {
  std::lock_guard lock(impl_->mutex);
  if (impl_->player == nullptr) return 0;
  return std::max(fl().fluid_player_get_total_ticks(impl_->player), 0);
}

long FluidDevice::Position() const {
  std::lock_guard lock(impl_->mutex);
  if (impl_->player == nullptr) return 0;
  // The player counts on for a few seconds after the last event while the notes die away.
  const int total = std::max(fl().fluid_player_get_total_ticks(impl_->player), 0);
  return std::clamp(fl().fluid_player_get_current_tick(impl_->player), 0, total);
}

void FluidDevice::WaitUntilStarted() {
  StartOnce();
  std::unique_lock lock(impl_->mutex);
  impl_->started_changed.wait(lock, [this] { return impl_->started; });
}

bool FluidDevice::Ready() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->started && impl_->synth != nullptr;
}

void FluidDevice::Render(int frames, float* left, float* right) {
  if (frames <= 0) return;
  std::lock_guard lock(impl_->mutex);
  impl_->RenderLocked(frames, left, right);
}

}  // namespace ulmir
