#include "core/rules.h"

#include <cmath>

namespace ulmir {

std::array<bool, kSeats> Movability(const GameState& s) {
  std::array<bool, kSeats> can{};
  for (int x = 0; x < s.BoardW; ++x) {
    for (int y = 0; y < s.BoardH; ++y) {
      const std::uint8_t c = s.Board(x, y);
      if (c == kEmpty || c == kBlocked || can[c - 1]) continue;
      const ReachTable& r = s.Reach(x, y);
      for (int dy = -2; dy <= 2 && !can[c - 1]; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          if (r[ReachIndex(dx, dy)] != 0 && s.Board(x + dx, y + dy) == kEmpty) {
            can[c - 1] = true;
            break;
          }
        }
      }
    }
  }
  return can;
}

int CountScores(GameState& s) {
  int total = 0;
  for (int i = 0; i < s.PlrCount; ++i) {
    if (s.Plr[i].Kind != kNobody) {
      s.Plr[i].Score = 0;
    } else {
      total += s.Plr[i].Score;
    }
  }
  // Codes are 1..4 = slot + 1, so one look at the cell finds its slot.
  std::array<int, kBlocked + 1> counts{};
  for (int y = 0; y < s.BoardH; ++y) {
    for (int x = 0; x < s.BoardW; ++x) ++counts[s.Board(x, y)];
  }
  for (int i = 0; i < s.PlrCount; ++i) {
    if (s.Plr[i].Kind == kNobody) continue;
    const int n = counts[s.Plr[i].Code];
    s.Plr[i].Score = static_cast<std::int16_t>(n);
    total += n;
  }
  return total;
}

int FindWinner(const GameState& s) {
  int best = -1;
  int winner = 0;
  for (int p = 0; p < s.PlrCount; ++p) {
    if (s.Plr[p].Score > best) {
      best = s.Plr[p].Score;
      winner = p;
    }
  }
  return winner;
}

double WeightRule(int mover, int owner) {
  double w = 2;
  if (owner == kGenius) w = -2;
  if (mover == kBeginner) {
    w = -0.01;
    if (owner == kGenius) w = -2;
  }
  if (mover == kGenius) {
    if (owner == kGenius) w = -1;
    if (owner == kProfessional) w = 0.1;
  }
  if (owner == kHuman) w += 0.01;
  return w;
}

void FillWeight(GameState& s) {
  for (int m = 0; m < kSeats; ++m) {
    for (int o = 0; o < kSeats; ++o) s.Weight[m][o] = WeightRule(s.Plr[m].Kind, s.Plr[o].Kind);
  }
}

std::optional<Cell> HitCell(const GameState& s, double X, double Y) {
  if (s.CellW == 0 || s.CellH == 0) return std::nullopt;
  const double gx = std::floor((X - s.CellW * s.MarginX) / s.CellW);
  const double gy = std::floor((Y - s.CellH * s.MarginY) / s.CellH);
  // The surface holds the board and its frame: columns -1..BoardW, rows -1..BoardH.
  if (!(gx >= -1 && gx <= s.BoardW && gy >= -1 && gy <= s.BoardH)) return std::nullopt;
  const int cx = static_cast<int>(gx);
  const int cy = static_cast<int>(gy);
  if (s.CellShape(cx, cy) != 0) return Cell{cx, cy};

  const double fx = (X - s.CellW * cx) / s.CellW - s.MarginX;
  const double fy = (Y - s.CellH * cy) / s.CellH - s.MarginY;
  constexpr double a = 1.0 / 6;
  constexpr double b = 5.0 / 6;
  if (fx > a && fx < b && fy > a && fy < b) return Cell{cx, cy};
  // The right and bottom tests are the left and top ones moved by 5/6, not mirrored.
  int dx = 0;
  int dy = 0;
  if (fx <= a && fy > fx && fy < 1 - fx) dx = -1;
  if (fx >= b && fy > fx - b && fy < 1 - fx + b) dx = 1;
  if (fy < a && fx > fy && fx < 1 - fy) dy = -1;
  if (fy > b && fx > fy - b && fx < 1 - fy + b) dy = 1;
  if (dx != 0) return Cell{cx + dx, cy};
  return Cell{cx, cy + dy};
}

int SpeedAfterKey(int speed, int key) {
  if (key == kKeyPlus) speed += 5;
  if (key == kKeyMinus) speed -= 5;
  if (speed == 104) speed = 100;
  if (speed == 95) speed = 94;
  if (speed < 4) speed = 4;
  if (speed > 100) speed = 100;
  return speed;
}

}  // namespace ulmir
