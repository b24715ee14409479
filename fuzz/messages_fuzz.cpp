// Network messages from any bytes: taken as one payload, as an announcement's datagram and as a
// stream of frames in pieces. Whatever is refused says why; whatever is taken is in range (the
// sender's check finds nothing), and encoded again it decodes to the same message.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz/fuzz_check.h"
#include "net/frames.h"
#include "net/messages.h"

namespace {

using ulmir::Result;
using ulmir::net::Message;

Result<Message> CheckPayload(std::string_view payload) {
  Result<Message> decoded = ulmir::net::DecodeMessage(payload);
  if (!decoded) {
    FUZZ_CHECK(!decoded.error().empty());
    return decoded;
  }
  FUZZ_CHECK(ulmir::net::MessageFault(*decoded).empty());
  const std::string again = ulmir::net::EncodeMessage(*decoded);
  // The encoder writes the shortest forms, so the same items never take more room.
  FUZZ_CHECK(again.size() <= payload.size());
  const Result<Message> back = ulmir::net::DecodeMessage(again);
  FUZZ_CHECK(back.ok());
  FUZZ_CHECK(*back == *decoded);
  FUZZ_CHECK(ulmir::net::EncodeMessage(*back) == again);
  return decoded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const Result<Message> whole = CheckPayload(bytes);
  const auto announce = ulmir::net::DecodeAnnouncement(bytes);
  FUZZ_CHECK(announce.ok() == (whole.ok() && size <= ulmir::net::kMaxAnnounceBytes &&
                               std::holds_alternative<ulmir::net::Announce>(*whole)));

  // The first byte sets the size of the pieces the stream arrives in.
  const std::size_t piece = size == 0 ? 1 : 1 + data[0] % 64;
  ulmir::net::FrameReader reader;
  std::string_view rest = bytes;
  while (!rest.empty()) {
    std::string_view input = rest.substr(0, piece);
    rest.remove_prefix(input.size());
    for (;;) {
      const ulmir::net::FrameStatus status = reader.Feed(input);
      if (status == ulmir::net::FrameStatus::NeedMore) {
        FUZZ_CHECK(input.empty());
        break;
      }
      if (status == ulmir::net::FrameStatus::Broken) {
        FUZZ_CHECK(!reader.error().empty());
        return 0;
      }
      FUZZ_CHECK(!reader.payload().empty() && reader.payload().size() <= ulmir::net::kMaxMessageBytes);
      CheckPayload(reader.payload());
    }
  }
  return 0;
}
