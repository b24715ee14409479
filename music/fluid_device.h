// The music device over FluidSynth: General MIDI files played with a SoundFont through the desktop's
// sound server or ALSA. Without a SoundFont or an audio output it stays silent and every track
// reads as length 0; nothing is reported.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "music/music_device.h"

namespace ulmir {

inline constexpr const char* kDefaultSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";

class FluidDevice final : public MusicDevice {
 public:
  struct Options {
    std::string soundfont = kDefaultSoundFont;
    // Without an audio output nothing is heard and the music only moves on when Render is called.
    bool audio_output = true;
    // FluidSynth's audio drivers, tried in this order: the desktop's sound server (PulseAudio, or
    // PipeWire speaking its protocol), then ALSA.
    std::vector<std::string> audio_drivers = {"pulseaudio", "alsa"};
  };

  // Opening the audio output and then loading the SoundFont run on a thread of their own, so creating
  // the device costs nothing; what is asked of it meanwhile is carried out once the synthesizer is
  // ready. Without an output the SoundFont is not read at all. Only the instruments that the playing
  // track selects have their samples in memory.
  FluidDevice();
  explicit FluidDevice(Options options);
  // Fades out what still sounds, then closes the audio output before the synthesizer goes.
  ~FluidDevice() override;

  FluidDevice(const FluidDevice&) = delete;
  FluidDevice& operator=(const FluidDevice&) = delete;

  bool Open(const std::string& path) override;
  void Play() override;
  void Stop() override;
  void Close() override;
  long Length() const override;
  long Position() const override;

  // Blocks until the start-up thread has finished, successfully or not.
  void WaitUntilStarted();
  // True once the SoundFont is loaded and, when one was asked for, the audio output is open.
  bool Ready() const;
  // Synthesizes the next `frames` stereo frames (44.1 kHz) into left and right; silence while not
  // ready. For use without an audio output.
  void Render(int frames, float* left, float* right);

 private:
  void StartOnce();

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ulmir
