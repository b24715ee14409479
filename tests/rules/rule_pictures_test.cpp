// The small boards of the rules: drawn whole, each one different, and showing what the game's
// own rules do with them.
#include "ui/rules/rule_pictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/preview.h"
#include "ui/rules/rule_pages.h"

namespace ulmir {
namespace {

std::unique_ptr<GameState> StateOf(const Diagram& d) {
  auto s = std::make_unique<GameState>();
  DiagramState(d, *s);
  return s;
}

// How many colours a picture shows, up to `enough`.
int Colours(const QImage& img, int enough = 8) {
  std::set<QRgb> seen;
  for (int y = 0; y < img.height() && static_cast<int>(seen.size()) < enough; y += 3) {
    for (int x = 0; x < img.width(); x += 3) seen.insert(img.pixel(x, y));
  }
  return static_cast<int>(seen.size());
}

TEST(RulePictures, EveryIllustrationIsDrawnWholeAndNoTwoAreAlike) {
  std::vector<QImage> all;
  for (const RulePage& page : RulePages()) {
    for (const RuleIllustration& r : page.pictures) {
      const QImage img = RenderDiagram(r.diagram, QSize(35, 35), 1);
      ASSERT_FALSE(img.isNull()) << r.caption.toStdString();
      EXPECT_EQ(img.size(), DiagramSize(r.diagram, QSize(35, 35)));
      EXPECT_GE(Colours(img), 8) << r.caption.toStdString() << ": cells, figures and frame";
      // The frame and the cells reach the picture's corners: the middle of the top edge is frame.
      EXPECT_NE(img.pixel(img.width() / 2, 2), qRgb(0, 0, 0)) << r.caption.toStdString();
      for (const QImage& other : all) EXPECT_NE(img, other) << r.caption.toStdString();
      all.push_back(img);
      EXPECT_FALSE(r.caption.isEmpty());
    }
  }
  EXPECT_GE(all.size(), 8u);
}

TEST(RulePictures, MarkersAndTakeOverOutlinesLieOverTheCellsTheyName) {
  Diagram d{GameType::Ulmir, {".....", ".2...", "..A..", "....."}, Diagram::Marks::None, std::nullopt};
  const QImage plain = RenderDiagram(d, QSize(40, 40), 1);
  d.marks = Diagram::Marks::Steps;
  const QImage steps = RenderDiagram(d, QSize(40, 40), 1);
  d.marks = Diagram::Marks::All;
  const QImage all = RenderDiagram(d, QSize(40, 40), 1);
  d.pointed = Cell{1, 2};
  const QImage pointed = RenderDiagram(d, QSize(40, 40), 1);
  // The middle of a cell, on the picture: a fifth of a cell of frame first.
  const auto middle = [](int x, int y) { return QPoint(8 + x * 40 + 20, 8 + y * 40 + 20); };
  const auto edge = [](int x, int y) { return QPoint(8 + x * 40 + 3, 8 + y * 40 + 20); };
  EXPECT_NE(steps.pixel(edge(3, 3)), plain.pixel(edge(3, 3))) << "a neighbour is marked";
  EXPECT_EQ(steps.pixel(edge(4, 2)), plain.pixel(edge(4, 2))) << "a jump target is not a neighbour";
  EXPECT_NE(all.pixel(edge(4, 2)), plain.pixel(edge(4, 2))) << "with every target";
  EXPECT_EQ(all.pixel(middle(1, 1)), plain.pixel(middle(1, 1))) << "an occupied cell is no target";
  // The pointer on (1, 2): the piece on (1, 1) beside it would be taken over and gets its outline.
  EXPECT_NE(pointed.pixel(edge(1, 1) + QPoint(1, 0)), all.pixel(edge(1, 1) + QPoint(1, 0)));
}

TEST(RulePictures, AScreenOfTwiceTheDensityGetsTwiceThePixels) {
  const Diagram d = RulePages().front().pictures.front().diagram;
  const QImage img = RenderDiagram(d, QSize(35, 35), 2);
  EXPECT_EQ(img.size(), DiagramSize(d, QSize(35, 35)) * 2);
  EXPECT_EQ(img.devicePixelRatio(), 2);
}

struct MoveCase {
  const char* what;
  std::vector<std::string> before;
  Cell target;
  std::vector<std::string> after;
};

TEST(RulePictures, AMoveIsWorkedOutByTheGamesRules) {
  const std::vector<MoveCase> cases = {
      {"a step copies the piece", {"...", ".A.", "..."}, {2, 1}, {"...", ".11", "..."}},
      {"a jump moves it", {".....", ".A...", "....."}, {3, 1}, {".....", "...1.", "....."}},
      {"an eight-sided cell takes all eight neighbours, of every player",
       {"232..", "2.2A.", "332..", "2...."},
       {1, 1},
       {"111..", "111..", "111..", "2...."}},
      {"a small square only the four beside it",
       {".2.2.", ".2.3.", "..A..", "....."},
       {2, 1},
       {".2.2.", ".111.", "..1..", "....."}},
      {"grey figures and holes stay", {"A.b", ".h.", "..."}, {1, 0}, {"11b", ".h.", "..."}},
      {"a cell out of reach changes nothing", {"A....", ".....", "....."}, {4, 2}, {"A....", ".....", "....."}},
  };
  for (const MoveCase& c : cases) {
    const Diagram before{GameType::Ulmir, c.before, Diagram::Marks::All, std::nullopt};
    EXPECT_EQ(AfterMove(before, c.target).rows, c.after) << c.what;
  }
}

TEST(RulePictures, AKnockedOutPlayersPiecesTurnGreyAndNothingElse) {
  const Diagram before{GameType::Ulmir, {"11h2", "2A3.", "b..1"}, Diagram::Marks::None, std::nullopt};
  EXPECT_EQ(AfterKnockOut(before, 1).rows, (std::vector<std::string>{"aah2", "2a3.", "b..a"}));
}

// The rules' own examples hold in the game: the stuck player cannot move, the take-over example
// gains what its text says, and the neighbours shown are those of each game type.
TEST(RulePictures, TheExamplesOfThePagesHoldInTheGame) {
  const std::vector<RulePage>& pages = RulePages();
  const auto picture = [&](const QString& tab, std::size_t i) -> const Diagram& {
    for (const RulePage& p : pages) {
      if (p.tab == tab) return p.pictures.at(i).diagram;
    }
    ADD_FAILURE() << "no page " << tab.toStdString();
    return pages.front().pictures.front().diagram;
  };

  const Diagram& stuck = picture(QStringLiteral("Konec hry"), 0);
  const std::array<bool, kSeats> can_move = Movability(*StateOf(stuck));
  EXPECT_FALSE(can_move[0]);
  EXPECT_TRUE(can_move[1]);

  const Diagram& take_over = picture(QStringLiteral("Přebírání"), 0);
  ASSERT_TRUE(take_over.pointed);
  const auto s = StateOf(take_over);
  EXPECT_EQ(CellsTakenOver(*s, take_over.pointed->x, take_over.pointed->y, 0).size() + 1, 5u)
      << "the text promises +5 for a step";

  const struct {
    std::size_t picture;
    int neighbours;
  } neighbours[] = {{0, 8}, {1, 4}, {2, 8}};
  for (const auto& n : neighbours) {
    const Diagram& d = picture(QStringLiteral("Ulmir a Dessavar"), n.picture);
    const auto t = StateOf(d);
    int steps = 0;
    for (int dx = -2; dx <= 2; ++dx) {
      for (int dy = -2; dy <= 2; ++dy) steps += TargetKind(*t, t->selected_x, t->selected_y, dx, dy) == 2;
    }
    EXPECT_EQ(steps, n.neighbours) << "picture " << n.picture;
  }
}

}  // namespace
}  // namespace ulmir
