/*
 * Reads back what the MIDI writer and the composer produce with a small Standard MIDI File reader,
 * and checks the results. Variable-length quantities, the order of events at the same tick and the
 * placement of End of Track are tested on small hand-built tracks. For every planned piece the
 * tests check its length, key range and channels, how it differs from the other pieces, that it is
 * composed the same each time, and that it matches the shipped .mid file byte for byte. Read walks
 * the header and each MTrk chunk, pairs note-ons with note-offs by channel and key, and rejects
 * any event kind the reader does not handle.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tools/compose/composer.h"
#include "tools/compose/smf.h"

namespace ulmir::compose {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Just enough of a MIDI file reader to check what the composer writes.
struct ReadNote {
  // One sounded note; on and off are absolute ticks within its track.
  int channel, key;
  std::uint32_t on, off;
};
struct ReadFile {
  // Format stays at −1 until a valid header has been read.
  int format = -1, division = 0;
  std::vector<ReadNote> notes;
  std::set<int> programs;
  std::uint32_t end = 0;  // the latest End of Track
  bool ok = true;
  std::string fault;
};

// Reads n bytes as one big-endian number, for example 00 00 01 E0 as 480. at() throws out_of_range
// past the end instead of reading beyond it.
std::uint32_t Big(const Bytes& b, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | b.at(at + static_cast<std::size_t>(i));
  return v;
}

// Every failure path returns a copy of f with ok cleared and the reason set; on success f holds
// all notes, programs and the latest end.
ReadFile Read(const Bytes& b) {
  ReadFile f;
  auto fail = [&](const std::string& why) {
    f.ok = false;
    f.fault = why;
    return f;
  };
  // The header chunk is "MThd" with a length of 6, 14 bytes in all, followed by format, track
  // count and division.
  if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || Big(b, 4, 4) != 6) return fail("header");
  f.format = static_cast<int>(Big(b, 8, 2));
  const std::uint32_t tracks = Big(b, 10, 2);
  f.division = static_cast<int>(Big(b, 12, 2));
  std::size_t at = 14;
  for (std::uint32_t t = 0; t < tracks; ++t) {
    if (at + 8 > b.size() ||
        std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4) != "MTrk") {
      return fail("track chunk");
    }
    // A chunk's body starts 8 bytes in, after the "MTrk" tag and its 4-byte length.
    const std::size_t end = at + 8 + Big(b, at + 4, 4);
    if (end > b.size()) return fail("track length");
    std::size_t i = at + 8;
    std::uint32_t tick = 0;
    // Start ticks of the notes currently sounding, keyed by channel and key, so a note-off closes
    // the matching note-on.
    std::map<std::pair<int, int>, std::uint32_t> sounding;
    bool ended = false;
    while (i < end && !ended) {
      std::uint32_t delta = 0;
      // Seven bits per byte, with the high bit meaning more bytes follow: 0x83 0x60 gives (3 << 7)
      // | 0x60 = 480.
      do delta = (delta << 7) | (b[i] & 0x7F);
      while (b[i++] & 0x80);
      tick += delta;
      // Every event must carry its own status byte; a data byte here ends in the unexpected-status
      // failure.
      const int status = b[i++];
      if (status == 0xFF) {
        const int type = b[i++];
        // The meta event's length is taken as a single byte.
        const std::uint32_t len = b[i++];
        if (type == 0x2F) ended = true;
        i += len;
      } else if ((status & 0xF0) == 0xC0) {
        // A program change has one data byte and a controller has two; programs are collected,
        // controllers skipped.
        f.programs.insert(b[i++]);
      } else if ((status & 0xF0) == 0xB0) {
        i += 2;
      } else if ((status & 0xE0) == 0x80) {
        const int channel = status & 0x0F, key = b[i], velocity = b[i + 1];
        i += 2;
        const auto k = std::make_pair(channel, key);
        // A note-on with velocity 0 is handled as a note-off, as MIDI defines.
        if ((status & 0xF0) == 0x90 && velocity > 0) {
          if (sounding.count(k)) return fail("key struck while sounding");
          sounding[k] = tick;
        } else {
          if (!sounding.count(k)) return fail("note-off without note-on");
          f.notes.push_back({channel, key, sounding[k], tick});
          sounding.erase(k);
        }
      } else {
        return fail("unexpected status " + std::to_string(status));
      }
    }
    // The loop stops at End of Track, so it is the chunk's last event only when that stop lands
    // exactly on the chunk's end.
    if (!ended || i != end) return fail("End of Track is not the chunk's last event");
    if (!sounding.empty()) return fail("note left sounding");
    // The file's end is the latest End of Track tick over all its tracks.
    f.end = std::max(f.end, tick);
    at = end;
  }
  if (at != b.size()) return fail("bytes after the last track");
  return f;
}

// Each value's expected bytes, for example 0x80 as 0x81 0x00 and 0x4000 as 0x81 0x80 0x00.
TEST(Smf, VariableLengthQuantities) {
  const std::vector<std::pair<std::uint32_t, Bytes>> cases{
      {0, {0x00}},
      {0x40, {0x40}},
      {0x7F, {0x7F}},
      {0x80, {0x81, 0x00}},
      {0x2000, {0xC0, 0x00}},
      {0x3FFF, {0xFF, 0x7F}},
      {0x4000, {0x81, 0x80, 0x00}},
      {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
  };
  for (const auto& [value, bytes] : cases) EXPECT_EQ(Vlq(value), bytes) << value;
}

TEST(Smf, ARepeatedKeyIsReleasedBeforeItIsStruckAgain) {
  // Given in an awkward order: the second note-on before the first note-off at the same tick.
  const MidiTrack track{NoteOn(0, 2, 60, 90), NoteOn(480, 2, 60, 90), ControlChange(480, 2, 7, 100),
                        NoteOff(480, 2, 60), NoteOff(960, 2, 60)};
  // The track body starts at byte 22: the 14-byte header plus the 8-byte track chunk header.
  const Bytes file = WriteSmf({track}, 480);
  const Bytes body(file.begin() + 22, file.end());
  // At tick 480 the expected order is controller, then note-off, then note-on, and the delta 0x83
  // 0x60 stands for 480 ticks.
  const Bytes expected{0x00, 0x92, 60,   90,        // on at 0
                       0x83, 0x60, 0xB2, 7,   100,  // controller at 480
                       0x00, 0x82, 60,   64,        // off at 480
                       0x00, 0x92, 60,   90,        // on at 480
                       0x83, 0x60, 0x82, 60,  64,   // off at 960
                       0x00, 0xFF, 0x2F, 0x00};
  EXPECT_EQ(body, expected);
  const ReadFile read = Read(file);
  EXPECT_TRUE(read.ok) << read.fault;
  EXPECT_EQ(read.notes.size(), 2u);
}

TEST(Smf, EndOfTrackWaitsForTheGivenEnd) {
  // Two tracks, the second empty, with an end of 5000 given although the last note stops at 100;
  // End of Track must still wait until tick 5000.
  const ReadFile read = Read(WriteSmf({{NoteOn(0, 0, 60, 90), NoteOff(100, 0, 60)}, {}}, 96, 5000));
  ASSERT_TRUE(read.ok) << read.fault;
  EXPECT_EQ(read.format, 1);
  EXPECT_EQ(read.division, 96);
  EXPECT_EQ(read.end, 5000u);
}

class Pieces : public ::testing::Test {
 protected:
  const std::vector<PiecePlan> plans_ = compose::Pieces();
};

TEST_F(Pieces, AreCalmGeneralMidiMusicOfOneAndAHalfToThreeMinutes) {
  ASSERT_GE(plans_.size(), 5u);
  for (const PiecePlan& plan : plans_) {
    SCOPED_TRACE(plan.title);
    const Piece piece = Compose(plan);
    EXPECT_GE(piece.seconds, 90);
    EXPECT_LE(piece.seconds, 180);
    // Each piece must fit in 16 KiB.
    EXPECT_LT(piece.file.size(), 16u * 1024);

    const ReadFile read = Read(piece.file);
    ASSERT_TRUE(read.ok) << read.fault;
    EXPECT_EQ(read.format, 1);
    EXPECT_GT(read.notes.size(), 300u);
    for (const ReadNote& n : read.notes) {
      // Channel 9 (zero-based) is General MIDI's percussion channel.
      EXPECT_NE(n.channel, 9) << "no drum kit";
      EXPECT_GE(n.key, 28);
      EXPECT_LE(n.key, 96);
      EXPECT_GT(n.off, n.on);
    }
  }
}

TEST_F(Pieces, DifferInKeyMetreTempoAndInstruments) {
  std::set<std::pair<int, int>> keys;
  std::set<std::tuple<int, int>> paces;
  std::set<std::vector<int>> bands;
  std::set<std::string> titles;
  for (const PiecePlan& plan : plans_) {
    // The tonic is taken modulo 12, so the same tonic in another octave counts as the same key.
    keys.insert({plan.key.tonic % 12, static_cast<int>(plan.key.mode)});
    paces.insert({static_cast<int>(plan.meter), plan.bpm});
    bands.insert(
        {plan.melody.program, plan.second.program, plan.accompaniment.program, plan.pad.program, plan.bass.program});
    titles.insert(plan.title);
  }
  EXPECT_EQ(keys.size(), plans_.size());
  EXPECT_EQ(paces.size(), plans_.size());
  EXPECT_EQ(bands.size(), plans_.size());
  EXPECT_EQ(titles.size(), plans_.size());
}

TEST_F(Pieces, AreComposedTheSameEveryTimeAndShippedAsComposed) {
  for (const PiecePlan& plan : plans_) {
    SCOPED_TRACE(plan.title);
    const Bytes once = Compose(plan).file;
    // Composing the same plan twice must give identical bytes.
    EXPECT_EQ(Compose(plan).file, once);

    const std::filesystem::path shipped =
        std::filesystem::path(ULMIR_MUSIC_DIR) / std::filesystem::u8path(plan.title + ".mid");
    std::ifstream in(shipped, std::ios::binary);
    ASSERT_TRUE(in) << "missing " << shipped << "; run ulmir-compose data/Music";
    const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(file == once) << shipped << " differs from what ulmir-compose writes now";
  }
}

}  // namespace
}  // namespace ulmir::compose
