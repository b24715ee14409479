/*
 * Implements the rules declared in rules.h: which piece codes can still move, the score recount,
 * the winner, the computer's weight table, and which cell a press on the board surface falls on.
 * Each function only reads the game state, except CountScores, which writes scores, and
 * FillWeight, which writes the weight table.
 */
#include "core/rules.h"

#include <cmath>

namespace ulmir {

// Scans every cell. Once one piece of a code has an empty cell it can reach, that code is marked,
// and later pieces of the same code are skipped without looking at their reach. Codes 1..4 map to
// indices 0..3.
std::array<bool, kSeats> Movability(const GameState& s) {
  std::array<bool, kSeats> can{};
  for (int x = 0; x < s.board_width; ++x) {
    for (int y = 0; y < s.board_height; ++y) {
      const std::uint8_t c = s.board(x, y);
      if (c == kEmpty || c == kBlocked || can[c - 1]) continue;
      const ReachTable& r = s.reach(x, y);
      for (int dy = -2; dy <= 2 && !can[c - 1]; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          if (r[ReachIndex(dx, dy)] != 0 && s.board(x + dx, y + dy) == kEmpty) {
            can[c - 1] = true;
            break;
          }
        }
      }
    }
  }
  return can;
}

// Slots that are out (kind kNobody) keep their stored score, and it still counts in the total.
// Slots that play are recounted from the board. Example: three slots, where slot 2 is out with 5
// and the board holds 10 and 12 pieces of slots 0 and 1, give a total of 27.
int CountScores(GameState& s) {
  int total = 0;
  for (int i = 0; i < s.player_count; ++i) {
    if (s.players[i].kind != kNobody) {
      s.players[i].score = 0;
    } else {
      total += s.players[i].score;
    }
  }
  // Codes are 1..4 = slot + 1, so one look at the cell finds its slot.
  std::array<int, kBlocked + 1> counts{};
  for (int y = 0; y < s.board_height; ++y) {
    for (int x = 0; x < s.board_width; ++x) ++counts[s.board(x, y)];
  }
  for (int i = 0; i < s.player_count; ++i) {
    if (s.players[i].kind == kNobody) continue;
    // counts is indexed by the cell's code, so a slot's code reads its piece count directly.
    const int n = counts[s.players[i].code];
    s.players[i].score = static_cast<std::int16_t>(n);
    total += n;
  }
  return total;
}

// Because the comparison is strict, an earlier slot keeps a tie. Starting best at -1 makes slot 0
// the winner when every score is 0.
int FindWinner(const GameState& s) {
  int best = -1;
  int winner = 0;
  for (int p = 0; p < s.player_count; ++p) {
    if (s.players[p].score > best) {
      best = s.players[p].score;
      winner = p;
    }
  }
  return winner;
}

// The rules are applied in this order, and a later one overrides an earlier one. Example: a
// beginner taking a human's piece gets -0.01 + 0.01 = 0. A genius taking a professional's piece
// gets 0.1. Any mover taking a master's piece gets 2.
double WeightRule(int mover, int owner) {
  double w = 2;
  // Every level plays a "PC Mistr" at full strength.
  if (owner == kMaster) return w;
  if (owner == kGenius) w = -2;
  if (mover == kBeginner) {
    w = -0.01;
    if (owner == kGenius) w = -2;
  }
  if (mover == kGenius) {
    if (owner == kGenius) w = -1;
    if (owner == kProfessional) w = 0.1;
  }
  if (owner == kHuman || owner == kRemoteHuman) w += 0.01;
  return w;
}

// Fills the whole kSeats by kSeats table, including seats at or beyond player_count.
void FillWeight(GameState& s) {
  for (int m = 0; m < kSeats; ++m) {
    for (int o = 0; o < kSeats; ++o) s.weights[m][o] = WeightRule(s.players[m].kind, s.players[o].kind);
  }
}

std::optional<Cell> HitCell(const GameState& s, double press_x, double press_y) {
  // A zero cell size would make the divisions below meaningless, so such a press hits nothing.
  if (s.cell_width == 0 || s.cell_height == 0) return std::nullopt;
  const double gx = std::floor((press_x - s.cell_width * s.margin_x) / s.cell_width);
  const double gy = std::floor((press_y - s.cell_height * s.margin_y) / s.cell_height);
  // The surface holds the board and its frame: columns -1..board_width, rows -1..board_height.
  if (!(gx >= -1 && gx <= s.board_width && gy >= -1 && gy <= s.board_height)) return std::nullopt;
  const int cx = static_cast<int>(gx);
  const int cy = static_cast<int>(gy);
  if (s.cell_shape(cx, cy) != 0) return Cell{cx, cy};

  // fx and fy are the press's position inside cell (cx, cy), measured in cell sizes from its
  // corner. Example: with width 30 and no margin, a press at x = 32 gives cx = 1 and fx = 2/30.
  const double fx = (press_x - s.cell_width * cx) / s.cell_width - s.margin_x;
  const double fy = (press_y - s.cell_height * cy) / s.cell_height - s.margin_y;
  constexpr double kInnerFrom = 1.0 / 6;
  constexpr double kInnerTo = 5.0 / 6;
  // A plain cell accepts only its middle square; a press in the rim beyond it may belong to a
  // neighbouring eight-sided cell.
  if (fx > kInnerFrom && fx < kInnerTo && fy > kInnerFrom && fy < kInnerTo) return Cell{cx, cy};
  // The right and bottom tests are the left and top ones moved by 5/6, not mirrored.
  int dx = 0;
  int dy = 0;
  if (fx <= kInnerFrom && fy > fx && fy < 1 - fx) dx = -1;
  if (fx >= kInnerTo && fy > fx - kInnerTo && fy < 1 - fx + kInnerTo) dx = 1;
  if (fy < kInnerFrom && fx > fy && fx < 1 - fy) dy = -1;
  if (fy > kInnerTo && fx > fy - kInnerTo && fx < 1 - fy + kInnerTo) dy = 1;
  // When a press sets both dx and dy, the horizontal neighbour wins. When it sets neither, the
  // press stays on (cx, cy).
  if (dx != 0) return Cell{cx + dx, cy};
  return Cell{cx, cy + dy};
}

}  // namespace ulmir
