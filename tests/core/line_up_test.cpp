// Which line-ups may start: no figure twice among the seats that play, and at least two of them.
#include "core/line_up.h"

#include <gtest/gtest.h>

namespace ulmir {
namespace {

TEST(LineUp, FiguresAndPlayerCount) {
  const struct {
    const char* what;
    std::array<int, kSeats> kinds;
    std::array<std::uint8_t, kSeats> figures;
    int seats;
    const char* message;
  } cases[] = {
      {"two humans", {kHuman, kHuman, 0, 0}, {0, 1, 2, 3}, 2, ""},
      {"four of every kind", {kHuman, kBeginner, kProfessional, kGenius}, {5, 4, 3, 2}, 4, ""},
      {"the same figure", {kHuman, kGenius, 0, 0}, {2, 2, 0, 1}, 2, kFigureTwice},
      {"figures count modulo six", {kHuman, kHuman, kHuman, 0}, {1, 7, 3, 4}, 3, kFigureTwice},
      {"a seat of nobody may share a figure", {kHuman, kNobody, kAdvanced, 0}, {0, 0, 1, 2}, 3, ""},
      {"seats beyond the board do not count", {kHuman, kHuman, kHuman, kHuman}, {0, 1, 0, 1}, 2, ""},
      {"one player", {kHuman, kNobody, 0, 0}, {0, 1, 2, 3}, 2, kTooFewPlayers},
      {"nobody at all", {kNobody, kNobody, kNobody, kNobody}, {0, 1, 2, 3}, 4, kTooFewPlayers},
      {"no board", {kHuman, kHuman, kHuman, kHuman}, {0, 1, 2, 3}, 0, kTooFewPlayers},
      {"the second player beyond the board", {kHuman, kNobody, kNobody, kHuman}, {3, 1, 2, 3}, 3, kTooFewPlayers},
      {"both faults: the figure first", {kHuman, kHuman, kNobody, 0}, {3, 3, 2, 1}, 3, kFigureTwice},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckLineUp(c.kinds, c.figures, c.seats), c.message) << c.what;
}

}  // namespace
}  // namespace ulmir
