#include "ui/game/score_box.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

namespace ulmir {
namespace {

// Pixels no bar colour comes near: only an outline drawn around the number gives them.
int DarkPixels(const QImage& img, const QRect& area) {
  int dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = img.pixelColor(x, y);
      dark += std::max({c.red(), c.green(), c.blue()}) < 70;
    }
  }
  return dark;
}

// The score numbers are light tints of the bars' own colours: on the yellow or green bar they
// vanish unless something dark sets them off, at every size of the box.
TEST(ScoreBox, NumbersStandOutOnEveryBarColour) {
  for (const double font_size : {9.0, 20.0, 47.5}) {
    for (int first = 0; first < kFigures; first += 2) {
      ScoreBox box;
      const std::array<std::uint8_t, 4> figures{static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(first + 1),
                                                0, 0};
      const std::array<int, 4> hues{kFigureHues[static_cast<std::size_t>(first)],
                                    kFigureHues[static_cast<std::size_t>(first + 1)], 0, 0};
      const double width = 4 * font_size * 5;
      const double height = 3 * width;
      const std::array<Rect, 4> columns{Rect{0, 0, width / 2, width / 4}, Rect{width / 2, 0, width / 2, width / 4},
                                        Rect{}, Rect{}};
      box.Layout({0, 0, width, height}, columns, 2, font_size, figures, hues);
      GameState s;
      s.player_count = 2;
      // Both bars reach the top; their numbers lie on the caps.
      s.players[0].score = 1000;
      s.players[1].score = 1000;
      box.Draw(s);
      box.RepaintIfChanged();
      const QImage shot = box.grab().toImage();
      for (int slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(testing::Message() << "figure " << int{figures[static_cast<std::size_t>(slot)]} << ", "
                                        << font_size << " pt");
        const QRectF number = box.ScoreRect(slot);
        ASSERT_FALSE(number.isNull());
        EXPECT_EQ(box.ScoreText(slot), QStringLiteral("1000"));
        EXPECT_GE(number.left(), columns[static_cast<std::size_t>(slot)].left);
        EXPECT_LE(number.bottom(), height);
        // The middle of the column, clear of the cap's cut corners: the bar's colour wherever the
        // number leaves it.
        const Rect& column = columns[static_cast<std::size_t>(slot)];
        const QRect middle =
            QRectF(column.left + column.width * 0.35, number.top(), column.width * 0.3, number.height())
                .toAlignedRect()
                .intersected(shot.rect());
        EXPECT_GT(DarkPixels(shot, middle), middle.height());
      }
    }
  }
}

}  // namespace
}  // namespace ulmir
