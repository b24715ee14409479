/*
 * Reads and writes whole files in binary mode, so no newline translation happens; an unopenable
 * file reads as empty.
 */
#include "tests/support/whole_file.h"

#include <fstream>
#include <iterator>

namespace ulmir::testing {

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace ulmir::testing
