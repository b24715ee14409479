// The figure beside each player row's "Figurka" button follows every way the row's figure or
// kind changes.
#include "ui/setup/figure_badge.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "assets/pictures.h"
#include "tests/ui/setup_program_dir.h"
#include "tests/ui/sharp_checks.h"
#include "ui/platform/symbol_combo.h"
#include "ui/setup/setup_window.h"

namespace ulmir {
namespace {

using testing::BoardBytes;
using testing::Click;
using testing::Mismatch;
using testing::OnBlack;
using testing::Shown;

// Picks `figure` in the figure chooser that the next event loop pass finds open.
void PickInTheChooser(int figure) {
  // Choosers are modal and block the click that opens them, so the pick is queued to run inside
  // the chooser's event loop.
  QTimer::singleShot(0, [figure] {
    if (QWidget* chooser = QApplication::activeModalWidget()) {
      // Figures lie two to a column in 100-pixel cells: figure 4 is column 2, row 0, clicked at
      // (270, 70).
      Click(chooser, QPoint(70 + 100 * (figure / 2), 70 + 100 * (figure % 2)));
    }
  });
}

class FigureBadges : public testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    AddBoard("ctyri.ulm", BoardBytes("Čtyři", "4", 4));
    // Eva's saved figure is 2 and Adam's 5, as the steps below expect.
    SetNames("2-Eva\r\n5-Adam\r\n");
    w_.Load(Dir());
    w_.show();
  }
  FigureBadge* Badge(int k) const { return w_.figure_badges()[k]; }

  SetupWindow w_;
};

TEST_F(FigureBadges, EachChangeOfARowShowsItsFigure) {
  for (int k = 0; k < 4; ++k) {
    // At the start row k shows figure k, none greyed.
    EXPECT_EQ(Badge(k)->figure(), k);
    EXPECT_FALSE(Badge(k)->grey());
  }
  struct Step {
    const char* what;
    std::function<void()> change;
    int row;
    int figure;
    bool grey;
  } steps[] = {
      {"a remembered name chosen", [&] { w_.name_boxes()[1]->setCurrentIndex(2); }, 1, 5, false},
      {"a remembered name typed", [&] { w_.name_boxes()[0]->setEditText(QStringLiteral("Eva")); }, 0, 2, false},
      {"the default name again", [&] { w_.name_boxes()[0]->setEditText(QStringLiteral("Hráč")); }, 0, 0, false},
      {"nobody", [&] { w_.kind_boxes()[2]->setCurrentIndex(kNobody); }, 2, 2, true},
      {"a computer again", [&] { w_.kind_boxes()[2]->setCurrentIndex(kProfessional); }, 2, 2, false},
      {"the figure chooser",
       [&] {
         // The pick is queued before the click so it is waiting when the chooser opens.
         PickInTheChooser(4);
         w_.figure_buttons()[3]->click();
       },
       3, 4, false},
      {"the chooser opened from the figure",
       [&] {
         PickInTheChooser(1);
         // Clicking the badge itself opens the same chooser.
         Click(Badge(0));
       },
       0, 1, false},
      {"set from outside", [&] { w_.SetFigure(1, 3); }, 1, 3, false},
  };
  for (const Step& s : steps) {
    // Steps run in order on one window: row 2 keeps figure 2 through nobody and back, only its
    // grey flag changing.
    s.change();
    EXPECT_EQ(Badge(s.row)->figure(), s.figure) << s.what;
    EXPECT_EQ(Badge(s.row)->grey(), s.grey) << s.what;
    EXPECT_EQ(w_.figures[s.row], s.figure) << s.what;
    // What the row shows is the board's own picture of that figure.
    const QImage expected = Picture(s.grey ? Pic::Grey : Pic::Piece, FigurePicture{s.figure, 1}, QSize(18, 18));
    // The expected picture is drawn at 18 by 18 and set on black to compare with the badge's own
    // pixels; the mismatch must stay under 0.01.
    EXPECT_LT(Mismatch(Shown(*Badge(s.row), Badge(s.row)->rect()), OnBlack(expected)), 0.01) << s.what;
  }
}

TEST_F(FigureBadges, AnEmptySeatsFigureOpensNoChooser) {
  w_.kind_boxes()[1]->setCurrentIndex(kNobody);
  bool opened = false;
  // Any chooser that opens is closed at once so the test cannot hang, and opened records it.
  QTimer::singleShot(0, [&] {
    if (QWidget* chooser = QApplication::activeModalWidget()) {
      opened = true;
      chooser->close();
    }
  });
  Click(Badge(1));
  QApplication::processEvents();
  EXPECT_FALSE(opened);
  // Row 1 keeps its starting figure 1.
  EXPECT_EQ(w_.figures[1], 1);
}

TEST_F(FigureBadges, TheRowStillFitsItsBoxAndTheNameBoxKeepsMostOfItsWidth) {
  for (int k = 0; k < 4; ++k) {
    const QWidget* row = w_.player_rows()[k];
    QRect used;
    for (const QWidget* child : row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // Every direct child lies inside its row's rectangle.
      EXPECT_TRUE(row->rect().contains(child->geometry())) << k;
      used = used.united(child->geometry());
    }
    // Together the children end at x 224 or less.
    EXPECT_LE(used.right(), 224);
    // The badge lies between the name box and the button, overlapping neither.
    const QRect badge = Badge(k)->geometry();
    const QRect name = w_.name_boxes()[k]->parentWidget()->geometry();
    EXPECT_FALSE(badge.intersects(name));
    EXPECT_FALSE(badge.intersects(w_.figure_buttons()[k]->geometry()));
    // The name box's parent, not the box itself, is the area measured and kept at least 110 pixels
    // wide.
    EXPECT_GE(name.width(), 110);
  }
}

}  // namespace
}  // namespace ulmir
