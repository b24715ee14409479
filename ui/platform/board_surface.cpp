/*
 * Keeps the board in an off-screen RGB32 image at the device pixel ratio: Reset sizes and clears
 * it, Paint writes pictures into it and grows one dirty rectangle, and Refresh repaints just that
 * rectangle at once. The target markers and the take-over preview never enter the image;
 * paintEvent draws them over it each time, so changing them only marks their area dirty or queues
 * an update. Presses and pointer moves go out in logical coordinates through on_press and
 * on_hover.
 */
#include "ui/platform/board_surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstring>

#include "ui/platform/rect_qt.h"

namespace ulmir {
namespace {

// The eight-sided outline of a marker's box, drawn with a pen `pen` wide inside it.
QPainterPath MarkerPath(const QRectF& outer, double pen) {
  // The box shrinks by half the pen so the stroke stays inside outer, and each corner is cut by 22
  // percent of the shorter side: a 50 by 50 box with pen 4 becomes 46 by 46 with cuts of 10.12.
  const QRectF box = outer.adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0);
  const double cut = std::min(box.width(), box.height()) * 0.22;
  QPainterPath path;
  path.moveTo(box.left() + cut, box.top());
  path.lineTo(box.right() - cut, box.top());
  path.lineTo(box.right(), box.top() + cut);
  path.lineTo(box.right(), box.bottom() - cut);
  path.lineTo(box.right() - cut, box.bottom());
  path.lineTo(box.left() + cut, box.bottom());
  path.lineTo(box.left(), box.bottom() - cut);
  path.lineTo(box.left(), box.top() + cut);
  path.closeSubpath();
  return path;
}

// The preview's line: thin, and thinner on small cells, never below a pixel.
double PreviewLine(const QRectF& cell) { return std::clamp(std::min(cell.width(), cell.height()) / 18.0, 1.5, 4.0); }

}  // namespace

