#include "tools/art/sample_board.h"

#include <QPainter>
#include <array>
#include <memory>
#include <string_view>

#include "assets/pictures.h"

namespace ulmir::tools {

namespace {

// '.' empty, 'h' hole, '0'..'5' a piece of that figure, 'a'..'f' the grey figure 0..5,
// 'A'..'F' the highlighted piece of figure 0..5.
constexpr std::array<std::string_view, 8> kRows{
    "hh..00..1h",  //
    "h.0A..111.",  //
    "..0.aa.1..",  //
    "22..ahh..3",  //
    "2....hh.33",  //
    "22.bb...3.",  //
    "....b.44.5",  //
    "h.55.44.F5",
};

}  // namespace

QImage SampleBoard(GameType type, QSize cell) {
  const int w = static_cast<int>(kRows[0].size());
  const int h = static_cast<int>(kRows.size());
  auto s = std::make_unique<GameState>();
  BuildCellTables(*s, type);
  const int cw = cell.width();
  const int ch = cell.height();
  QImage surface(cw * w + 2 * cw / 5, ch * h + 2 * ch / 5, QImage::Format_ARGB32_Premultiplied);
  surface.fill(Qt::black);
  QPainter p(&surface);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int shape = s->cell_shape(x, y);
      const char c = kRows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      QImage pic;
      if (c == '.') pic = Picture(Pic::Empty, shape, cell);
      if (c == 'h') pic = Picture(Pic::Hole, shape, cell);
      if (c >= '0' && c <= '5') pic = Picture(Pic::Piece, FigurePicture{c - '0', shape}, cell);
      if (c >= 'a' && c <= 'f') pic = Picture(Pic::Grey, FigurePicture{c - 'a', shape}, cell);
      if (c >= 'A' && c <= 'F') pic = Picture(Pic::Highlight, FigurePicture{c - 'A', shape}, cell);
      p.drawImage(x * cw + cw / 5, y * ch + ch / 5, pic);
    }
  }
  // The frame: whole frame pieces placed a cell out, so only their inner fifth lands on the
  // surface; the four corner squares stay black.
  const QImage top = Picture(Pic::Frame, 1, cell);
  const QImage side = Picture(Pic::Frame, 0, cell);
  for (int i = 0; i < w; ++i) {
    p.drawImage(i * cw + cw / 5, -ch + ch / 5, top);
    p.drawImage(i * cw + cw / 5, h * ch + ch / 5, top);
  }
  for (int i = 0; i < h; ++i) {
    p.drawImage(-cw + cw / 5, i * ch + ch / 5, side);
    p.drawImage(w * cw + cw / 5, i * ch + ch / 5, side);
  }
  return surface;
}

}  // namespace ulmir::tools
