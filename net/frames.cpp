/*
 * Builds and parses length-prefixed frames. Frame writes the payload size as four big-endian
 * bytes, followed by the payload. FrameReader::Feed is a resumable state machine that keeps its
 * progress across calls: it fills the header one byte at a time, checks the declared length, then
 * appends payload bytes until the frame is whole.
 */
#include "net/frames.h"

#include <algorithm>

namespace ulmir::net {

Result<std::string> Frame(std::string_view payload) {
  if (payload.empty()) return Result<std::string>::Fail("an empty payload cannot be framed");
  if (payload.size() > kMaxMessageBytes) {
    return Result<std::string>::Fail("a payload of " + std::to_string(payload.size()) + " bytes, at most " +
                                     std::to_string(kMaxMessageBytes) + " can be framed");
  }
  std::string frame;
  frame.reserve(kFrameHeaderBytes + payload.size());
  const auto length = static_cast<std::uint32_t>(payload.size());
  // Shifts of 24, 16, 8 and 0 give big-endian order; a 300-byte payload gets the header bytes 00
  // 00 01 2C.
  for (int shift = 24; shift >= 0; shift -= 8) frame += static_cast<char>((length >> shift) & 0xFF);
  frame += payload;
  return Result<std::string>::Ok(std::move(frame));
}

FrameStatus FrameReader::Feed(std::string_view& input) {
  if (broken()) return FrameStatus::Broken;
  // The reset waits for the next call, so payload() stays readable after Feed returns Payload.
  if (payload_whole_) {
    // The caller has had the last payload; its buffer is kept for the next, which is no larger.
    payload_.clear();
    payload_whole_ = false;
    header_filled_ = 0;
  }
  while (header_filled_ < kFrameHeaderBytes) {
    if (input.empty()) return FrameStatus::NeedMore;
    header_[header_filled_++] = static_cast<unsigned char>(input.front());
    input.remove_prefix(1);
    if (header_filled_ < kFrameHeaderBytes) continue;
    std::uint32_t length = 0;
    for (const unsigned char byte : header_) length = (length << 8) | byte;
    // The length is checked before reserve, so a peer can never make the reader reserve more than
    // kMaxMessageBytes.
    if (length == 0 || length > kMaxMessageBytes) {
      error_ = "a frame declares " + std::to_string(length) + " bytes; 1.." + std::to_string(kMaxMessageBytes) +
               " are allowed";
      return FrameStatus::Broken;
    }
    expected_ = length;
    payload_.reserve(expected_);
  }
  // At most the rest of the frame is taken, so bytes of a following frame stay in input for the
  // next call.
  const std::size_t take = std::min(expected_ - payload_.size(), input.size());
  payload_.append(input.substr(0, take));
  input.remove_prefix(take);
  if (payload_.size() < expected_) return FrameStatus::NeedMore;
  payload_whole_ = true;
  return FrameStatus::Payload;
}

}  // namespace ulmir::net
