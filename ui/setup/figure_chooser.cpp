/*
 * Maps chooser coordinates to figures and runs the chooser dialog. FigureAt gives the figure under
 * a point. The dialog draws its highlight from the seat's figure in the caller's array, which it
 * holds by reference. A press on a figure writes that array, moves the highlight, shows it briefly
 * and accepts the dialog.
 */
#include "ui/setup/figure_chooser.h"

#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <cmath>

#include "assets/pictures.h"
#include "ui/setup/loading_window.h"

namespace ulmir {
namespace {

constexpr double kGridOrigin = 100.0 / 6;

// The small square plates are the cells of figures 0, 3 and 4.
bool IsSmallSquare(int column, int row) {
  return (column == 0 && row == 0) || (column == 1 && row == 1) || (column == 2 && row == 0);
}

// An eight-sided outline with the corners cut by a fifth of the side.
QPolygonF OctagonIn(const QRectF& r) {
  const double c = r.width() * 0.2;
  return QPolygonF({{r.left() + c, r.top()},
                    {r.right() - c, r.top()},
                    {r.right(), r.top() + c},
                    {r.right(), r.bottom() - c},
                    {r.right() - c, r.bottom()},
                    {r.left() + c, r.bottom()},
                    {r.left(), r.bottom() - c},
                    {r.left(), r.top() + c}});
}

}  // namespace

int FigureAt(double x, double y) {
  // For (125, 150), column = floor(108.3 / 100) = 1 and row = 1, a small square. fx = 0.083 and fy
  // = 0.333 meet the left-rim test, so the column becomes 0 and the result is figure 1.
  int column = static_cast<int>(std::floor((x - kGridOrigin) / 100));
  int row = static_cast<int>(std::floor((y - kGridOrigin) / 100));
  if (IsSmallSquare(column, row)) {
    // fx and fy are the position inside the cell, measured from its corner at 100/6 past the
    // cell's multiple of 100.
    const double fx = (x - 100.0 * column) / 100 - 1.0 / 6;
    const double fy = (y - 100.0 * row) / 100 - 1.0 / 6;
    constexpr double kInnerFrom = 1.0 / 6;
    constexpr double kInnerTo = 5.0 / 6;
    if (!(fx > kInnerFrom && fx < kInnerTo && fy > kInnerFrom && fy < kInnerTo)) {
      // The right and bottom tests are the left and top ones moved by 5/6, not mirrored.
      int dx = 0;
      int dy = 0;
      if (fx <= kInnerFrom && fx < fy && fy < 1 - fx) dx = -1;
      if (fx >= kInnerTo && fx - kInnerTo < fy && fy < 11.0 / 6 - fx) dx = 1;
      if (fy < kInnerFrom && fy < fx && fx < 1 - fy) dy = -1;
      if (fy > kInnerTo && fy - kInnerTo < fx && fx < 11.0 / 6 - fy) dy = 1;
      // When a corner sets both dx and dy, the horizontal move wins.
      if (dx != 0) {
        column += dx;
      } else {
        row += dy;
      }
    }
  }
  // Points off the 3 x 2 grid, including rims pushed past its edge, give no figure.
  if (column < 0 || column > 2 || row < 0 || row > 1) return -1;
  return 2 * column + row;
}

FigureChooser::FigureChooser(std::array<std::uint8_t, 4>& figures, int seat, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      seat_(seat),
      figures_(figures),
      background_(Pic::ChooserBackground, 0, QSize(332, 232)) {
  setModal(true);
  setFixedSize(332, 231);
  setCursor(Qt::PointingHandCursor);
  CentreOnScreen(*this);
  ShowChoice();
}

void FigureChooser::ShowChoice() {
  const int f = figures_[static_cast<std::size_t>(seat_)];
  // This is the inverse of 2 column + row: figure 3 gives column 1, row 1, and an outer box at
  // (116, 116).
  const int column = f / 2;
  const int row = f % 2;
  outer_ = QRect(16 + 100 * column, 16 + 100 * row, 100, 100);
  inner_ = QRect(19 + 100 * column, 19 + 100 * row, 94, 94);
  update();
}

void FigureChooser::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  background_.Draw(p, QPointF(0, 0));
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  // Outlines drawn half a pixel in, so a one-pixel line keeps inside its box.
  p.setPen(QPen(Qt::white, 2));
  // With a 2-pixel pen, the 1-pixel inset keeps the whole stroke inside outer_.
  p.drawPolygon(OctagonIn(QRectF(outer_).adjusted(1, 1, -1, -1)));
  p.setPen(QPen(Qt::white, 1));
  p.drawPolygon(OctagonIn(QRectF(inner_).adjusted(0.5, 0.5, -0.5, -0.5)));
}

void FigureChooser::mousePressEvent(QMouseEvent* e) {
  const QPointF at = e->position();
  const int figure = FigureAt(at.x(), at.y());
  // A press between figures leaves the choice unchanged and the dialog open.
  if (figure < 0) return;
  // This writes into the caller's array, which must outlive the dialog.
  figures_[static_cast<std::size_t>(seat_)] = static_cast<std::uint8_t>(figure);
  ShowChoice();
  // repaint draws at once, because the sleep below blocks the event loop and a queued update would
  // not appear before the window closes.
  repaint();
  // Long enough to see the highlight move before the window goes.
  QThread::msleep(125);
  accept();
}

}  // namespace ulmir
