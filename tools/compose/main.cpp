// ulmir-compose OUTDIR: writes the game's background music, one Standard MIDI File per piece.
// The pieces are seeded, so every run writes the same bytes.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/compose/composer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir(argv[1]);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (const auto& plan : ulmir::compose::Pieces()) {
    const ulmir::compose::Piece piece = ulmir::compose::Compose(plan);
    const std::filesystem::path path = dir / std::filesystem::u8path(plan.title + ".mid");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(piece.file.data()), static_cast<std::streamsize>(piece.file.size()));
    out.close();
    if (!out) {
      std::fprintf(stderr, "ulmir-compose: cannot write %s\n", path.string().c_str());
      return 1;
    }
    const int seconds = static_cast<int>(piece.seconds + 0.5);
    std::printf("%s.mid  %zu bytes  %d:%02d\n", plan.title.c_str(), piece.file.size(), seconds / 60, seconds % 60);
  }
  return 0;
}
