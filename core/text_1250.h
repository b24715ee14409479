// Windows-1250 on disk, UTF-8 in memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ulmir {

// Decodes Windows-1250 bytes; the five bytes the code page leaves undefined become U+FFFD.
std::string DecodeCp1250(std::string_view bytes);

// Encodes UTF-8 text; nothing when a character has no Windows-1250 byte or the text is not UTF-8.
std::optional<std::string> EncodeCp1250(std::string_view utf8);

// Text of a file line: Windows-1250, unless the bytes are valid UTF-8 with non-ASCII characters,
// which a Windows-1250 Czech text practically never is (a file saved by a UTF-8 editor).
std::string DecodeFileText(std::string_view bytes);

bool IsValidUtf8(std::string_view bytes);

// The first character of a UTF-8 text that Windows-1250 cannot hold, or nothing.
std::optional<std::string> FirstUnencodable(std::string_view utf8);

}  // namespace ulmir
