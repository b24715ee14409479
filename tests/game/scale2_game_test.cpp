// The game window on a screen scaled to 200 %: the layout keeps its logical pixels, and cells,
// figures, take-over frames, markers, the panel, the title, the buttons, the cursors and the result
// are drawn at the screen's device pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "assets/panel_art.h"
#include "assets/pictures.h"
#include "assets/window_art.h"
#include "core/game_result.h"
#include "core/procedures.h"
#include "core/random.h"
#include "tests/ui/sharp_checks.h"
#include "ui/game/game_window.h"
#include "ui/game/player_panel.h"
#include "ui/game/result_box.h"
#include "ui/platform/board_surface.h"
#include "ui/platform/image_button.h"

namespace ulmir {
namespace {

using testing::DrawnAtDevicePixels;
using testing::Mismatch;
using testing::OnBlack;
using testing::Shown;
using testing::Times;

SetupChoices Choices(const std::string& board, std::array<int, 4> kinds) {
  SetupChoices s;
  s.board_path = std::string(ULMIR_DATA_DIR) + "/Boards/" + board;
  s.kinds = kinds;
  s.names = {"Eva", "Adam", "Karel", "Jana"};
  s.figures = {0, 1, 2, 3};
  s.type = GameType::Ulmir;
  return s;
}

// Whether `picture` has the device pixels of a box of `logical` pixels; the box may be rounded to
// whole pixels from a fractional layout, by at most one logical pixel each way.
bool Covers(const QImage& picture, QSize logical) {
  const QSize d = picture.size() - logical * 2;
  return std::abs(d.width()) <= 2 && std::abs(d.height()) <= 2;
}

class Scale2Game : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    w_.Load();
    ASSERT_EQ(game_.Start(Choices("kriz.ulm", {kHuman, kHuman, kHuman, kHuman})), "");
    w_.Flush();
  }
  // The cell (x, y) as the screen shows it.
  QImage ShownCell(int x, int y) { return Shown(*w_.board(), w_.CellRect(x, y)); }

  Game game_;
  GameWindow w_{game_};
};

TEST_F(Scale2Game, LayoutIsInLogicalPixels) {
  // The test screen is 2732 x 1536 device pixels: 1366 x 768 logical.
  EXPECT_EQ(w_.geometry(), QRect(0, 0, 1366, 768));
  EXPECT_EQ(w_.board()->image().size(), w_.board()->size() * 2);
  EXPECT_EQ(w_.board()->image().devicePixelRatio(), 2.0);
  const QSize cell = w_.CellRect(0, 0).size();
  EXPECT_EQ(cell.width() % 5, 0);
  EXPECT_EQ(w_.pictures().size(), cell * 2);
}

TEST_F(Scale2Game, CellsAndFiguresAreDrawnAtDevicePixels) {
  const GameState& s = game_.state();
  const QSize device = w_.CellRect(0, 0).size() * 2;
  int checked = 0;
  for (int y = 0; y < s.board_height; ++y) {
    for (int x = 0; x < s.board_width; ++x) {
      const int code = s.board(x, y);
      if (code > 4) continue;
      const int shape = s.cell_shape(x, y);
      const QImage expected = code == 0 ? Picture(Pic::Empty, shape, device)
                                        : Picture(Pic::Piece, FigurePicture{s.figures[code - 1], shape}, device);
      ASSERT_LT(Mismatch(ShownCell(x, y), OnBlack(expected), 0), 0.001) << x << "," << y;
      ++checked;
    }
  }
  EXPECT_GT(checked, 20);
  // The name boxes keep their frame and figure at device pixels: the figure's edges run through
  // single device pixels.
  for (int slot = 0; slot < s.player_count; ++slot) {
    NameBox* box = w_.name_box(slot);
    EXPECT_TRUE(Covers(box->image(), box->size())) << slot;
    EXPECT_TRUE(DrawnAtDevicePixels(Shown(*box, box->rect()))) << slot;
  }
}

