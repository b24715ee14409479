#include "ui/game/player_panel.h"

#include <QFontMetricsF>
#include <QPainter>

#include "assets/panel_art.h"
#include "assets/pictures.h"
#include "ui/game/game_pictures.h"
#include "ui/platform/rect_qt.h"

namespace ulmir {

namespace {

QFont NameFont(double point_size, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(point_size);
  font.setBold(bold);
  return font;
}

}  // namespace

MeasureText PanelType() {
  return {[](const std::string& text, double point_size) {
            return QFontMetricsF(NameFont(point_size, true)).horizontalAdvance(QString::fromStdString(text));
          },
          [](double point_size) { return QFontMetricsF(NameFont(point_size, true)).height(); }};
}

NameBox::NameBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void NameBox::Draw(const NameEntry& e, const GamePictures& pics, int figure, const QString& name, double cell_w,
                   double cell_h) {
  const double mx = 0.2;
  const double my = 0.2;
  setGeometry(ToQt(e.box).toRect());
  const qreal dpr = devicePixelRatioF();
  image_ = QImage((ToQt(e.box).size() * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image_.setDevicePixelRatio(dpr);
  image_.fill(Qt::black);
  // A panel that gave way to the names has smaller figure cells than the board: they are drawn
  // at their own size, as sharp as the board's.
  const QSize cell = QSizeF(cell_w * dpr, cell_h * dpr).toSize().expandedTo(QSize(1, 1));
  const bool board_size = cell == pics.size();
  const QImage side = board_size ? pics.FramePiece(0) : Picture(Pic::Frame, 0, cell);
  const QImage top = board_size ? pics.FramePiece(1) : Picture(Pic::Frame, 1, cell);
  figure_picture_ = board_size ? pics.FigureCell(figure, false) : Picture(Pic::Piece, FigurePicture{figure, 1}, cell);
  grey_picture_ = board_size ? pics.FigureCell(figure, true) : Picture(Pic::Grey, FigurePicture{figure, 1}, cell);
  {
    QPainter p(&image_);
    // Each frame piece is a whole cell placed so that only its rim falls inside the box.
    p.drawImage(QRectF(mx * cell_w - cell_w, my * cell_h, cell_w, cell_h), side);
    p.drawImage(QRectF(cell_w + mx * cell_w, my * cell_h, cell_w / 2, cell_h), side,
                QRectF(0, 0, side.width() / 2.0, side.height()));
    p.drawImage(QRectF(mx * cell_w, my * cell_h - cell_h, cell_w, cell_h), top);
    p.drawImage(QRectF(mx * cell_w, cell_h + my * cell_h, cell_w, cell_h), top);
  }
  figure_cell_ = QRectF(mx * cell_w, my * cell_h, cell_w, cell_h);
  PaintFigure(false);

  // A name shortened to fit tells itself whole on hovering.
  setToolTip(QString::fromStdString(e.text) == name ? QString() : name);
  name_ = QString::fromStdString(e.text);
  name_left_ = e.name_left;
  font_size_ = e.font_size;
  band_rect_ = ToQt(e.band);
  band_end_rect_ = ToQt(e.band_end);
  band_ = art::RenderBand(figure, (band_rect_.size() * dpr).toSize().expandedTo(QSize(1, 1)));
  band_end_ = art::RenderBandEnd(figure, (band_end_rect_.size() * dpr).toSize().expandedTo(QSize(1, 1)));
  update();
}

void NameBox::PaintFigure(bool grey) {
  if (image_.isNull()) return;
  QPainter p(&image_);
  p.drawImage(figure_cell_, grey ? grey_picture_ : figure_picture_);
  changed_ = true;
}

void NameBox::RepaintIfChanged() {
  if (changed_ && isVisible()) repaint();
  changed_ = false;
}

void NameBox::SetLook(bool on_turn, const QColor& colour) {
  if (on_turn == on_turn_ && colour == colour_ && bold_ == on_turn) return;
  on_turn_ = on_turn;
  bold_ = on_turn;
  colour_ = colour;
  changed_ = true;
}

void NameBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  p.drawImage(QPointF(0, 0), image_);
  if (on_turn_) {
    p.drawImage(band_rect_, band_);
    p.drawImage(band_end_rect_, band_end_);
  }
  const QFont font = NameFont(font_size_, bold_);
  p.setFont(font);
  p.setPen(colour_);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The name is centred on the box's middle line; what passes its right edge is cut off.
  const QFontMetricsF fm(font);
  const double top = (height() - fm.height()) / 2;
  p.drawText(QPointF(name_left_, top + fm.ascent()), name_);
}

}  // namespace ulmir
