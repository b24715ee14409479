// The FluidSynth device with the real library and SoundFont, but without a sound card: the tests
// pull the sound themselves.
#include "music/fluid_device.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/support/whole_file.h"
#include "tools/compose/smf.h"

namespace ulmir {
namespace {

namespace fs = std::filesystem;

// Frames per second the tests render at, so one block of a tenth of a second holds 4410 frames per
// channel.
constexpr int kRate = 44100;

// Loudness of a stretch of rendered sound: peak is the largest absolute sample on either channel,
// rms the root mean square over every sample of both channels.
struct Level {
  double peak = 0;
  double rms = 0;
};

// Renders `seconds` in tenths, calling `each_tenth` after every tenth.
template <typename F>
Level RenderSeconds(FluidDevice& device, double seconds, F each_tenth) {
  std::vector<float> left(kRate / 10), right(kRate / 10);
  double sum = 0;
  long frames = 0;
  Level level;
  // The block count rounds seconds to whole tenths: 0.5 gives 5 blocks, 2.5 gives 25, and anything
  // under 0.05 gives none.
  for (int t = 0; t < static_cast<int>(seconds * 10 + 0.5); ++t) {
    device.Render(kRate / 10, left.data(), right.data());
    for (int i = 0; i < kRate / 10; ++i) {
      level.peak =
          std::max({level.peak, static_cast<double>(std::fabs(left[i])), static_cast<double>(std::fabs(right[i]))});
      sum += static_cast<double>(left[i]) * left[i] + static_cast<double>(right[i]) * right[i];
    }
    frames += kRate / 10;
    each_tenth();
  }
  // Both channels count, so the mean divides by twice the frames; when no block was rendered,
  // frames stays 0 and rms is 0 instead of a division by zero.
  level.rms = frames > 0 ? std::sqrt(sum / (2.0 * frames)) : 0;
  return level;
}

Level RenderSeconds(FluidDevice& device, double seconds) {
  return RenderSeconds(device, seconds, [] {});
}

// The extension test is case-sensitive, and the sort fixes the order, since directory_iterator
// yields entries in no set order.
std::vector<fs::path> ShippedTracks() {
  std::vector<fs::path> tracks;
  for (const auto& e : fs::directory_iterator(ULMIR_MUSIC_DIR)) {
    if (e.path().extension() == ".mid") tracks.push_back(e.path());
  }
  std::sort(tracks.begin(), tracks.end());
  return tracks;
}

// A short file of our own: two quarter notes at 120 beats a minute, one second in all.
fs::path WriteTwoNotes(const fs::path& dir) {
  using namespace compose;
  // At the 480 ticks a quarter passed to WriteSmf, two quarters span 960 ticks, the Length the
  // end-of-track test expects.
  MidiTrack track{ProgramChange(0, 0, 0), NoteOn(0, 0, 60, 100), NoteOff(480, 0, 60), NoteOn(480, 0, 64, 100),
                  NoteOff(960, 0, 64)};
  // The first track holds only the tempo, 500000 microseconds a quarter, which is 120 beats a
  // minute and makes 960 ticks last one second.
  const auto bytes = WriteSmf({{Tempo(0, 500000)}, track}, 480);
  const fs::path path = dir / "dvě noty.mid";
  // Binary mode writes the bytes unchanged; the temporary stream is flushed and closed at the end
  // of the statement, before the path is returned.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

class FluidDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kDefaultSoundFont)) GTEST_SKIP() << "no SoundFont at " << kDefaultSoundFont;
  }
  // The second option is the audio-output switch, as the Options built later show; with it off,
  // sound comes only from the tests' own Render calls.
  static FluidDevice::Options Offline() { return {kDefaultSoundFont, false}; }

  // folder_ is declared before dir_, so it is constructed by the time dir_ reads its path;
  // swapping the two would read an unconstructed member.
  testing::TempFolder folder_{"ulmir-music"};
  fs::path dir_ = folder_.path();
};

TEST_F(FluidDeviceTest, EveryShippedTrackOpensPlaysAndIsHeard) {
  const auto tracks = ShippedTracks();
  ASSERT_GE(tracks.size(), 5u);
  FluidDevice device(Offline());
  device.WaitUntilStarted();
  ASSERT_TRUE(device.Ready());

  for (const fs::path& track : tracks) {
    SCOPED_TRACE(track.filename().string());
    // Each track starts from a closed device; on the first round nothing is open yet, so Close
    // must accept that.
    device.Close();
    ASSERT_TRUE(device.Open(track.string()));
    device.Play();
    std::vector<long> positions;
    const Level level = RenderSeconds(device, 1.0, [&] { positions.push_back(device.Position()); });

    EXPECT_GT(device.Length(), 0);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_GT(positions.back(), positions.front());
    EXPECT_LT(positions.back(), device.Length());
    EXPECT_GT(level.rms, 0.003) << "the first second is (nearly) silent";
    EXPECT_LT(level.peak, 0.9) << "too loud";
  }
}

