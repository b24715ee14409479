// The benchmarks' board: side x side empty cells with one piece of each of four players in a corner.
#pragma once

#include <string>

namespace ulmir {

// Writes it to the temporary folder under `name` and returns its path.
std::string WriteCornerBoard(const std::string& name, int side);

}  // namespace ulmir
