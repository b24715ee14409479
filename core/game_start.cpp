// Starting a game from the setup, the board input, and closing the game window.
#include "core/board_file.h"
#include "core/procedures.h"
#include "core/rules.h"

namespace ulmir {
namespace {

const char* KindName(int kind) {
  switch (kind) {
    case kNobody:
      return "(nikdo)";
    case kBeginner:
      return "PC Začátečník";
    case kAdvanced:
      return "PC Pokročilý";
    case kProfessional:
      return "PC Profesionál";
    case kGenius:
      return "PC Génius";
    default:
      return nullptr;
  }
}

}  // namespace

std::string DRWField(GameState& s, GameView& v, const SetupChoices& setup) {
  // The file is read and checked before anything changes, so a bad board leaves the last game as it was.
  const Result<BoardData> board = ReadBoard(setup.FileName, BoardReader::Game);
  if (!board) return board.error();
  if (board->PlrCount < 2) return "Ve hře musí být minimálně dva hráči";

  ++s.Generation;
  const std::uint32_t generation = s.Generation;
  EngineScope busy(s);
  v.ShowLoading(true);
  MakeCells(s, setup.Type);
  s.GameOff = false;
  s.OutBoard.Fill(0);
  v.ClearBoard();
  for (int i = 0; i < kSeats; ++i) {
    v.HideScoreLabel(i);
    s.Plr[i].Kind = setup.PlrKind[i];
    const char* name = KindName(s.Plr[i].Kind);
    s.Plr[i].Name = name ? name : setup.Names[i];
  }
  s.PlrFig = setup.PlrFig;
  for (int i = 0; i < kSeats; ++i) s.Plr[i].Hue = kFigureHues[s.PlrFig[i] % kFigures];
  v.SetTvar();

  s.PlrCount = board->PlrCount;
  s.BoardW = static_cast<std::uint8_t>(board->Width);
  s.BoardH = static_cast<std::uint8_t>(board->Height);
  v.LayoutWindow();
  for (int y = 0; y < s.BoardH; ++y) {
    for (int x = 0; x < s.BoardW; ++x) {
      std::uint8_t code = board->At(x, y);
      // Pieces of slots that do not play are taken off.
      if (code >= 1 && code <= 4 && s.Plr[code - 1].Kind == kNobody) code = kEmpty;
      s.Board(x, y) = code;
      DRWP(s, v, x, y);
    }
  }
  // Empty slots of the board play as humans without pieces: the first turn change knocks them out.
  for (int i = 0; i < s.PlrCount; ++i) {
    if (s.Plr[i].Kind == kNobody) s.Plr[i].Kind = kHuman;
  }

  SetRing(s);
  const double mx = s.MarginX;
  const double my = s.MarginY;
  for (int i = 0; i < s.BoardW; ++i) {
    v.DRWOkraj(i + mx, my - 1, 1);
    v.DRWOkraj(i + mx, my + s.BoardH, 1);
  }
  for (int i = 0; i < s.BoardH; ++i) {
    v.DRWOkraj(mx - 1, my + i, 0);
    v.DRWOkraj(mx + s.BoardW, my + i, 0);
  }

  s.Selected = false;
  v.ShowGameWindow();
  s.CurPlr = static_cast<std::uint8_t>(s.PlrCount - 1);
  FillWeight(s);
  ChangePlr(s, v);
  // A newer game started from inside this one's event pumps owns the loading window now.
  if (s.Generation == generation) v.ShowLoading(false);
  return {};
}

void Hra_MouseDown(GameState& s, GameView& v, double X, double Y) {
  // A press while a move or turn change runs would start a second move inside the first.
  if (s.EngineDepth > 0) return;
  if (s.Plr[s.CurPlr].Kind != kHuman) return;
  const std::optional<Cell> cell = HitCell(s, X, Y);
  if (!cell) return;
  if (s.Board(cell->x, cell->y) == s.Plr[s.CurPlr].Code) {
    MakeSelect(s, v, cell->x, cell->y);
  } else if (s.Marks(cell->x, cell->y) != 0 && s.Selected) {
    EngineScope busy(s);
    MakeTurn(s, v, cell->x, cell->y);
    ChangePlr(s, v);
  } else {
    Unselect(s, v);
  }
}

void ZavriMain(GameState& s, GameView& v) {
  Unselect(s, v);
  s.GameOff = true;
  v.CloseGameWindow();
}

}  // namespace ulmir
