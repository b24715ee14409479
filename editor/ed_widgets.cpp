/*
 * Handles mouse input and painting for the editor's two widgets. EdSurface passes every press, and
 * every move with a button held, to onPaintAt. EdBox draws its ground, then its picture, then its
 * text, and turns a left press and release inside it into onClick. Each setter stores its value
 * and calls update, which schedules a repaint.
 */
#include "editor/ed_widgets.h"

#include <QMouseEvent>
#include <QPainter>

namespace ulmir {

void EdSurface::mousePressEvent(QMouseEvent* e) {
  // Any button paints, not only the left one.
  if (onPaintAt) onPaintAt(e->position().x(), e->position().y());
}

void EdSurface::mouseMoveEvent(QMouseEvent* e) {
  // Moves without a held button are dropped. Points dragged past the edges still arrive here, and
  // CellAt clamps them to the edge cells.
  if (e->buttons() != Qt::NoButton && onPaintAt) onPaintAt(e->position().x(), e->position().y());
}

EdBox::EdBox(QWidget* parent, const QRect& box) : QWidget(parent) {
  setGeometry(box);
  // paintEvent fills the whole box with the ground, so Qt does not need to clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void EdBox::setText(const QString& text) {
  text_ = text;
  update();
}

void EdBox::setImage(const QImage& image) {
  image_ = image;
  update();
}

void EdBox::setGround(const QColor& ground) {
  ground_ = ground;
  update();
}

void EdBox::setTextFont(const QFont& font, Qt::Alignment alignment, int indent) {
  setFont(font);
  alignment_ = alignment;
  indent_ = indent;
  update();
}

void EdBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ground_);
  // The picture is stretched over the whole box, whatever its own size.
  if (!image_.isNull()) p.drawImage(QRectF(rect()), image_);
  if (!text_.isEmpty()) {
    p.setPen(Qt::white);
    p.setFont(font());
    p.drawText(rect().adjusted(indent_, 0, 0, 0), static_cast<int>(alignment_), text_);
  }
}

void EdBox::mousePressEvent(QMouseEvent* e) {
  pressed_ = e->button() == Qt::LeftButton;
  if (onPress) onPress(e->position().x(), e->position().y());
}

void EdBox::mouseReleaseEvent(QMouseEvent* e) {
  // A click needs a left press seen by this box and a left release still inside it. Dragging out
  // before releasing gives no click.
  const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  if (click && onClick) onClick();
}

}  // namespace ulmir
