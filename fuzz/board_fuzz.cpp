// Board files from any bytes: both readers must refuse or give a board within the limits, and
// whatever either reader takes is written and read back unchanged (the editor's through its own
// cell store, as it saves).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/board_file.h"
#include "core/game_state.h"
#include "core/text_1250.h"
#include "editor/ed_board.h"
#include "fuzz/fuzz_check.h"

namespace {

using ulmir::BoardData;
using ulmir::BoardReader;

void CheckLimits(const ulmir::Result<BoardData>& r, BoardReader reader) {
  if (!r) {
    FUZZ_CHECK(!r.error().empty() && ulmir::IsValidUtf8(r.error()));
    return;
  }
  const BoardData& b = *r;
  FUZZ_CHECK(b.Width >= 1 && b.Width <= ulmir::kMaxBoardSide);
  FUZZ_CHECK(b.Height >= 1 && b.Height <= ulmir::kMaxBoardSide);
  FUZZ_CHECK(b.Cells.size() == static_cast<std::size_t>(b.Width * b.Height));
  for (std::uint8_t c : b.Cells) FUZZ_CHECK(c <= ulmir::kBlocked);
  FUZZ_CHECK(b.PlrCount >= 0 && b.PlrCount <= ulmir::kSeats);
  FUZZ_CHECK(ulmir::IsValidUtf8(b.Title));
  if (reader == BoardReader::Game) FUZZ_CHECK(ulmir::BoardPlayerCount(b) <= b.PlrCount);
}

// The editor saves the count it derives from the pieces; everything else comes back as it was.
void CheckRoundTrip(const BoardData& read) {
  BoardData untitled = read;
  untitled.Title.clear();
  FUZZ_CHECK(ulmir::FormatBoard(untitled).ok());  // only the title can stand in the way

  const auto bytes = ulmir::FormatBoard(read);
  if (!bytes) return;
  BoardData expected = read;
  expected.PlrCount = ulmir::BoardPlayerCount(read);
  for (BoardReader reader : {BoardReader::Game, BoardReader::Editor}) {
    const auto back = ulmir::ParseBoard(*bytes, "zpet.ulm", reader);
    FUZZ_CHECK(back.ok());
    FUZZ_CHECK(*back == expected);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto game = ulmir::ParseBoard(bytes, "deska.ulm", BoardReader::Game);
  CheckLimits(game, BoardReader::Game);
  const auto editor = ulmir::ParseBoard(bytes, "deska.ulm", BoardReader::Editor);
  CheckLimits(editor, BoardReader::Editor);
  if (game) CheckRoundTrip(*game);
  if (editor) {
    // The editor had another board open before, larger in both directions.
    ulmir::EdBoard ed;
    ed.EdW = ed.EdH = ulmir::kEdMaxSide;
    for (auto& column : ed.EdGrid) column.fill(ulmir::kBlocked);
    ulmir::LoadBoard(ed, *editor);
    BoardData shown = ulmir::ToBoardData(ed, editor->Title);
    FUZZ_CHECK(shown.PlrCount == ulmir::BoardPlayerCount(*editor));
    shown.PlrCount = editor->PlrCount;
    FUZZ_CHECK(shown == *editor);
    CheckRoundTrip(*editor);
  }
  return 0;
}
