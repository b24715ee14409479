// Whole files as byte strings, for tests that prepare files or look at what was saved.
#pragma once

#include <filesystem>
#include <string>

namespace ulmir::testing {

// Every byte of the file; empty when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

// Replaces the file with `bytes`.
void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace ulmir::testing