void PaintTargetMarker(QPainter& p, const QRectF& box, int border, const QColor& colour) {
  // A marker outlines its target: thick for a step, thin for a jump, with a faint fill.
  QColor fill = colour;
  // A step marker (border above 1) gets a stronger fill, alpha 70 against 40.
  fill.setAlpha(border > 1 ? 70 : 40);
  const QPainterPath path = MarkerPath(box, border);
  p.fillPath(path, fill);
  p.setPen(QPen(colour, border, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPath(path);
}

void PaintPreviewOutlines(QPainter& p, const std::vector<QRectF>& cells, const QColor& colour) {
  // A dark line under a thin one in the mover's colour, so they show on every figure's colour.
  const double line = PreviewLine(cells.empty() ? QRectF() : cells.front());
  for (const QRectF& cell : cells) {
    // Both strokes follow one path, the dark one wider beneath, so a rim of it shows on both sides
    // of the coloured line.
    const QPainterPath path = MarkerPath(cell, 2 * line);
    p.setPen(QPen(QColor(0, 0, 0, 170), 2.5 * line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(path);
    p.setPen(QPen(colour, line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(path);
  }
}

BoardSurface::BoardSurface(QWidget* parent) : QWidget(parent) {
  // Every pixel is painted from the image, so Qt need not clear the widget first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // The take-over preview follows the pointer.
  setMouseTracking(true);
}

void BoardSurface::Reset(QSize size) {
  const qreal dpr = devicePixelRatioF();
  // The image is in device pixels: 400 by 300 logical at ratio 2 gives 800 by 600.
  image_ = QImage(size * dpr, QImage::Format_RGB32);
  image_.setDevicePixelRatio(dpr);
  image_.fill(Qt::black);
  // Markers go with the old board, and the whole surface becomes dirty so the next Refresh shows
  // it.
  for (Marker& m : markers_) m = {};
  resize(size);
  dirty_ = rect();
}

void BoardSurface::Paint(const QRectF& target, const QImage& picture) {
  if (image_.isNull() || picture.isNull()) return;
  const qreal dpr = image_.devicePixelRatio();
  const QRectF device(target.x() * dpr, target.y() * dpr, target.width() * dpr, target.height() * dpr);
  const QRect whole = device.toAlignedRect();
  // A prepared cell picture lands pixel for pixel: copy its rows instead of painting.
  if (picture.format() == image_.format() && QRectF(whole) == device && whole.size() == picture.size()) {
    // Parts outside the image are cut off; 4 bytes a pixel holds for the RGB32 format Reset gives
    // the image.
    const QRect clipped = whole.intersected(image_.rect());
    const int bytes = clipped.width() * 4;
    // When the clipped width is zero or less, bytes is not above zero and no row is copied.
    for (int y = clipped.top(); y <= clipped.bottom() && bytes > 0; ++y) {
      const uchar* from = picture.constScanLine(y - whole.top()) + (clipped.left() - whole.left()) * 4;
      std::memcpy(image_.scanLine(y) + clipped.left() * 4, from, static_cast<std::size_t>(bytes));
    }
    // The dirty rectangle is kept in logical pixels, the widget's own coordinates.
    dirty_ |= target.toAlignedRect();
    return;
  }
  QPainter p(&image_);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.drawImage(target, picture);
  dirty_ |= target.toAlignedRect();
}

void BoardSurface::Refresh() {
  if (dirty_.isEmpty()) return;
  // The changes are forgotten even when the surface is hidden; repaint draws at once, not queued
  // as update would be.
  const QRect area = dirty_ & rect();
  dirty_ = QRect();
  if (isVisible() && !area.isEmpty()) repaint(area);
}

QRectF BoardSurface::MarkerArea(const Marker& m) const {
  // The area reaches one pixel past the border on every side: a border-4 marker's area is 5 pixels
  // wider than its box all round.
  const double grow = m.border + 1;
  return m.box.adjusted(-grow, -grow, grow, grow);
}

void BoardSurface::SetMarker(int n, const Rect& box, int border, bool visible) {
  // n is not checked: it must lie in 0 .. kTargetMarkers - 1.
  Marker& m = markers_[static_cast<std::size_t>(n)];
  // Both the old place and the new are marked dirty, so a moved marker is erased where it stood.
  if (m.visible) dirty_ |= MarkerArea(m).toAlignedRect();
  m = {ToQt(box), border, visible};
  if (m.visible) dirty_ |= MarkerArea(m).toAlignedRect();
}

void BoardSurface::SetMarkerShown(int n, bool shown) {
  Marker& m = markers_[static_cast<std::size_t>(n)];
  if (m.visible == shown) return;
  m.visible = shown;
  dirty_ |= MarkerArea(m).toAlignedRect();
}

void BoardSurface::SetPreview(const std::vector<QRectF>& cells, const QColor& colour) {
  if (cells == preview_ && colour == preview_colour_) return;
  // The preview is not in the image, so queued updates over the old and the new cells, 2 pixels
  // wider, are enough to erase and redraw it.
  for (const QRectF& c : preview_) update(c.adjusted(-2, -2, 2, 2).toAlignedRect());
  preview_ = cells;
  preview_colour_ = colour;
  for (const QRectF& c : preview_) update(c.adjusted(-2, -2, 2, 2).toAlignedRect());
}

void BoardSurface::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const QRect r = e->rect();
  const qreal dpr = image_.devicePixelRatio();
  // The exposed logical rectangle is scaled to device pixels for the source, so the image shows at
  // full density.
  p.drawImage(QRectF(r), image_, QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
  p.setRenderHint(QPainter::Antialiasing);
  for (const Marker& m : markers_) {
    // Markers under a pixel wide or high are skipped, and so is any whose area the exposed region
    // misses.
    if (!m.visible || m.box.width() < 1 || m.box.height() < 1) continue;
    if (!e->region().intersects(MarkerArea(m).toAlignedRect())) continue;
    PaintTargetMarker(p, m.box, m.border, marker_colour_);
  }
  // The preview is drawn last, over the markers, on every paint.
  PaintPreviewOutlines(p, preview_, preview_colour_);
}

void BoardSurface::mousePressEvent(QMouseEvent* e) {
  if (on_press) on_press(e->position().x(), e->position().y());
}

void BoardSurface::mouseMoveEvent(QMouseEvent* e) {
  if (on_hover) on_hover(e->position().x(), e->position().y());
}

void BoardSurface::leaveEvent(QEvent* e) {
  // (-1, -1) tells on_hover that the pointer left the surface.
  if (on_hover) on_hover(-1, -1);
  QWidget::leaveEvent(e);
}

}  // namespace ulmir
