/*
 * Implements a painted label whose shadow is a second TextLabel, a sibling under the same parent
 * placed at an offset and stacked beneath it. Text, symbol and alignment setters pass on to the
 * shadow, while ink does not, so the shadow keeps its own colour. Visibility, enabled state, font
 * and moves are mirrored from the label's own setVisible override and event handlers.
 */
#include "ui/platform/text_label.h"

#include <QMouseEvent>
#include <QPainter>

namespace ulmir {

TextLabel::TextLabel(QWidget* parent, const QRect& box, const QString& text) : QWidget(parent), text_(text) {
  setGeometry(box);
  setAttribute(Qt::WA_TranslucentBackground);
}

void TextLabel::setText(const QString& text) {
  text_ = text;
  if (shadow_) shadow_->setText(text);
  update();
}

void TextLabel::SetSymbol(Symbol symbol, int side) {
  symbol_ = symbol;
  symbol_side_ = side;
  if (shadow_) shadow_->SetSymbol(symbol, side);
  update();
}

void TextLabel::SetInk(const QColor& ink) {
  ink_ = ink;
  update();
}

void TextLabel::setAlignment(Qt::Alignment a) {
  alignment_ = a;
  if (shadow_) shadow_->setAlignment(a);
  update();
}

void TextLabel::SetClickable(bool clickable) {
  clickable_ = clickable;
  setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TextLabel::AddShadow(const QColor& colour, int offset) {
  if (!shadow_) {
    // Created once, under the label's parent so it can reach outside the label's box; later calls
    // only restyle and move it.
    shadow_ = new TextLabel(parentWidget(), geometry().translated(offset, offset), text_);
    // Presses fall through the shadow to whatever lies under it.
    shadow_->setAttribute(Qt::WA_TransparentForMouseEvents);
    shadow_->stackUnder(this);
  }
  shadow_offset_ = offset;
  shadow_->setFont(font());
  shadow_->SetInk(colour);
  shadow_->setAlignment(alignment_);
  if (symbol_) shadow_->SetSymbol(*symbol_, symbol_side_);
  shadow_->setGeometry(geometry().translated(offset, offset));
  // Marks the copy, so its paintEvent draws nothing while it is disabled.
  shadow_->is_shadow_ = true;
  shadow_->setEnabled(isEnabled());
  // isHidden rather than isVisible, so a label not hidden itself gets a shown shadow even before
  // its parent is on screen.
  shadow_->setVisible(!isHidden());
}

void TextLabel::setVisible(bool visible) {
  QWidget::setVisible(visible);
  if (shadow_) shadow_->setVisible(visible);
}

void TextLabel::paintEvent(QPaintEvent*) {
  // A dimmed label casts no shadow.
  if (is_shadow_ && !isEnabled()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QColor ink = isEnabled() ? ink_ : QColor(96, 96, 96);
  if (symbol_) {
    const QRectF box((width() - symbol_side_) / 2.0, (height() - symbol_side_) / 2.0, symbol_side_, symbol_side_);
    PaintSymbol(p, *symbol_, box, ink, Qt::black);
    return;
  }
  p.setFont(font());
  p.setPen(ink);
  p.drawText(rect(), static_cast<int>(alignment_), text_);
}

void TextLabel::mousePressEvent(QMouseEvent* e) {
  pressed_ = clickable_ && e->button() == Qt::LeftButton;
  // A press it does not take is ignored by the base class and so goes on to the parent.
  if (!pressed_) QWidget::mousePressEvent(e);
}

void TextLabel::mouseReleaseEvent(QMouseEvent* e) {
  // A click needs a press the label took and a release inside its box.
  const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  if (click) emit clicked();
}

void TextLabel::changeEvent(QEvent* e) {
  // The shadow takes the label's font and goes dim with it.
  if (shadow_ && e->type() == QEvent::FontChange) shadow_->setFont(font());
  if (shadow_ && e->type() == QEvent::EnabledChange) shadow_->setEnabled(isEnabled());
  QWidget::changeEvent(e);
}

void TextLabel::moveEvent(QMoveEvent* e) {
  // Keeps the shadow at the same offset from the new position.
  if (shadow_) shadow_->move(pos() + QPoint(shadow_offset_, shadow_offset_));
  QWidget::moveEvent(e);
}

}  // namespace ulmir
