// The setup window, its panel, the figure chooser, the loading window and the editor on a
// screen scaled to 200 %: every picture they show is drawn at the screen's device pixels.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QIcon>
#include <QLabel>

#include "assets/pictures.h"
#include "editor/board_editor.h"
#include "editor/editor_widgets.h"
#include "tests/ui/setup_program_dir.h"
#include "tests/ui/sharp_checks.h"
#include "ui/platform/image_button.h"
#include "ui/platform/sharp_picture.h"
#include "ui/platform/symbol_combo.h"
#include "ui/platform/symbols.h"
#include "ui/platform/text_label.h"
#include "ui/platform/window_outline.h"
#include "ui/setup/figure_badge.h"
#include "ui/setup/figure_chooser.h"
#include "ui/setup/loading_window.h"
#include "ui/setup/setup_window.h"

namespace ulmir {
namespace {

using testing::DrawnAtDevicePixels;
using testing::Mismatch;
using testing::OnBlack;
using testing::Over;
using testing::Shown;
using testing::Times;

class Scale2 : public testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    testing::ProgramFolderTest::SetUp();
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
  }
};

// The device picture of `kind` for a logical size, the part under logical `area` (relative to the
// picture's corner).
QImage DevicePart(Pic kind, int index, QSize logical, const QRect& area) {
  return OnBlack(Picture(kind, index, logical * 2)).copy(Times(area, 2));
}

TEST_F(Scale2, SetupWindowPicturesAreDrawnAtDevicePixels) {
  SetupWindow w;
  w.Load(Dir());
  w.show();
  EXPECT_EQ(w.grab().size(), QSize(1100, 1100));
  struct Case {
    const char* what;
    QRect area;       // logical, in the window
    QImage expected;  // at device pixels
  } cases[] = {
      // A strip of the bevel and the plate at the left, free of controls.
      {"background", QRect(2, 200, 60, 150), DevicePart(Pic::SetupBackground, 0, {550, 550}, {2, 200, 60, 150})},
      // The title's letters over the background, below the version text.
      {"title", QRect(131, 96, 288, 66),
       Over(Picture(Pic::SetupBackground, 0, {1100, 1100}), Picture(Pic::Title, 0, {576, 170}), {262, 162})
           .copy(Times(QRect(131, 96, 288, 66), 2))},
      // The close button's plate and cross, inside its eight-sided outline.
      {"close button", QRect(389, 24, 13, 13), DevicePart(Pic::SetupClose, 0, {27, 27}, {7, 7, 13, 13})},
  };
  for (const Case& c : cases) {
    EXPECT_LT(Mismatch(Shown(w, c.area), c.expected), 0.01) << c.what;
  }
}

TEST_F(Scale2, PanelAndItsSymbolsAreDrawnAtDevicePixels) {
  SetupWindow w;
  w.Load(Dir());
  w.show();
  emit w.new_game_command()->clicked();
  ASSERT_TRUE(w.new_game_panel()->isVisible());
  // The panel's frame left of the board list, below the arrows.
  const QRect frame(5, 240, 55, 60);
  EXPECT_LT(Mismatch(Shown(*w.new_game_panel(), frame), DevicePart(Pic::PanelBackground, 0, {412, 412}, frame)), 0.01);
  // The arrows are drawn, not blown up: their slanted edges run through single device pixels.
  EXPECT_TRUE(DrawnAtDevicePixels(Shown(*w.close_panel_arrow(), w.close_panel_arrow()->rect())));

  // The kinds' list shows its symbols at the list's device pixels.
  SymbolCombo* kinds = w.kind_boxes()[0];
  const QIcon icon = kinds->itemIcon(1);
  const QPixmap shown = icon.pixmap(kinds->iconSize(), 2.0);
  EXPECT_EQ(shown.size(), kinds->iconSize() * 2);
  EXPECT_TRUE(DrawnAtDevicePixels(OnBlack(shown.toImage())));

  // The figure beside a row's "Figurka" button is the board's picture at the device pixels.
  emit w.next_page_arrow()->clicked();
  FigureBadge* badge = w.figure_badges()[2];
  EXPECT_LT(Mismatch(Shown(*badge, badge->rect()), OnBlack(Picture(Pic::Piece, FigurePicture{2, 1}, {36, 36}))), 0.01);
}

