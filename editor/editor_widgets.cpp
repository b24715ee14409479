/*
 * Implements the editor's small widgets. EditorSurface forwards each press, and each move while a
 * button is held, to on_paint_at with the position in the surface. EditorBox paints its ground,
 * picture and text, reports every press to on_press, and reports a left press and release inside
 * the box to on_click. The setters store a value and call update to schedule a repaint.
 */
#include "editor/editor_widgets.h"

#include <QMouseEvent>
#include <QPainter>

namespace ulmir {

void EditorSurface::mousePressEvent(QMouseEvent* e) {
  // Any button paints, not only the left one.
  if (on_paint_at) on_paint_at(e->position().x(), e->position().y());
}

void EditorSurface::mouseMoveEvent(QMouseEvent* e) {
  // A move with no button held is ignored. Points beyond the edges arrive while the press holds
  // the mouse, and CellAt turns them into edge cells.
  if (e->buttons() != Qt::NoButton && on_paint_at) on_paint_at(e->position().x(), e->position().y());
}

EditorBox::EditorBox(QWidget* parent, const QRect& box) : QWidget(parent) {
  setGeometry(box);
  // paintEvent covers the whole box with the ground colour, so no background has to be cleared
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void EditorBox::setText(const QString& text) {
  text_ = text;
  update();
}

void EditorBox::setImage(const QImage& image) {
  image_ = image;
  update();
}

void EditorBox::SetGround(const QColor& ground) {
  ground_ = ground;
  update();
}

void EditorBox::SetTextFont(const QFont& font, Qt::Alignment alignment, int indent) {
  setFont(font);
  alignment_ = alignment;
  indent_ = indent;
  update();
}

void EditorBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ground_);
  // The picture is scaled to fill the box, over the ground.
  if (!image_.isNull()) p.drawImage(QRectF(rect()), image_);
  if (!text_.isEmpty()) {
    p.setPen(Qt::white);
    p.setFont(font());
    p.drawText(rect().adjusted(indent_, 0, 0, 0), static_cast<int>(alignment_), text_);
  }
}

void EditorBox::mousePressEvent(QMouseEvent* e) {
  pressed_ = e->button() == Qt::LeftButton;
  // on_press gets every button, so its receiver decides what a press means, as PressMenuButton
  // does.
  if (on_press) on_press(e->position().x(), e->position().y());
}

void EditorBox::mouseReleaseEvent(QMouseEvent* e) {
  // The release has to be the left button, after a left press on this box, and inside it. A drag
  // out and back in still clicks.
  const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  if (click && on_click) on_click();
}

}  // namespace ulmir