// Open and Play are issued before start-up has finished, and the test expects both to take effect
// once it has.
TEST_F(FluidDeviceTest, WhatIsAskedBeforeStartUpIsCarriedOutAfterIt) {
  const auto tracks = ShippedTracks();
  ASSERT_FALSE(tracks.empty());
  FluidDevice device(Offline());
  ASSERT_TRUE(device.Open(tracks.front().string()));
  device.Play();
  device.WaitUntilStarted();

  const Level level = RenderSeconds(device, 0.5);
  EXPECT_GT(device.Length(), 0);
  EXPECT_GT(device.Position(), 0);
  EXPECT_GT(level.rms, 0.001);
}

TEST_F(FluidDeviceTest, PositionStopsAtTheLengthWhenTheTrackEnds) {
  FluidDevice device(Offline());
  device.WaitUntilStarted();
  ASSERT_TRUE(device.Open(WriteTwoNotes(dir_).string()));
  device.Play();
  RenderSeconds(device, 0.1);
  EXPECT_EQ(device.Length(), 960);

  // Two seconds is well past the one-second track; three more then show the position stays at the
  // end instead of wrapping or drifting.
  RenderSeconds(device, 2.0);
  EXPECT_EQ(device.Position(), 960);
  RenderSeconds(device, 3.0);
  EXPECT_EQ(device.Position(), 960);
  EXPECT_EQ(device.Length(), 960);
}

TEST_F(FluidDeviceTest, StopAndCloseLetTheMusicDieAway) {
  const auto tracks = ShippedTracks();
  ASSERT_FALSE(tracks.empty());
  for (bool close : {false, true}) {
    SCOPED_TRACE(close ? "Close" : "Stop");
    FluidDevice device(Offline());
    device.WaitUntilStarted();
    ASSERT_TRUE(device.Open(tracks.front().string()));
    device.Play();
    ASSERT_GT(RenderSeconds(device, 1.0).rms, 0.001);

    close ? device.Close() : device.Stop();
    RenderSeconds(device, 2.5);  // release and reverb tails
    // Only the half second after the 2.5-second tails is measured, so sound may still decay right
    // after Stop or Close.
    EXPECT_LT(RenderSeconds(device, 0.5).peak, 0.001);
    if (close) {
      EXPECT_EQ(device.Length(), 0);
    }
  }
}

// A missing file and a text file are refused by Open, while a bare header is accepted by Open yet
// still gives length 0 and silence.
TEST_F(FluidDeviceTest, WhatCannotBePlayedReadsAsLengthZeroAndStaysQuiet) {
  const fs::path text = dir_ / "notes.mid";
  testing::WriteWholeFile(text, "not a MIDI file\n");
  const fs::path truncated = dir_ / "cut.mid";
  testing::WriteWholeFile(truncated, "MThd");
  struct Case {
    const char* what;
    std::string path;
    bool opens;
  };
  for (const Case& c : {Case{"missing file", (dir_ / "none.mid").string(), false},
                        Case{"text file", text.string(), false}, Case{"truncated file", truncated.string(), true}}) {
    SCOPED_TRACE(c.what);
    FluidDevice device(Offline());
    device.WaitUntilStarted();
    EXPECT_EQ(device.Open(c.path), c.opens);
    device.Play();
    const Level level = RenderSeconds(device, 0.5);
    EXPECT_EQ(device.Length(), 0);
    EXPECT_EQ(device.Position(), 0);
    EXPECT_LT(level.peak, 1e-5);  // the synthesizer's own faint noise floor at most
  }
}

