// The picture set as a whole: every picture exists at the sizes used, the index schemes of the
// game window, the cache, and the panel pictures' pixel facts.
#include "assets/pictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <set>

#include "assets/window_art.h"

namespace ulmir {
namespace {

// Opaque, with every channel below 8. The small tolerance accepts near-black pixels produced by
// drawing.
bool IsBlack(QRgb c) { return qAlpha(c) == 255 && qRed(c) < 8 && qGreen(c) < 8 && qBlue(c) < 8; }

// Not null, of the size asked for, and showing more than one colour.
void ExpectDrawn(const QImage& img, QSize size, const std::string& what) {
  // ASSERT stops here, so a null image is never measured or sampled.
  ASSERT_FALSE(img.isNull()) << what;
  EXPECT_EQ(img.size(), size) << what;
  std::set<QRgb> colours;
  // Samples about a 16 by 16 grid and stops taking rows once three colours are found. The
  // std::max(1, ...) keeps the step at least 1 for sides under 16 pixels; for example, 8 / 16
  // would otherwise give a step of 0 and loop forever.
  for (int y = 0; y < img.height() && colours.size() < 3; y += std::max(1, img.height() / 16)) {
    for (int x = 0; x < img.width(); x += std::max(1, img.width() / 16)) colours.insert(img.pixel(x, y));
  }
  // Three distinct colours rule out an empty image or a flat two-tone fill.
  EXPECT_GE(colours.size(), 3u) << what;
}

// Each kind must list at least one index, and each index must draw at that kind's reference size.
TEST(Pictures, EveryPictureIsDrawnAtItsReferenceSize) {
  for (int k = 0; k < kPicKinds; ++k) {
    const Pic kind = static_cast<Pic>(k);
    const std::vector<int> indices = PictureIndices(kind);
    EXPECT_FALSE(indices.empty()) << PicName(kind);
    for (int index : indices) {
      ExpectDrawn(Picture(kind, index), ReferenceSize(kind), std::string(PicName(kind)) + " " + std::to_string(index));
    }
  }
}

// Cell pictures must draw at the smallest and largest square cells and at non-square cells in both
// orientations.
TEST(Pictures, CellPicturesAreDrawnAtTheGameSizes) {
  // From the smallest cell to the largest, square or not.
  for (QSize size : {QSize(35, 35), QSize(255, 255), QSize(65, 45), QSize(45, 65)}) {
    for (Pic kind : {Pic::Empty, Pic::Hole, Pic::Piece, Pic::Grey, Pic::Highlight, Pic::Frame}) {
      for (int index : PictureIndices(kind)) {
        ExpectDrawn(Picture(kind, index, size), size, std::string(PicName(kind)) + " " + std::to_string(index));
      }
    }
  }
  // Panel and window pictures as they are shown stretched.
  ExpectDrawn(Picture(Pic::Title, 0, QSize(288, 85)), QSize(288, 85), "small title");
  ExpectDrawn(Picture(Pic::Band, 2, QSize(300, 32)), QSize(300, 32), "band");
  ExpectDrawn(Picture(Pic::BandEnd, 2, QSize(16, 32)), QSize(16, 32), "band end");
  ExpectDrawn(Picture(Pic::AppIcon, 0, QSize(16, 16)), QSize(16, 16), "small icon");
}

// Out-of-range indices such as 12, -1, kButtonPictures and title index 1 give a null image. So do
// zero or negative sizes, animation indices past the known ones, and an empty highlight strip.
TEST(Pictures, NamesNothingForUnknownIndicesOrEmptySizes) {
  EXPECT_TRUE(Picture(Pic::Piece, 12, QSize(50, 50)).isNull());
  EXPECT_TRUE(Picture(Pic::Piece, -1, QSize(50, 50)).isNull());
  EXPECT_TRUE(Picture(Pic::Button, art::kButtonPictures).isNull());
  EXPECT_TRUE(Picture(Pic::Title, 1).isNull());
  EXPECT_TRUE(Picture(Pic::Empty, 0, QSize(0, 50)).isNull());
  EXPECT_TRUE(Picture(Pic::Empty, 0, QSize(50, -1)).isNull());
  EXPECT_TRUE(AnimPicture(14, QSize(50, 50)).isNull());
  EXPECT_TRUE(AnimPicture(100, QSize(50, 50)).isNull());
  EXPECT_TRUE(HighlightStrip(QSize(0, 0)).isNull());
}

// Animation indices 0 to 11 are the grey pictures and 12 is the hole. Index 13 is a strip of the
// 12 highlight tiles side by side, 12 * 60 = 720 pixels wide. Index 432 passes through to the
// take-over picture with the same index.
TEST(Pictures, AnimationIndicesMapToTheirPictures) {
  const QSize tile(60, 50);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(AnimPicture(i, tile), Picture(Pic::Grey, i, tile)) << i;
  EXPECT_EQ(AnimPicture(12, tile), Picture(Pic::Hole, 0, tile));
  EXPECT_EQ(AnimPicture(432, tile), Picture(Pic::TakeOver, 432, tile));
  const QImage strip = AnimPicture(13, tile);
  ASSERT_EQ(strip.size(), QSize(720, 50));
  for (int t = 0; t < 12; ++t) EXPECT_EQ(strip.copy(t * 60, 0, 60, 50), Picture(Pic::Highlight, t, tile)) << t;
}

// An equal cacheKey means both images share one stored copy. A different size or kind must give a
// new entry, and after ClearPictureCache the picture is drawn again with equal pixels but new
// storage.
TEST(Pictures, AreCachedPerKindIndexAndSize) {
  ClearPictureCache();
  EXPECT_EQ(CachedPictureCount(), 0u);
  const QImage a = Picture(Pic::Piece, 5, QSize(80, 80));
  const QImage b = Picture(Pic::Piece, 5, QSize(80, 80));
  EXPECT_EQ(a.cacheKey(), b.cacheKey());
  EXPECT_NE(Picture(Pic::Piece, 5, QSize(81, 80)).cacheKey(), a.cacheKey());
  EXPECT_NE(Picture(Pic::Grey, 5, QSize(80, 80)).cacheKey(), a.cacheKey());
  ClearPictureCache();
  const QImage c = Picture(Pic::Piece, 5, QSize(80, 80));
  EXPECT_NE(c.cacheKey(), a.cacheKey());
  EXPECT_EQ(c, a);  // drawn again the same
}

// For six bar indices at three sizes, the top-left pixel is black. Every pixel of the bottom row
// is opaque with some channel above 60, so the colour runs the full width.
TEST(ScoreBar, TopLeftIsBlackAndTheLastRowIsColouredAcross) {
  for (QSize size : {QSize(100, 50), QSize(60, 30), QSize(240, 120)}) {
    for (int f = 0; f < 6; ++f) {
      const QImage bar = Picture(Pic::Bar, f, size);
      ASSERT_EQ(bar.size(), size);
      EXPECT_TRUE(IsBlack(bar.pixel(0, 0))) << f;
      const int last = size.height() - 1;
      for (int x = 0; x < size.width(); ++x) {
        const QColor c = bar.pixelColor(x, last);
        ASSERT_EQ(c.alpha(), 255) << f << " at " << x;
        ASSERT_GT(std::max({c.red(), c.green(), c.blue()}), 60) << f << " at " << x;
      }
    }
  }
}

// Samples row 32 at both ends of band index 1. The left end is nearly black (channel sum under
// 30), while the right end has red above 200 and at least 100 more than blue.
TEST(NameBand, BrightensFromBlackToTheFiguresColour) {
  const QImage band = Picture(Pic::Band, 1);  // orange
  const QColor left = band.pixelColor(0, 32);
  const QColor right = band.pixelColor(255, 32);
  EXPECT_LT(left.red() + left.green() + left.blue(), 30);
  EXPECT_GT(right.red(), 200);
  EXPECT_GT(right.red(), right.blue() + 100);
  EXPECT_TRUE(IsBlack(band.pixel(0, 0)));
}

// For each of 12 cursors at two sizes, the hot spot lies inside the image on a visible pixel, and
// the top-right corner is fully transparent.
TEST(Cursors, HotSpotLiesOnTheDrawing) {
  for (QSize size : {QSize(32, 32), QSize(64, 64)}) {
    for (int i = 0; i < 12; ++i) {
      const QImage cursor = Picture(Pic::Cursor, i, size);
      const QPoint hot = CursorHotSpot(i, size);
      ASSERT_TRUE(cursor.rect().contains(hot)) << i;
      EXPECT_GT(qAlpha(cursor.pixel(hot)), 0) << i;
      // Transparent around, so the board shows through.
      EXPECT_EQ(qAlpha(cursor.pixel(size.width() - 1, 0)), 0) << i;
    }
  }
}

// Sums the three channels weighted by alpha, so transparent pixels add nothing and partly
// transparent ones add in proportion.
double Brightness(const QImage& img) {
  double sum = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      sum += (c.red() + c.green() + c.blue()) * c.alphaF();
    }
  }
  return sum;
}

