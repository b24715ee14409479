#include "tools/arena/invariants.h"

namespace ulmir {

std::string CheckBoard(const GameState& s) {
  for (int x = -2; x <= s.BoardW + 1; ++x) {
    for (int y = -2; y <= s.BoardH + 1; ++y) {
      const int c = s.Board(x, y);
      const bool ring = x < 0 || y < 0 || x >= s.BoardW || y >= s.BoardH;
      const std::string at = " at " + std::to_string(x) + "," + std::to_string(y);
      if (c > kBlocked) return "cell code " + std::to_string(c) + at;
      if (ring && c != kBlocked) return "the ring is open" + at;
      if (s.OutBoard(x, y) != 0 && c != kBlocked) return "a knocked-out piece moved" + at;
    }
  }
  return {};
}

std::string CheckScores(const GameState& s) {
  for (int i = 0; i < s.PlrCount; ++i) {
    int onBoard = 0;
    int left = 0;
    for (int x = 0; x < s.BoardW; ++x) {
      for (int y = 0; y < s.BoardH; ++y) {
        onBoard += s.Board(x, y) == s.Plr[i].Code;
        left += s.OutBoard(x, y) == s.Plr[i].Code;
      }
    }
    const bool out = s.Plr[i].Kind == kNobody;
    if (out && onBoard > 0) return "knocked-out slot " + std::to_string(i) + " still has pieces";
    const int expected = out ? left : onBoard;
    if (s.Plr[i].Score != expected) {
      return "slot " + std::to_string(i) + " scores " + std::to_string(s.Plr[i].Score) + " but has " +
             std::to_string(expected) + (out ? " blocked cells" : " pieces");
    }
  }
  return {};
}

}  // namespace ulmir
