// The board surface: keeps everything painted on it in an image at the screen's pixel density,
// shows it again on every repaint, and draws the target markers over it.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "core/game_view.h"

class QPainter;

namespace ulmir {

// The looks of what lies over the board, shared with the rules' pictures: a target marker
// (`border` 4 for a step, 1 for a jump), and the outlines around the pieces a move would take over.
void PaintTargetMarker(QPainter& p, const QRectF& box, int border, const QColor& colour);
void PaintPreviewOutlines(QPainter& p, const std::vector<QRectF>& cells, const QColor& colour);

class BoardSurface : public QWidget {
  Q_OBJECT

 public:
  explicit BoardSurface(QWidget* parent = nullptr);

  // Clears the surface to black at a new size (logical pixels).
  void Reset(QSize size);
  // Paints `picture` (prepared at the target's size in device pixels) into `target`.
  void Paint(const QRectF& target, const QImage& picture);
  // Repaints what changed since the last refresh, now.
  void Refresh();

  // Target marker n, 0 .. kTargetMarkers - 1.
  void SetMarker(int n, const Rect& box, int border, bool visible);
  void SetMarkerColour(const QColor& c) { marker_colour_ = c; }
  // Hides or shows marker n where it stands.
  void SetMarkerShown(int n, bool shown);

  // Thin outlines in `colour` around `cells` (a marker's box each): the pieces a move would take
  // over. An empty list takes them away.
  void SetPreview(const std::vector<QRectF>& cells, const QColor& colour);
  const std::vector<QRectF>& preview() const { return preview_; }

  // What the surface holds, in device pixels.
  const QImage& image() const { return image_; }

  std::function<void(double x, double y)> on_press;
  // The pointer moved to (x, y) over the surface; (-1, -1) when it left.
  std::function<void(double x, double y)> on_hover;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  struct Marker {
    QRectF box;
    int border = 0;
    bool visible = false;
  };
  QRectF MarkerArea(const Marker& m) const;

  QImage image_;
  // The bounding box of what changed: a screen frame's worth of changes is cheaper to repaint as
  // one rectangle than to track cell by cell.
  QRect dirty_;
  std::array<Marker, kTargetMarkers> markers_{};
  QColor marker_colour_ = Qt::white;
  std::vector<QRectF> preview_;
  QColor preview_colour_;
};

}  // namespace ulmir
