// Messages over a byte stream: each payload goes behind its length, four bytes big-endian. A
// stream arrives in chunks of any size, so the reader puts frames together and never holds more
// than the one it is reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/result.h"

namespace ulmir::net {

// The largest payload: a whole saved game fits, and a peer cannot make us buffer much.
inline constexpr std::size_t kMaxMessageBytes = 64 * 1024;
inline constexpr std::size_t kFrameHeaderBytes = 4;

// The frame of `payload`: its length, then the payload. Fails when the payload is empty or longer
// than kMaxMessageBytes, which the other side would take for a broken stream.
Result<std::string> Frame(std::string_view payload);

enum class FrameStatus {
  NeedMore,  // the input is used up without finishing a frame
  Payload,   // a frame is whole: payload() holds it
  Broken,    // the stream declared a length of 0 or above kMaxMessageBytes: close the connection
};

class FrameReader {
 public:
  // Takes bytes from the front of `input`, no further than the end of the frame being read, and
  // drops them from `input`; call again while it says Payload, as `input` may hold more frames.
  // Once Broken, it stays so and takes nothing.
  FrameStatus Feed(std::string_view& input);

  // The last whole payload, until the next Feed.
  const std::string& payload() const { return payload_; }
  // Why the stream is broken (English, for the log).
  const std::string& error() const { return error_; }
  bool broken() const { return !error_.empty(); }

 private:
  unsigned char header_[kFrameHeaderBytes] = {};
  std::size_t header_filled_ = 0;
  std::size_t expected_ = 0;  // the payload length of the frame being read, once its header is whole
  std::string payload_;
  bool payload_whole_ = false;
  std::string error_;
};

}  // namespace ulmir::net
