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
#include "editor/editor_board.h"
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
  FUZZ_CHECK(b.width >= 1 && b.width <= ulmir::kMaxBoardSide);
  FUZZ_CHECK(b.height >= 1 && b.height <= ulmir::kMaxBoardSide);
  FUZZ_CHECK(b.cells.size() == static_cast<std::size_t>(b.width * b.height));
  for (std::uint8_t c : b.cells) FUZZ_CHECK(c <= ulmir::kBlocked);
  FUZZ_CHECK(b.player_count >= 0 && b.player_count <= ulmir::kSeats);
  FUZZ_CHECK(ulmir::IsValidUtf8(b.title));
  if (reader == BoardReader::Game) FUZZ_CHECK(ulmir::BoardPlayerCount(b) <= b.player_count);
}

// The editor saves the count it derives from the pieces; everything else comes back as it was.
void CheckRoundTrip(const BoardData& read) {
  BoardData untitled = read;
  untitled.title.clear();
  FUZZ_CHECK(ulmir::FormatBoard(untitled).ok());  // only the title can stand in the way

  const auto bytes = ulmir::FormatBoard(read);
  if (!bytes) return;
  BoardData expected = read;
  expected.player_count = ulmir::BoardPlayerCount(read);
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
    ulmir::EditorBoard ed;
    ed.width = ed.height = ulmir::kEditorMaxSide;
    for (auto& column : ed.cells) column.fill(ulmir::kBlocked);
    ulmir::LoadBoard(ed, *editor);
    BoardData shown = ulmir::ToBoardData(ed, editor->title);
    FUZZ_CHECK(shown.player_count == ulmir::BoardPlayerCount(*editor));
    shown.player_count = editor->player_count;
    FUZZ_CHECK(shown == *editor);
    CheckRoundTrip(*editor);
  }
  return 0;
}