// Commands come from this thread while a second one renders without pause; besides the device, the
// two atomics are all the threads share.
TEST_F(FluidDeviceTest, CommandsAreSafeWhileTheAudioThreadRenders) {
  const auto tracks = ShippedTracks();
  ASSERT_FALSE(tracks.empty());
  FluidDevice device(Offline());
  std::atomic<bool> done{false};
  std::atomic<long> blocks{0};
  // Stands in for the audio output's thread: it renders from the start, even before the synthesizer is up.
  std::thread audio([&] {
    std::vector<float> left(256), right(256);
    while (!done) {
      device.Render(256, left.data(), right.data());
      ++blocks;
    }
  });
  for (int i = 0; i < 300; ++i) {
    // The index wraps over the track list, so each shipped track is opened many times across the
    // 300 rounds.
    const fs::path& track = tracks[static_cast<std::size_t>(i) % tracks.size()];
    device.Close();
    device.Open(track.string());
    device.Play();
    EXPECT_LE(device.Position(), device.Length());
    // Every third round stops right after playing, and every fiftieth sleeps so the rendering
    // thread gets a run of blocks in between.
    if (i % 3 == 0) device.Stop();
    if (i % 50 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // After start-up the test waits until at least 100 blocks were rendered in total before it stops
  // and joins the thread.
  device.WaitUntilStarted();
  while (blocks < 100) std::this_thread::yield();
  done = true;
  audio.join();
  EXPECT_TRUE(device.Ready());
}

// Output is captured before the device exists and read only after the inner block ends, so
// printing during loading or destruction is caught too.
TEST_F(FluidDeviceTest, WithoutTheSoundFontItIsSilentAndSaysNothing) {
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  {
    FluidDevice device({(dir_ / "missing.sf2").string(), false});
    device.WaitUntilStarted();
    EXPECT_FALSE(device.Ready());
    ASSERT_TRUE(device.Open(WriteTwoNotes(dir_).string()));
    device.Play();
    EXPECT_EQ(RenderSeconds(device, 0.5).peak, 0.0);
    EXPECT_EQ(device.Length(), 0);
    device.Open((dir_ / "none.mid").string());
  }
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// Counts the times a file is opened, from the kernel's own account.
class OpenWatch {
 public:
  // A non-blocking inotify descriptor watching open events on the one file; if inotify_init1
  // fails, fd_ is negative and Works reports false.
  explicit OpenWatch(const fs::path& file) : fd_(inotify_init1(IN_NONBLOCK)) {
    if (fd_ >= 0) inotify_add_watch(fd_, file.c_str(), IN_OPEN);
  }
  ~OpenWatch() {
    if (fd_ >= 0) close(fd_);
  }
  bool Works() const { return fd_ >= 0; }
  // Drains every queued event and counts the opens since the previous call; once the queue is
  // empty the non-blocking read returns -1, ending the loop.
  int Opens() {
    alignas(inotify_event) char buffer[4096];
    int opens = 0;
    for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
      for (char* p = buffer; p < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(p);
        opens += (event->mask & IN_OPEN) != 0 ? 1 : 0;
        // Each event is a fixed header followed by len bytes of name, so the next one begins after
        // both.
        p += sizeof(inotify_event) + event->len;
      }
    }
    return opens;
  }

 private:
  int fd_;
};

// The private copy means the watch sees only this test's opens; with output asked for but no
// driver that works, the SoundFont must stay unread.
TEST_F(FluidDeviceTest, WithoutAnAudioOutputTheSoundFontIsNotRead) {
  const fs::path soundfont = dir_ / "gm.sf2";
  fs::copy_file(kDefaultSoundFont, soundfont);
  struct Case {
    const char* what;
    bool audio_output;
    std::vector<std::string> drivers;
    bool read;
  };
  for (const Case& c : {Case{"no driver opens", true, {"no-such-driver"}, false},
                        Case{"no driver at all", true, {}, false}, Case{"rendered by hand", false, {}, true}}) {
    SCOPED_TRACE(c.what);
    OpenWatch watch(soundfont);
    ASSERT_TRUE(watch.Works());
    FluidDevice::Options options{soundfont.string(), c.audio_output};
    options.audio_drivers = c.drivers;
    FluidDevice device(options);
    ASSERT_TRUE(device.Open(WriteTwoNotes(dir_).string()));
    device.Play();
    device.WaitUntilStarted();
    EXPECT_EQ(device.Ready(), c.read);
    EXPECT_EQ(watch.Opens() > 0, c.read);
    if (!c.read) {
      EXPECT_EQ(device.Length(), 0);
    }
  }
}

// Only constructing the device and waiting 100 milliseconds must not open the SoundFont, and
// neither must destroying it at the end of the inner block.
TEST_F(FluidDeviceTest, NothingHappensUntilTheFirstTrackIsOpened) {
  const fs::path soundfont = dir_ / "gm.sf2";
  fs::copy_file(kDefaultSoundFont, soundfont);
  OpenWatch watch(soundfont);
  ASSERT_TRUE(watch.Works());
  {
    FluidDevice device({soundfont.string(), false});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(device.Ready());
    EXPECT_EQ(watch.Opens(), 0);
  }
  EXPECT_EQ(watch.Opens(), 0) << "a device that was never used reads nothing, also when it goes";
}

TEST_F(FluidDeviceTest, ATrackWithoutInstrumentChoicesPlaysTheDefaultOne) {
  // Notes on a melodic channel and on the percussion channel, and no program change anywhere.
  using namespace compose;
  // Channel 9 is the General MIDI percussion channel, so a melodic note and a drum are both
  // expected with no instrument chosen.
  MidiTrack track{NoteOn(0, 0, 60, 100), NoteOn(0, 9, 38, 100), NoteOff(960, 0, 60), NoteOff(0, 9, 38)};
  const auto bytes = WriteSmf({{Tempo(0, 500000)}, track}, 480);
  const fs::path path = dir_ / "bez nástroje.mid";
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  FluidDevice device(Offline());
  device.WaitUntilStarted();
  ASSERT_TRUE(device.Open(path.string()));
  device.Play();
  EXPECT_GT(RenderSeconds(device, 0.5).rms, 0.003);
}

TEST_F(FluidDeviceTest, WithAnAudioOutputItPlaysOrStaysSilentWithoutFailing) {
  // On a machine without a sound device the output cannot open: the device must then read as
  // length 0 and print nothing. Where there is sound, a short burst is heard.
  ::testing::internal::CaptureStderr();
  {
    FluidDevice device;
    ASSERT_TRUE(device.Open(WriteTwoNotes(dir_).string()));
    device.Play();
    device.WaitUntilStarted();
    if (!device.Ready()) {
      EXPECT_EQ(device.Length(), 0);
    }
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace ulmir
