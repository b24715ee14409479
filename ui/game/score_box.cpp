#include "ui/game/score_box.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "assets/colors.h"
#include "assets/panel_art.h"
#include "ui/platform/rect_qt.h"

namespace ulmir {
namespace {

// The cap is half as high as its column is wide, but never more than a third of the box: a box
// lower than its wide columns' caps would leave the bars no height to show the scores with.
double CapHeight(double column_width, double box_height) { return std::min(column_width / 2, box_height / 3); }

}  // namespace

ScoreBox::ScoreBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void ScoreBox::Layout(const Rect& box, const std::array<Rect, 4>& columns, int player_count, double font_size,
                      const std::array<std::uint8_t, 4>& figures, const std::array<int, 4>& hues) {
  setGeometry(ToQt(box).toRect());
  const qreal dpr = devicePixelRatioF();
  image_ = QImage((QSizeF(box.width, box.height) * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image_.setDevicePixelRatio(dpr);
  image_.fill(Qt::black);
  columns_ = columns;
  player_count_ = player_count;
  font_ = QFont(QStringLiteral("Liberation Sans"));
  font_.setBold(true);
  font_.setPointSizeF(font_size);
  for (int i = 0; i < 4; ++i) {
    number_shown_[static_cast<std::size_t>(i)] = i < player_count;
    number_rects_[static_cast<std::size_t>(i)] = QRectF();
    if (i >= player_count) continue;
    const Rect& c = columns[static_cast<std::size_t>(i)];
    QImage bar =
        art::RenderBar(figures[static_cast<std::size_t>(i)],
                       (QSizeF(c.width, CapHeight(c.width, box.height)) * dpr).toSize().expandedTo(QSize(2, 2)))
            .convertToFormat(QImage::Format_RGB32);
    bar.setDevicePixelRatio(dpr);
    QImage body = bar.copy(0, bar.height() - 1, bar.width(), 1).scaled(bar.width(), image_.height());
    body.setDevicePixelRatio(dpr);
    bars_[static_cast<std::size_t>(i)] = bar;
    bodies_[static_cast<std::size_t>(i)] = body;
    shown_[static_cast<std::size_t>(i)] = -1;
    scores_[static_cast<std::size_t>(i)] = 0;
    const Rgb tint = Unpack(HueColor(hues[static_cast<std::size_t>(i)], 255, 223));
    tints_[static_cast<std::size_t>(i)] = QColor(tint.r, tint.g, tint.b);
  }
  update();
}

void ScoreBox::HideLabel(int slot) {
  number_shown_[static_cast<std::size_t>(slot)] = false;
  number_rects_[static_cast<std::size_t>(slot)] = QRectF();
}

QString ScoreBox::ScoreText(int slot) const {
  const std::size_t k = static_cast<std::size_t>(slot);
  return number_shown_[k] && !number_rects_[k].isNull() ? QString::number(shown_[k]) : QString();
}

void ScoreBox::Draw(const GameState& s) {
  for (int i = 0; i < 4; ++i) scores_[static_cast<std::size_t>(i)] = i < s.player_count ? s.players[i].score : 0;
}

void ScoreBox::RepaintIfChanged() {
  if (image_.isNull() || scores_ == shown_) return;
  shown_ = scores_;
  int total = 0;
  for (int i = 0; i < player_count_; ++i) total += scores_[static_cast<std::size_t>(i)];
  double best = 0;
  for (int i = 0; i < player_count_; ++i) {
    if (total > 0) best = std::max(best, static_cast<double>(scores_[static_cast<std::size_t>(i)]) / total);
  }
  const double box_height = height();
  const QFontMetricsF metrics(font_);
  QPainter p(&image_);
  for (int i = player_count_ - 1; i >= 0; --i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const Rect& c = columns_[k];
    const QImage& bar = bars_[k];
    if (bar.isNull()) continue;
    const double left_edge = c.left;
    const double w = c.width;
    const double range = box_height - CapHeight(w, box_height);
    // With no pieces anywhere the shares are undefined: every bar then lies at the bottom.
    const double share = best > 0 ? static_cast<double>(scores_[k]) / total / best : 0;
    const double t = range - range * share;
    // Erase what a taller bar left above, lay the cap, then the body below it down to the bottom.
    // On whole device pixels: the body starts where the cap's picture ends, with no seam between.
    const qreal dpr = image_.devicePixelRatio();
    const double top = std::round(t * dpr) / dpr;
    if (top > 0) p.fillRect(QRectF(left_edge, 0, w, top), bar.pixelColor(0, 0));
    p.drawImage(QPointF(left_edge, top), bar);
    p.drawImage(QPointF(left_edge, top + bar.height() / dpr), bodies_[k]);
    // The number rides on its bar's top, but never below the box's foot where it would be cut.
    const QString text = QString::number(scores_[k]);
    const double text_w = metrics.horizontalAdvance(text);
    const double number_top = std::max(0.0, std::min(t, box_height - metrics.height()));
    number_rects_[k] = QRectF(left_edge + (w - text_w) / 2, number_top, text_w, metrics.height());
  }
  p.end();
  if (isVisible()) repaint();
}

void ScoreBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(QPointF(0, 0), image_);
  p.setRenderHint(QPainter::Antialiasing);
  const QFontMetricsF metrics(font_);
  // A dark outline under the light number keeps it readable on the yellow and green bars too.
  const double outline = std::max(2.0, metrics.height() / 9);
  for (int i = 0; i < player_count_; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const QString text = ScoreText(i);
    if (text.isEmpty()) continue;
    QPainterPath path;
    path.addText(number_rects_[k].left(), number_rects_[k].top() + metrics.ascent(), font_, text);
    p.strokePath(path, QPen(QColor(0, 0, 0, 220), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, tints_[k]);
  }
}

}  // namespace ulmir
