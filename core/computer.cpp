#include "core/computer.h"

#include "core/pacing.h"
#include "core/procedures.h"
#include "core/rules.h"
#include "core/search.h"

namespace ulmir {
namespace {

// What leaving (x, y) by a jump costs: own step neighbours and nearby enemies are left exposed.
double LeavePenalty(const GameState& s, int x, int y, std::uint8_t own, const ReachTable& r) {
  double penalty = 0;
  for (int dx = -2; dx <= 2; ++dx) {
    for (int dy = -2; dy <= 2; ++dy) {
      const std::uint8_t u = s.board(x + dx, y + dy);
      if (u == kEmpty || u == kBlocked) continue;
      const int reach = r[ReachIndex(dx, dy)];
      if (reach == 2) penalty -= u == own ? 0.5 : 0.25;
      if (reach == 1 && u != own) penalty -= 0.5;
    }
  }
  return penalty;
}

// Adds what landing on (tx, ty) gains from the pieces around it, one piece at a time, so the sum
// comes out exactly as the scoring rule adds it.
double AddTakeOver(double score, const GameState& s, int tx, int ty, std::uint8_t own, int strength,
                   const std::array<double, kSeats>& weight) {
  const ReachTable& t = s.reach(tx, ty);
  for (int ax = -1; ax <= 1; ++ax) {
    for (int ay = -1; ay <= 1; ++ay) {
      if (t[ReachIndex(ax, ay)] != 2) continue;
      const std::uint8_t v = s.board(tx + ax, ty + ay);
      if (v == kEmpty || v == kBlocked) continue;
      if (v == own) {
        if (strength == 2) score += 0.125;
      } else {
        score += weight[v - 1];
      }
    }
  }
  return score;
}

}  // namespace

int StrengthOf(int kind) {
  switch (kind) {
    case kBeginner:
    case kAdvanced:
      return 1;
    case kProfessional:
      return 2;
    case kGenius:
      return 3;
    case kMaster:
      return kSearching;
    default:
      return 0;
  }
}

std::optional<Move> ChooseComputerMove(const GameState& s, int strength, Random& random) {
  return ChooseComputerMove(s, strength, s.weights[s.current_player], random);
}

std::optional<Move> HintMove(const GameState& s, Random random) { return SearchMove(s, random, HintLimits()); }

std::optional<Move> GeniusMove(const GameState& s, Random random) {
  std::array<double, kSeats> weights{};
  for (int o = 0; o < kSeats; ++o) weights[o] = WeightRule(kGenius, s.players[o].kind);
  return ChooseComputerMove(s, StrengthOf(kGenius), weights, random);
}

std::optional<Move> ChooseComputerMove(const GameState& s, int strength, const std::array<double, kSeats>& weights,
                                       Random& random) {
  const std::uint8_t own = s.players[s.current_player].code;
  std::optional<Move> best;
  double best_score = -10000;
  for (int x = 0; x < s.board_width; ++x) {
    for (int y = 0; y < s.board_height; ++y) {
      if (s.board(x, y) != own) continue;
      const ReachTable& r = s.reach(x, y);
      const double leave = strength >= 2 ? LeavePenalty(s, x, y, own, r) : 0;
      for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
          const int tx = x + dx;
          const int ty = y + dy;
          if (s.board(tx, ty) != kEmpty) continue;
          const int reach = r[ReachIndex(dx, dy)];
          // An empty cell out of reach is still a candidate, scored far below any real move.
          double score = reach == 0 ? -100 : reach - 1;
          if (reach == 1) score += leave;
          score = AddTakeOver(score, s, tx, ty, own, strength, weights);
          score += random.Next() * 0.001;
          if (score > best_score) {
            best_score = score;
            best = Move{x, y, tx, ty, score};
          }
        }
      }
    }
  }
  // Only a real move counts: a slot whose empty cells are all out of reach has none.
  if (best && s.ReachOf(best->sx, best->sy, best->tx - best->sx, best->ty - best->sy) == 0) return std::nullopt;
  return best;
}

bool PlayComputerTurn(Game& g, int strength) {
  const GameState& s = g.state();
  GameView& v = g.view();
  const std::uint32_t generation = g.generation();
  v.ProcessEvents();
  if (g.generation() != generation) return true;
  if (strength == kSearching) return PlaySearchingTurn(g);
  const std::optional<Move> move = ChooseComputerMove(s, strength, g.random());
  if (!move) return true;
  SelectPiece(g, move->sx, move->sy);
  const int pauses = ComputerPauseSteps(s.speed);
  for (int i = 0; i < pauses; ++i) {
    if (s.game_over) return true;
    v.Wait(ComputerPauseStepWait(s.speed));
    v.ProcessEvents();
    if (g.generation() != generation) return true;
  }
  MakeMove(g, move->tx, move->ty);
  return true;
}

}  // namespace ulmir