TEST_F(Scale2, ChooserAndLoadingWindowAreDrawnAtDevicePixels) {
  std::array<std::uint8_t, 4> figures{0, 1, 2, 3};
  FigureChooser chooser(figures, 0);
  chooser.show();
  // The plate of figure 5, away from the outline of the chosen figure.
  const QRect plate(220, 120, 90, 90);
  EXPECT_LT(Mismatch(Shown(chooser, plate), DevicePart(Pic::ChooserBackground, 0, {332, 232}, plate)), 0.01);

  LoadingWindow loading;
  SetOctagonOutline(loading);
  loading.show();
  // The window shows the splash picture from (27, 23); its upper left has no text.
  const QRect corner(10, 10, 60, 60);
  EXPECT_LT(Mismatch(Shown(loading, corner), DevicePart(Pic::Splash, 0, {240, 241}, corner.translated(27, 23))), 0.01);
  // The text is drawn at device pixels too.
  EXPECT_TRUE(DrawnAtDevicePixels(Shown(*loading.message_label, loading.message_label->rect())));
}

TEST_F(Scale2, EditorTilesAreDrawnAtDevicePixels) {
  BoardEditor* w = new BoardEditor(Dir() + "/Boards");
  w->show();
  EXPECT_EQ(w->board_area()->image().size(), QSize(720, 720));
  EXPECT_EQ(w->board_area()->image().devicePixelRatio(), 2.0);
  // A palette tile, and the first tile of the new 10 x 10 board.
  EXPECT_LT(
      Mismatch(Shown(*w->tile_boxes()[1], w->tile_boxes()[1]->rect()), OnBlack(Picture(Pic::EditorTile, 1, {40, 40}))),
      0.01);
  EXPECT_LT(Mismatch(Shown(*w->board_area(), QRect(0, 0, 35, 35)), OnBlack(Picture(Pic::EditorTile, 0, {70, 70}))),
            0.01);
  delete w;
}

TEST(Scale2Picture, IsRenderedAnewForEachDensity) {
  // A window moved to a screen of another density paints its pictures for that screen.
  const SharpPicture close(Pic::SetupClose, 0, {27, 27});
  EXPECT_EQ(close.At(2).size(), QSize(54, 54));
  EXPECT_EQ(close.At(1).size(), QSize(27, 27));
  EXPECT_EQ(close.At(1.5).size(), QSize(41, 41));
  EXPECT_EQ(close.At(2), Picture(Pic::SetupClose, 0, {54, 54}));
}

TEST(Scale2Outline, StepsBySingleDevicePixels) {
  // The logical outline scaled up would step by two pixels along its diagonals.
  const QRegion fine = OctagonOutlineRegion(550, 2);
  const QRegion logical = OctagonOutlineRegion(550, 1);
  EXPECT_EQ(logical, QRegion(OctagonOutlinePoints(550), Qt::OddEvenFill));
  auto first_inside = [&](int y) {
    for (int x = 0; x < 1100; ++x) {
      if (fine.contains(QPoint(x, y))) return x;
    }
    return -1;
  };
  // Along the top-left diagonal from (0, 280) to (280, 0) every row starts one pixel further in.
  for (int y = 10; y < 270; ++y) EXPECT_EQ(first_inside(y) - first_inside(y + 1), 1) << y;
  // The straight sides are whole: the window keeps its full width and height in device pixels.
  EXPECT_EQ(fine.boundingRect(), QRect(0, 0, 1100, 1100));
}

}  // namespace
}  // namespace ulmir
