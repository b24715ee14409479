// The editor's small widgets: the board area, which paints while a mouse button is held, and a
// box that shows a text or a picture on a ground colour and reports presses and clicks.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>

#include "ui/platform/board_surface.h"

namespace ulmir {

// Keeps what is painted on it like the game's board surface. Reports presses, and moves while
// any button is held (also beyond its edges, where the press keeps the mouse).
class EditorSurface : public BoardSurface {
 public:
  using BoardSurface::BoardSurface;

  std::function<void(double x, double y)> on_paint_at;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
};

class EditorBox : public QWidget {
 public:
  EditorBox(QWidget* parent, const QRect& box);

  void setText(const QString& text);
  QString text() const { return text_; }
  void setImage(const QImage& image);
  void SetGround(const QColor& ground);
  QColor ground() const { return ground_; }
  void SetTextFont(const QFont& font, Qt::Alignment alignment, int indent = 0);

  // A press of any button, at its position in the box.
  std::function<void(double x, double y)> on_press;
  // A press and release of the left button inside the box.
  std::function<void()> on_click;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QString text_;
  QImage image_;
  QColor ground_{64, 64, 64};
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
  int indent_ = 0;
  bool pressed_ = false;
};

}  // namespace ulmir
