#include "ui/game/score_box.h"

#include <algorithm>

#include <QPainter>

#include "assets/colors.h"
#include "assets/panel_art.h"
#include "ui/game/rect_qt.h"

namespace ulmir {
namespace {

// The cap is half as high as its column is wide, but never more than a third of the box: a box
// lower than its wide columns' caps would leave the bars no height to show the scores with.
double CapHeight(double columnWidth, double boxHeight) { return std::min(columnWidth / 2, boxHeight / 3); }

}  // namespace

ScoreBox::ScoreBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  for (auto& l : labels_) {
    l = new QLabel(this);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->move(-2000, 0);
  }
}

void ScoreBox::Layout(const RectD& box, const std::array<RectD, 4>& columns, int plrCount, double fontSize,
                      const std::array<std::uint8_t, 4>& figures, const std::array<int, 4>& hues) {
  setGeometry(ToQt(box).toRect());
  const qreal dpr = devicePixelRatioF();
  image_ = QImage((QSizeF(box.width, box.height) * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image_.setDevicePixelRatio(dpr);
  image_.fill(Qt::black);
  columns_ = columns;
  plrCount_ = plrCount;
  QFont font(QStringLiteral("Liberation Sans"));
  font.setBold(true);
  font.setPointSizeF(fontSize);
  for (int i = 0; i < 4; ++i) {
    QLabel* l = labels_[static_cast<std::size_t>(i)];
    if (i >= plrCount) {
      l->move(-2000, 0);
      continue;
    }
    const RectD& c = columns[static_cast<std::size_t>(i)];
    QImage bar = art::RenderBar(figures[static_cast<std::size_t>(i)],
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
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3)").arg(tint.r).arg(tint.g).arg(tint.b));
  }
  update();
}

void ScoreBox::HideLabel(int slot) { labels_[static_cast<std::size_t>(slot)]->move(-2000, 0); }

void ScoreBox::Draw(const GameState& s) {
  for (int i = 0; i < 4; ++i) scores_[static_cast<std::size_t>(i)] = i < s.PlrCount ? s.Plr[i].Score : 0;
}

void ScoreBox::RepaintIfChanged() {
  if (image_.isNull() || scores_ == shown_) return;
  shown_ = scores_;
  int total = 0;
  for (int i = 0; i < plrCount_; ++i) total += scores_[static_cast<std::size_t>(i)];
  double best = 0;
  for (int i = 0; i < plrCount_; ++i) {
    if (total > 0) best = std::max(best, static_cast<double>(scores_[static_cast<std::size_t>(i)]) / total);
  }
  const double boxH = height();
  QPainter p(&image_);
  for (int i = plrCount_ - 1; i >= 0; --i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const RectD& c = columns_[k];
    const QImage& bar = bars_[k];
    if (bar.isNull()) continue;
    const double L = c.left;
    const double w = c.width;
    const double cap = CapHeight(w, boxH);
    const double range = boxH - cap;
    // With no pieces anywhere the shares are undefined: every bar then lies at the bottom.
    const double share = best > 0 ? static_cast<double>(scores_[k]) / total / best : 0;
    const double t = range - range * share;
    // Erase what a taller bar left above, lay the cap, then the body below it down to the bottom.
    if (t > 0) p.fillRect(QRectF(L, 0, w, t), bar.pixelColor(0, 0));
    p.drawImage(QPointF(L, t), bar);
    p.drawImage(QPointF(L, t + cap), bodies_[k]);
    QLabel* l = labels_[k];
    const QString text = QString::number(scores_[k]);
    if (l->text() != text) {
      l->setText(text);
      l->adjustSize();
    }
    l->move(static_cast<int>(L + (w - l->width()) / 2), static_cast<int>(t));
  }
  p.end();
  if (isVisible()) repaint();
}

void ScoreBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(QPointF(0, 0), image_);
}

}  // namespace ulmir
