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
    const Player& r = s.players[p];
    if (r.code != p + 1) return "seat " + std::to_string(p) + " has code " + std::to_string(r.code);
    if (r.kind < kNobody || r.kind > kGenius) return "seat " + std::to_string(p) + " has kind " + std::to_string(r.kind);
    if (r.score < 0) return "seat " + std::to_string(p) + " has score " + std::to_string(r.score);
  }
  return {};
}

std::string GridFault(const GameState& s) {
  for (int y = -2; y < s.board_height + 2; ++y) {
    for (int x = -2; x < s.board_width + 2; ++x) {
      const int code = s.board(x, y);
      const bool inside = x >= 0 && x < s.board_width && y >= 0 && y < s.board_height;
      if (!inside) {
        if (code != kBlocked) return At("the ring", x, y, code);
        continue;
      }
      if (code > kBlocked) return At("Board", x, y, code);
      if (code != kEmpty && code != kBlocked && code > s.player_count) return At("a piece beyond the seat count", x, y, code);
      const int out = s.knocked_out_cells(x, y);
      if (out == 0) continue;
      if (out > kSeats) return At("knocked_out_cells", x, y, out);
      if (code != kBlocked) return At("Board under a knocked-out piece", x, y, code);
      if (s.players[out - 1].kind != kNobody) return At("a knocked-out piece of a seat still playing", x, y, out);
    }
  }
  return {};
}

// A running game with no engine on the stack: a human is on turn and nothing is half done.
std::string RestFault(const GameState& s) {
  const Player& on = s.players[s.current_player];
  if (on.kind != kHuman) return "the game waits with seat " + std::to_string(s.current_player) + " of kind " +
                                std::to_string(on.kind) + " on turn";
  std::array<int, kBlocked + 1> counts{};
  for (int y = 0; y < s.board_height; ++y) {
    for (int x = 0; x < s.board_width; ++x) ++counts[s.board(x, y)];
  }
  for (int p = 0; p < s.player_count; ++p) {
    if (s.players[p].kind != kNobody && s.players[p].score != counts[s.players[p].code]) {
      return "seat " + std::to_string(p) + " scores " + std::to_string(s.players[p].score) + " with " +
             std::to_string(counts[s.players[p].code]) + " pieces";
    }
  }
  if (s.has_selection && s.board(s.selected_x, s.selected_y) != on.code) return At("the selected cell", s.selected_x, s.selected_y, s.board(s.selected_x, s.selected_y));
  for (int y = 0; y < s.board_height; ++y) {
    for (int x = 0; x < s.board_width; ++x) {
      if (s.targets(x, y) == 0) continue;
      if (!s.has_selection) return At("a marker without a selection", x, y, s.targets(x, y));
      if (s.board(x, y) != kEmpty) return At("a marker over a taken cell", x, y, s.board(x, y));
    }
  }
  return {};
}

}  // namespace

std::string GameStateFault(const GameState& s, const EngineGuard& engine) {
  if (!OnSpeedScale(s.speed)) return "Speed " + std::to_string(s.speed) + " is off the scale";
  if (engine.depth < 0 || engine.depth > kMaxEngineDepth) {
    return "EngineDepth " + std::to_string(engine.depth) + ": a second turn engine runs inside the first";
  }
  if (std::string f = SeatFault(s); !f.empty()) return f;
  // No board yet: before the first game, and inside its start until the board is read.
  if (engine.generation == 0 || (s.player_count == 0 && s.board_width == 0)) return {};
  if (s.player_count < 2 || s.player_count > kSeats) return "player_count " + std::to_string(s.player_count);
  if (s.board_width < 1 || s.board_width > kMaxBoardSide || s.board_height < 1 || s.board_height > kMaxBoardSide) {
    return "board size " + std::to_string(s.board_width) + " x " + std::to_string(s.board_height);
  }
  if (std::string f = GridFault(s); !f.empty()) return f;
  if (s.game_over) return {};
  if (s.current_player >= s.player_count) return "current_player " + std::to_string(s.current_player) + " of " + std::to_string(s.player_count);
  if (s.players[s.current_player].kind == kNobody) return "seat " + std::to_string(s.current_player) + " is on turn but out";
  return engine.depth == 0 ? RestFault(s) : std::string();
}

std::string WindowsFault(const WindowsSeen& w) {
  if (w.setup && w.game) return "the setup and the game window are both shown";
  if (w.editor && (w.setup || w.game)) return "the board editor is shown beside another main window";
  // A game start in progress, or the editor's opening, shows the loading window.
  const bool starting = w.start_pending || w.engine_depth > 0 || w.editor_opening;
  if (!w.setup && !w.game && !w.editor && !(w.splash && starting)) return "no window is shown";
  if (w.chooser && !w.setup) return "a dialog of the setup window is open without it";
  if (w.splash && !starting) return "the loading window stays after the game start";
  return {};
}

}  // namespace ulmir::monkey
