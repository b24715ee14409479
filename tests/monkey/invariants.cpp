#include "tests/monkey/invariants.h"

#include <array>
#include <sstream>

namespace ulmir::monkey {
namespace {

bool OnSpeedScale(int speed) { return speed == 100 || (speed >= 4 && speed <= 99 && (speed - 4) % 5 == 0); }

std::string At(const char* what, int x, int y, int value) {
  std::ostringstream out;
  out << what << " at (" << x << ", " << y << ") is " << value;
  return out.str();
}

std::string SeatFault(const GameState& s) {
  for (int p = 0; p < kSeats; ++p) {
    const PlayerRec& r = s.Plr[p];
    if (r.Code != p + 1) return "seat " + std::to_string(p) + " has code " + std::to_string(r.Code);
    if (r.Kind < kNobody || r.Kind > kGenius) return "seat " + std::to_string(p) + " has kind " + std::to_string(r.Kind);
    if (r.Score < 0) return "seat " + std::to_string(p) + " has score " + std::to_string(r.Score);
  }
  return {};
}

std::string GridFault(const GameState& s) {
  for (int y = -2; y < s.BoardH + 2; ++y) {
    for (int x = -2; x < s.BoardW + 2; ++x) {
      const int code = s.Board(x, y);
      const bool inside = x >= 0 && x < s.BoardW && y >= 0 && y < s.BoardH;
      if (!inside) {
        if (code != kBlocked) return At("the ring", x, y, code);
        continue;
      }
      if (code > kBlocked) return At("Board", x, y, code);
      if (code != kEmpty && code != kBlocked && code > s.PlrCount) return At("a piece beyond the seat count", x, y, code);
      const int out = s.OutBoard(x, y);
      if (out == 0) continue;
      if (out > kSeats) return At("OutBoard", x, y, out);
      if (code != kBlocked) return At("Board under a knocked-out piece", x, y, code);
      if (s.Plr[out - 1].Kind != kNobody) return At("a knocked-out piece of a seat still playing", x, y, out);
    }
  }
  return {};
}

// A running game with no engine on the stack: a human is on turn and nothing is half done.
std::string RestFault(const GameState& s) {
  const PlayerRec& on = s.Plr[s.CurPlr];
  if (on.Kind != kHuman) return "the game waits with seat " + std::to_string(s.CurPlr) + " of kind " +
                                std::to_string(on.Kind) + " on turn";
  std::array<int, kBlocked + 1> counts{};
  for (int y = 0; y < s.BoardH; ++y) {
    for (int x = 0; x < s.BoardW; ++x) ++counts[s.Board(x, y)];
  }
  for (int p = 0; p < s.PlrCount; ++p) {
    if (s.Plr[p].Kind != kNobody && s.Plr[p].Score != counts[s.Plr[p].Code]) {
      return "seat " + std::to_string(p) + " scores " + std::to_string(s.Plr[p].Score) + " with " +
             std::to_string(counts[s.Plr[p].Code]) + " pieces";
    }
  }
  if (s.Selected && s.Board(s.SelX, s.SelY) != on.Code) return At("the selected cell", s.SelX, s.SelY, s.Board(s.SelX, s.SelY));
  for (int y = 0; y < s.BoardH; ++y) {
    for (int x = 0; x < s.BoardW; ++x) {
      if (s.Marks(x, y) == 0) continue;
      if (!s.Selected) return At("a marker without a selection", x, y, s.Marks(x, y));
      if (s.Board(x, y) != kEmpty) return At("a marker over a taken cell", x, y, s.Board(x, y));
    }
  }
  return {};
}

}  // namespace

std::string GameStateFault(const GameState& s) {
  if (!OnSpeedScale(s.Speed)) return "Speed " + std::to_string(s.Speed) + " is off the scale";
  if (s.EngineDepth < 0 || s.EngineDepth > kMaxEngineDepth) {
    return "EngineDepth " + std::to_string(s.EngineDepth) + ": a second turn engine runs inside the first";
  }
  if (std::string f = SeatFault(s); !f.empty()) return f;
  // No board yet: before the first game, and inside its start until the board is read.
  if (s.Generation == 0 || (s.PlrCount == 0 && s.BoardW == 0)) return {};
  if (s.PlrCount < 2 || s.PlrCount > kSeats) return "PlrCount " + std::to_string(s.PlrCount);
  if (s.BoardW < 1 || s.BoardW > kMaxBoardSide || s.BoardH < 1 || s.BoardH > kMaxBoardSide) {
    return "board size " + std::to_string(s.BoardW) + " x " + std::to_string(s.BoardH);
  }
  if (std::string f = GridFault(s); !f.empty()) return f;
  if (s.GameOff) return {};
  if (s.CurPlr >= s.PlrCount) return "CurPlr " + std::to_string(s.CurPlr) + " of " + std::to_string(s.PlrCount);
  if (s.Plr[s.CurPlr].Kind == kNobody) return "seat " + std::to_string(s.CurPlr) + " is on turn but out";
  return s.EngineDepth == 0 ? RestFault(s) : std::string();
}

std::string WindowsFault(const WindowsSeen& w) {
  if (w.setup && w.game) return "the setup and the game window are both shown";
  if (w.editor && (w.setup || w.game)) return "the board editor is shown beside another main window";
  // A game start in progress, or the editor's opening, shows the loading window.
  const bool starting = w.startPending || w.engineDepth > 0 || w.editorOpening;
  if (!w.setup && !w.game && !w.editor && !(w.splash && starting)) return "no window is shown";
  if (w.chooser && !w.setup) return "a dialog of the setup window is open without it";
  if (w.splash && !starting) return "the loading window stays after the game start";
  return {};
}

}  // namespace ulmir::monkey