// The largest difference between two channels of any pixel that shows.
int MostSaturation(const QImage& img) {
  int most = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      // Pixels under half opacity are skipped, so faint antialiased edges do not raise the result.
      if (c.alpha() < 128) continue;
      most = std::max(most, std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}));
    }
  }
  return most;
}

// For every sign at three sizes, all three looks have transparent corners at (0, 0) and (w - 1, w
// - 1) and an opaque centre. Pressed and greyed are darker than at rest, and greyed keeps a
// channel spread under 16 while at rest exceeds 80.
TEST(Buttons, AreEightSidedPlatesPressedDarkerAndGreyedDull) {
  using art::ButtonIndex;
  using art::ButtonLook;
  using art::ButtonSign;
  // Collects one sample per sign at the default size. Expecting four distinct values means the
  // signs share plates only where stated.
  std::set<QRgb> plates;
  for (int s = 0; s < art::kButtonSigns; ++s) {
    const auto sign = static_cast<ButtonSign>(s);
    SCOPED_TRACE(s);
    for (QSize size : {QSize(54, 54), QSize(36, 36), QSize(108, 108)}) {
      const QImage up = Picture(Pic::Button, ButtonIndex(sign, ButtonLook::AtRest), size);
      const QImage down = Picture(Pic::Button, ButtonIndex(sign, ButtonLook::Pressed), size);
      const QImage greyed = Picture(Pic::Button, ButtonIndex(sign, ButtonLook::Greyed), size);
      const int w = size.width();
      for (const QImage& img : {up, down, greyed}) {
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << "corner cut";
        EXPECT_EQ(qAlpha(img.pixel(w - 1, w - 1)), 0) << "corner cut";
        EXPECT_EQ(qAlpha(img.pixel(w / 2, w / 2)), 255) << "plate";
      }
      EXPECT_LT(Brightness(down), Brightness(up));
      EXPECT_LT(Brightness(greyed), Brightness(up));
      // Coloured at rest; greyed, no colour is left to tell it from the others by.
      EXPECT_GT(MostSaturation(up), 80);
      EXPECT_LT(MostSaturation(greyed), 16);
    }
    // Each kind of button has its own plate, read just inside the bevel at the top left.
    plates.insert(Picture(Pic::Button, ButtonIndex(sign, ButtonLook::AtRest)).pixel(14, 18));
  }
  // Undo and redo share their amber plate.
  EXPECT_EQ(plates.size(), 4u);
  // The close picture of the setup panel at index 1 must be darker than at index 0.
  EXPECT_LT(Brightness(Picture(Pic::SetupClose, 1)), Brightness(Picture(Pic::SetupClose, 0)));
}

