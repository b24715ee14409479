// Replacing a file safely: the old file stays intact unless the new one was written completely.
#pragma once

#include <string>
#include <string_view>

namespace ulmir {

// Writes `bytes` to a temporary file beside `path`, flushes it to disk and renames it over `path`.
// Returns an empty string on success, otherwise a short Czech reason; the temporary file is removed.
std::string WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace ulmir
