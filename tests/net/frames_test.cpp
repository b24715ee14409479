// Frames over a stream that arrives in pieces of any size: the payloads come out whole and in
// order, the reader stops at each frame's end, and a length no frame may have breaks the stream.
#include "net/frames.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace ulmir::net {
namespace {

using namespace std::literals;

std::string Framed(const std::string& payload) {
  const Result<std::string> frame = Frame(payload);
  EXPECT_TRUE(frame) << frame.error();
  return frame ? *frame : std::string();
}

// Feeds `stream` in pieces of the given sizes (the last piece takes the rest) and collects the
// payloads, checking that each one ends exactly where its frame does.
std::vector<std::string> ReadInPieces(const std::string& stream, const std::vector<std::size_t>& sizes) {
  FrameReader reader;
  std::vector<std::string> payloads;
  std::size_t taken = 0;      // bytes of the stream the reader has had
  std::size_t frame_end = 0;  // where the last whole frame ended
  for (std::size_t i = 0; taken < stream.size(); ++i) {
    const std::size_t size = i < sizes.size() ? sizes[i] : stream.size();
    std::string_view input = std::string_view(stream).substr(taken, size);
    const std::size_t offered = input.size();
    for (;;) {
      const FrameStatus status = reader.Feed(input);
      if (status == FrameStatus::NeedMore) break;
      EXPECT_EQ(status, FrameStatus::Payload) << reader.error();
      if (status != FrameStatus::Payload) return payloads;
      payloads.push_back(reader.payload());
      frame_end += kFrameHeaderBytes + reader.payload().size();
      EXPECT_EQ(taken + offered - input.size(), frame_end);
    }
    EXPECT_TRUE(input.empty());
    taken += offered;
  }
  return payloads;
}

TEST(Frames, PutTheLengthBigEndianBeforeThePayload) {
  EXPECT_EQ(Framed("a"), "\x00\x00\x00\x01"s + "a");
  EXPECT_EQ(Framed(std::string(300, 'x')).substr(0, 4), "\x00\x00\x01\x2c"s);
  EXPECT_EQ(Framed(std::string(kMaxMessageBytes, 'x')).substr(0, 4), "\x00\x01\x00\x00"s);
  const Result<std::string> empty = Frame("");
  ASSERT_FALSE(empty);
  EXPECT_EQ(empty.error(), "an empty payload cannot be framed");
  const Result<std::string> too_long = Frame(std::string(kMaxMessageBytes + 1, 'x'));
  ASSERT_FALSE(too_long);
  EXPECT_EQ(too_long.error(), "a payload of 65537 bytes, at most 65536 can be framed");
}

TEST(Frames, ComeOutWholeFedByteByByte) {
  const std::vector<std::string> payloads = {"a", std::string(300, 'b'), std::string(kMaxMessageBytes, 'c'), "d"};
  std::string stream;
  for (const std::string& p : payloads) stream += Framed(p);
  EXPECT_EQ(ReadInPieces(stream, std::vector<std::size_t>(stream.size(), 1)), payloads);
  // All at once: the reader still hands them out one by one.
  EXPECT_EQ(ReadInPieces(stream, {stream.size()}), payloads);
}

TEST(Frames, ComeOutWholeFedInRandomPieces) {
  std::mt19937 random(20240517);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::string> payloads(1 + random() % 8);
    std::string stream;
    for (std::string& p : payloads) {
      // Mostly small, as moves are, now and then up to the largest.
      const std::size_t size = random() % 5 == 0 ? 1 + random() % kMaxMessageBytes : 1 + random() % 200;
      p.resize(size);
      for (char& c : p) c = static_cast<char>(random());
      stream += Framed(p);
    }
    std::vector<std::size_t> sizes;
    for (std::size_t total = 0; total < stream.size();) {
      sizes.push_back(random() % 3 == 0 ? 1 + random() % 7 : 1 + random() % 20000);
      total += sizes.back();
    }
    ASSERT_EQ(ReadInPieces(stream, sizes), payloads) << "round " << round;
  }
}

TEST(Frames, ALengthNoFrameMayHaveBreaksTheStreamAtOnce) {
  const struct {
    std::string header;
    const char* error;
  } cases[] = {
      {"\x00\x00\x00\x00"s, "a frame declares 0 bytes; 1..65536 are allowed"},
      {"\x00\x01\x00\x01"s, "a frame declares 65537 bytes; 1..65536 are allowed"},
      {"\xff\xff\xff\xff"s, "a frame declares 4294967295 bytes; 1..65536 are allowed"},
  };
  for (const auto& c : cases) {
    FrameReader reader;
    // After a good frame, and without waiting for the payload the length announces.
    const std::string stream = Framed("ok") + c.header + "more";
    std::string_view input = stream;
    ASSERT_EQ(reader.Feed(input), FrameStatus::Payload);
    EXPECT_EQ(reader.Feed(input), FrameStatus::Broken);
    EXPECT_EQ(reader.error(), c.error);
    EXPECT_TRUE(reader.broken());
    // It stays broken and takes nothing more.
    std::string_view good = "\x00\x00\x00\x01x"sv;
    EXPECT_EQ(reader.Feed(good), FrameStatus::Broken);
    EXPECT_EQ(good.size(), 5u);
  }
}

}  // namespace
}  // namespace ulmir::net
