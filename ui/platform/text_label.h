// A label with a transparent background that shows a text or a symbol, optionally clickable and
// with a shadow: a darker copy a few pixels lower and to the right, drawn behind it and shown and
// hidden together with it.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>

#include "ui/platform/symbols.h"

namespace ulmir {

class TextLabel : public QWidget {
  Q_OBJECT

 public:
  TextLabel(QWidget* parent, const QRect& box, const QString& text = {});

  void setText(const QString& text);
  QString text() const { return text_; }
  // Shows `symbol` in a square of `side` pixels in the middle of the box instead of a text.
  void SetSymbol(Symbol symbol, int side);
  std::optional<Symbol> symbol() const { return symbol_; }
  void SetInk(const QColor& ink);
  QColor ink() const { return ink_; }
  void setAlignment(Qt::Alignment a);

  // The pointing hand over it, and clicked() on a press and release of the left button on it.
  void SetClickable(bool clickable);
  void AddShadow(const QColor& colour, int offset);
  TextLabel* shadow() const { return shadow_; }

  void setVisible(bool visible) override;

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void moveEvent(QMoveEvent* e) override;

 private:
  QString text_;
  std::optional<Symbol> symbol_;
  int symbol_side_ = 0;
  QColor ink_ = Qt::white;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
  bool clickable_ = false;
  bool pressed_ = false;
  TextLabel* shadow_ = nullptr;
  int shadow_offset_ = 0;
  bool is_shadow_ = false;
};

}  // namespace ulmir