// Pins the numbering: close pressed is 0 and close at rest is 1, minimise at rest is 3 and hint at
// rest is 9. Greyed looks start at 10 and end at kButtonPictures - 1. Indices just outside the
// range must render null.
TEST(Buttons, IndicesKeepTheCloseAndMinimiseNumbers) {
  using art::ButtonIndex;
  using art::ButtonLook;
  using art::ButtonSign;
  EXPECT_EQ(ButtonIndex(ButtonSign::Close, ButtonLook::Pressed), 0);
  EXPECT_EQ(ButtonIndex(ButtonSign::Close, ButtonLook::AtRest), 1);
  EXPECT_EQ(ButtonIndex(ButtonSign::Minimise, ButtonLook::AtRest), 3);
  EXPECT_EQ(ButtonIndex(ButtonSign::Hint, ButtonLook::AtRest), 9);
  EXPECT_EQ(ButtonIndex(ButtonSign::Close, ButtonLook::Greyed), 10);
  EXPECT_EQ(ButtonIndex(ButtonSign::Hint, ButtonLook::Greyed), art::kButtonPictures - 1);
  EXPECT_EQ(PictureIndices(Pic::Button).size(), static_cast<std::size_t>(art::kButtonPictures));
  EXPECT_TRUE(art::RenderButton(-1, QSize(54, 54)).isNull());
  EXPECT_TRUE(art::RenderButton(art::kButtonPictures, QSize(54, 54)).isNull());
}

// Samples every 7th pixel from 67 to 344 in both directions; all must be black. A point at x 40
// lies outside that area and must not be black.
TEST(PanelBackground, HasABlackSquareAt66) {
  const QImage panel = Picture(Pic::PanelBackground);
  for (int y = 67; y < 345; y += 7) {
    for (int x = 67; x < 345; x += 7) ASSERT_TRUE(IsBlack(panel.pixel(x, y))) << x << "," << y;
  }
  EXPECT_FALSE(IsBlack(panel.pixel(40, 206)));
}

}  // namespace
}  // namespace ulmir
