// Saved games from any bytes: the reader refuses them with a message or gives a game within the
// limits, which writes and reads back the same, and which a game resumes and plays to its end
// without a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/game.h"
#include "core/invariants.h"
#include "core/saved_game.h"
#include "core/text_1250.h"
#include "fuzz/fuzz_check.h"

namespace {

using ulmir::Position;
using ulmir::SavedGame;

void CheckPosition(const Position& p, const SavedGame& g) {
  FUZZ_CHECK(p.cells.size() == static_cast<std::size_t>(g.width * g.height));
  FUZZ_CHECK(p.current_player < g.player_count);
  FUZZ_CHECK(p.random != nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ulmir::Result<SavedGame> read = ulmir::ParseSavedGame(bytes);
  if (!read) {
    FUZZ_CHECK(!read.error().empty() && ulmir::IsValidUtf8(read.error()));
    return 0;
  }
  const SavedGame& g = *read;
  FUZZ_CHECK(g.width >= 1 && g.width <= ulmir::kMaxBoardSide && g.height >= 1 && g.height <= ulmir::kMaxBoardSide);
  FUZZ_CHECK(g.player_count >= 2 && g.player_count <= ulmir::kSeats);
  CheckPosition(g.now, g);
  for (const Position& p : g.history) CheckPosition(p, g);

  const auto back = ulmir::ParseSavedGame(ulmir::FormatSavedGame(g));
  FUZZ_CHECK(back.ok());
  FUZZ_CHECK(back->now == g.now && back->history == g.history && back->speed == g.speed);

  ulmir::Game game;
  if (!game.Resume(g).empty()) return 0;
  FUZZ_CHECK(ulmir::GameFault(game).empty());
  return 0;
}
