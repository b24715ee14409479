/*
 * Builds labelled contact sheets of the game's pictures. Each group function collects rows of
 * SheetItem (a picture from Picture at a chosen size plus a caption) and hands them to MakeSheet.
 * MakeSheet sizes the image in a first pass over the rows, then paints the title, each image and
 * its caption in a second pass that uses the same spacing rules. Both passes must advance x and y
 * by the same amounts, or items overlap or are clipped at the sheet's edge. ButtonSheet wraps
 * buttons with OnBlack so they appear on the window's ground.
 */
#include "tools/art/sheets.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

#include "assets/pictures.h"
#include "assets/window_art.h"

namespace ulmir::tools {

namespace {

// kPad is the margin around the sheet and the gap between items and rows; kLabel is the height
// kept free under each row for its captions.
constexpr int kPad = 10;
constexpr int kLabel = 16;

QSize Square(int side) { return QSize(side, side); }

// As the game window shows it: on black, with a little room around.
QImage OnBlack(const QImage& img) {
  // Four pixels on each side, so a 54 x 54 button becomes a 62 x 62 tile.
  QImage out(img.size() + QSize(8, 8), QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::black);
  QPainter p(&out);
  p.drawImage(4, 4, img);
  return out;
}

}  // namespace

// Every item takes a column at least 40 px wide, so a caption under a narrow image still has room:
// a 16 px icon moves x on by 40 + 10 = 50. The height starts with kPad + 24 for the title band.
QImage MakeSheet(const QString& title, const std::vector<SheetRow>& rows) {
  int width = 0;
  int height = kPad + 24;
  for (const SheetRow& row : rows) {
    int w = kPad;
    int h = 0;
    for (const SheetItem& item : row) {
      w += std::max(item.image.width(), 40) + kPad;
      h = std::max(h, item.image.height());
    }
    width = std::max(width, w);
    height += h + kLabel + kPad;
  }
  // The sheet is at least 300 px wide even when every row is narrower; with no rows at all it is
  // 300 x 34.
  QImage sheet(std::max(width, 300), height, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor(46, 48, 54));
  QPainter p(&sheet);
  QFont font("DejaVu Sans");
  font.setPixelSize(12);
  p.setFont(font);
  p.setPen(QColor(235, 235, 235));
  // The title's baseline sits 12 px down with a 12 px font, inside the 24 px band kept above the
  // first row.
  p.drawText(kPad, kPad + 12, title);
  int y = kPad + 24;
  for (const SheetRow& row : rows) {
    int x = kPad;
    int h = 0;
    for (const SheetItem& item : row) {
      p.drawImage(x, y, item.image);
      p.setPen(QColor(200, 200, 200));
      // The caption's baseline is 12 px below this item's own bottom, not the row's tallest image,
      // so captions under shorter images sit higher but stay within the kLabel band.
      p.drawText(x, y + item.image.height() + 12, item.label);
      x += std::max(item.image.width(), 40) + kPad;
      h = std::max(h, item.image.height());
    }
    y += h + kLabel + kPad;
  }
  return sheet;
}

QImage CellSheet(int side) {
  const QSize cell = Square(side);
  std::vector<SheetRow> rows;
  rows.push_back({{Picture(Pic::Empty, 0, cell), "empty 0"},
                  {Picture(Pic::Empty, 1, cell), "empty 1"},
                  {Picture(Pic::Hole, 0, cell), "hole 0"},
                  {Picture(Pic::Hole, 1, cell), "hole 1"},
                  {Picture(Pic::Frame, 0, cell), "frame 0"},
                  {Picture(Pic::Frame, 1, cell), "frame 1"}});
  // One row per figure, holding three kinds times two shapes, six items in all.
  for (int f = 0; f < 6; ++f) {
    SheetRow row;
    for (Pic kind : {Pic::Piece, Pic::Grey, Pic::Highlight}) {
      for (int shape = 0; shape < 2; ++shape) {
        const FigurePicture figure{f, shape};
        row.push_back({Picture(kind, figure, cell), QString("%1 %2").arg(PicName(kind)).arg(PictureNumber(figure))});
      }
    }
    rows.push_back(row);
  }
  return MakeSheet(QString("Cells and figures at %1 px").arg(side), rows);
}

QImage TakeOverSheet(int side) {
  const QSize cell = Square(side);
  std::vector<SheetRow> rows;
  // Every ordered pair of different figures gets its own row: 6 x 5 = 30 rows.
  for (int from_figure = 0; from_figure < 6; ++from_figure) {
    for (int to_figure = 0; to_figure < 6; ++to_figure) {
      if (from_figure == to_figure) continue;
      SheetRow row;
      // Shape counts down, so the shape 1 half of the row comes first, in the order the sheet's
      // title gives.
      for (int shape = 1; shape >= 0; --shape) {
        row.push_back({Picture(Pic::Piece, FigurePicture{from_figure, shape}, cell),
                       QString("%1 -> %2").arg(from_figure).arg(to_figure)});
        // Each half of the row reads old piece, kTakeOverFrames take-over frames, new piece; only
        // the old piece carries the "from -> to" caption.
        for (int frame = 1; frame <= kTakeOverFrames; ++frame) {
          const TakeOverPicture picture{frame, shape, from_figure, to_figure};
          row.push_back({Picture(picture, cell), QString::number(PictureNumber(picture))});
        }
        row.push_back({Picture(Pic::Piece, FigurePicture{to_figure, shape}, cell), ""});
      }
      rows.push_back(row);
    }
  }
  return MakeSheet("Take-over: old, frames 1 2 3, new (eight-sided, then small square)", rows);
}

QImage PanelSheet() {
  std::vector<SheetRow> rows;
  for (int f = 0; f < 6; ++f) {
    // Row f shows cursors f and f + 6, so the six rows together cover cursor indices 0 to 11; the
    // band and its end are also drawn at 180 x 32 and 16 x 32.
    rows.push_back({{Picture(Pic::Band, f), QString("band %1").arg(f)},
                    {Picture(Pic::BandEnd, f), "end"},
                    {Picture(Pic::Bar, f), "bar"},
                    {Picture(Pic::Band, f, QSize(180, 32)), "as shown"},
                    {Picture(Pic::BandEnd, f, QSize(16, 32)), ""},
                    {Picture(Pic::Cursor, f), QString("cursor %1").arg(f)},
                    {Picture(Pic::Cursor, f + 6), QString("cursor %1").arg(f + 6)},
                    {Picture(Pic::Cursor, f, QSize(64, 64)), "x2"},
                    {Picture(Pic::Cursor, f + 6, QSize(64, 64)), "x2"}});
  }
  return MakeSheet("Player panel: bands, ends, score bars, cursors", rows);
}

QImage ButtonSheet() {
  std::vector<SheetRow> rows;
  // The game window's buttons as shown: at rest, pressed and greyed, at their size and twice it.
  const char* const looks[] = {"down", "rest", "grey"};  // by ButtonLook
  // Sizes 54 and 36, then their doubles 108 and 72; each row holds every sign in all three looks.
  for (int side : {54, 36, 108, 72}) {
    SheetRow buttons;
    for (int s = 0; s < art::kButtonSigns; ++s) {
      for (art::ButtonLook look : {art::ButtonLook::AtRest, art::ButtonLook::Pressed, art::ButtonLook::Greyed}) {
        const int index = art::ButtonIndex(static_cast<art::ButtonSign>(s), look);
        buttons.push_back({OnBlack(Picture(Pic::Button, index, Square(side))),
                           QString("%1 %2").arg(index).arg(looks[static_cast<int>(look)])});
      }
    }
    rows.push_back(buttons);
  }
  SheetRow small;
  // Both SetupClose pictures at their own size, then at 54 x 54.
  for (int i = 0; i < 2; ++i) small.push_back({Picture(Pic::SetupClose, i), QString("close %1").arg(i)});
  for (int i = 0; i < 2; ++i) small.push_back({Picture(Pic::SetupClose, i, Square(54)), "x2"});
  rows.push_back(small);
  SheetRow tiles;
  for (int i = 0; i < 6; ++i) tiles.push_back({Picture(Pic::EditorTile, i), QString("tile %1").arg(i)});
  for (int i = 0; i < 6; ++i) tiles.push_back({Picture(Pic::EditorTile, i, Square(60)), "x3"});
  rows.push_back(tiles);
  // The icon at its default size, then scaled down to 64, 32 and 16 px.
  rows.push_back({{Picture(Pic::AppIcon), "icon 256"},
                  {Picture(Pic::AppIcon, 0, Square(64)), "64"},
                  {Picture(Pic::AppIcon, 0, Square(32)), "32"},
                  {Picture(Pic::AppIcon, 0, Square(16)), "16"}});
  return MakeSheet("Buttons (54, 36, then twice), editor tiles, icon", rows);
}

QImage BackgroundSheet() {
  std::vector<SheetRow> rows;
  // The first picture of each pair uses the default size, which the caption states.
  rows.push_back({{Picture(Pic::Title), "title 708 x 209"}, {Picture(Pic::Title, 0, QSize(288, 85)), "288 x 85"}});
  rows.push_back({{Picture(Pic::SetupBackground), "setup 550"}, {Picture(Pic::PanelBackground), "panel 412"}});
  rows.push_back({{Picture(Pic::Splash), "splash 240 x 241"}, {Picture(Pic::ChooserBackground), "chooser 332 x 232"}});
  return MakeSheet("Backgrounds", rows);
}

}  // namespace ulmir::tools