TEST_F(Scale2Game, MarkersAndTakeOverFramesAreDrawnAtDevicePixels) {
  GameState& s = game_.state();
  // Select the first piece of the player on turn: markers appear around it.
  QPoint piece(-1, -1);
  for (int y = 0; y < s.board_height && piece.x() < 0; ++y) {
    for (int x = 0; x < s.board_width && piece.x() < 0; ++x) {
      if (s.board(x, y) == s.players[s.current_player].code) piece = QPoint(x, y);
    }
  }
  ASSERT_GE(piece.x(), 0);
  SelectPiece(game_, piece.x(), piece.y());
  w_.Flush();
  // A marker's cut corners run through single device pixels; the same area blown up from
  // logical pixels would be all 2 x 2 blocks.
  const QRect cell = w_.CellRect(piece.x(), piece.y());
  const QRect around = cell.adjusted(-cell.width(), -cell.height(), cell.width(), cell.height());
  EXPECT_TRUE(DrawnAtDevicePixels(Shown(*w_.board(), around)));

  // A take-over frame of the first seat's figure turning into the second's, on the piece's cell
  // with the markers gone.
  ClearSelection(game_);
  const int shape = s.cell_shape(piece.x(), piece.y());
  const TakeOverPicture picture{2, shape, s.figures[0], s.figures[1]};
  w_.PaintTakeOver(piece.x(), piece.y(), picture);
  w_.Flush();
  const QImage* frame = w_.pictures().TakeOver(picture);
  ASSERT_NE(frame, nullptr);
  const QImage expected = Picture(picture, cell.size() * 2);
  EXPECT_EQ(Mismatch(*frame, expected, 0), 0);
  EXPECT_LT(Mismatch(ShownCell(piece.x(), piece.y()), OnBlack(expected), 0), 0.001);
}

TEST_F(Scale2Game, PanelTitleButtonsAndCursorsAreDrawnAtDevicePixels) {
  // The title: a picture of the label's device pixels.
  const QList<QLabel*> labels = w_.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_FALSE(labels.isEmpty());
  QLabel* title = labels.front();
  EXPECT_TRUE(Covers(title->pixmap().toImage(), title->size()));
  EXPECT_EQ(title->pixmap().devicePixelRatio(), 2.0);

  // The panel's buttons: the middle of their plates as drawn at device pixels, in the look they
  // have (undo and redo greyed at the first turn).
  const std::pair<ImageButton*, art::ButtonSign> buttons[] = {{w_.close_button(), art::ButtonSign::Close},
                                                              {w_.minimise_button(), art::ButtonSign::Minimise},
                                                              {w_.undo_button(), art::ButtonSign::Undo},
                                                              {w_.redo_button(), art::ButtonSign::Redo},
                                                              {w_.hint_button(), art::ButtonSign::Hint}};
  for (const auto& [b, sign] : buttons) {
    const QSize side = b->size();
    const QRect middle(side.width() / 4, side.height() / 4, side.width() / 2, side.height() / 2);
    const art::ButtonLook look = b->isEnabled() ? art::ButtonLook::AtRest : art::ButtonLook::Greyed;
    const QImage drawn = OnBlack(art::RenderButton(art::ButtonIndex(sign, look), side * 2)).copy(Times(middle, 2));
    EXPECT_LT(Mismatch(Shown(*b, middle), drawn), 0.01) << static_cast<int>(sign);
  }

  // The board cursor: a picture of 32 x 32 logical pixels at device pixels, its hot spot on the
  // arrow's tip in the picture's pixels.
  const QCursor cursor = w_.board()->cursor();
  EXPECT_EQ(cursor.pixmap().size(), QSize(64, 64));
  EXPECT_EQ(cursor.pixmap().devicePixelRatio(), 2.0);
  EXPECT_EQ(cursor.hotSpot(),
            art::CursorHotSpotFor(game_.state().figures[game_.state().current_player], QSize(64, 64)));
}

// The result over the board: its frame, figures and texts run through single device pixels.
TEST_F(Scale2Game, ResultIsDrawnAtDevicePixels) {
  ResultBox box(&w_);
  box.ShowResult(ResultOf(game_.state()), w_.board()->geometry());
  ASSERT_EQ(box.rows().size(), 4u);
  const QImage shown = Shown(box, box.rect());
  EXPECT_EQ(shown.size(), box.size() * 2);
  EXPECT_TRUE(DrawnAtDevicePixels(shown));
}

}  // namespace
}  // namespace ulmir
