#include "ui/game/result_box.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "assets/colors.h"
#include "assets/figures.h"
#include "assets/paint_kit.h"
#include "ui/platform/fonts.h"

namespace ulmir {
namespace {

// The box's proportions in rows' text heights (units).
constexpr double kPad = 1.7;          // frame and free space along every side
constexpr double kHeadingSize = 1.9;  // "Konec hry"
constexpr double kWinnerSize = 1.3;
constexpr double kWinnerFigure = 1.3;  // radius of the winner's figure
constexpr double kRowHeight = 1.75;
constexpr double kNoteSize = 0.72;  // "vyřazen v tahu N"
constexpr double kNoteHeight = 0.95;
constexpr double kCommandSize = 1.2;
constexpr double kPlaceWidth = 1.6;
constexpr double kFigureWidth = 2.0;
constexpr double kGap = 1.0;
constexpr double kMaxName = 11.0;  // longer names are shortened
constexpr double kMinName = 4.0;
// A unit of a 21st of the board's height (or width) fills most of it with four players who were all
// knocked out, and reads at the size of the panel's names on the smallest screen.
constexpr double kUnitsHigh = 21.0;
constexpr double kMinUnit = 6.0;
// The most of the board's width and height the box takes.
constexpr double kShare = 0.9;

const QColor kGold(244, 178, 34);
const QColor kFrame(84, 88, 97);
const QColor kFace(30, 32, 38);
const QColor kNoteGrey(150, 153, 160);
const QColor kRecordInk(222, 200, 150);
const QColor kCommandInk(255, 255, 255);
const QColor kCommandShadow(40, 40, 40);

QFont Font(double pixels, bool bold = true) {
  QFont f = UiFont(8.25, bold);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  return f;
}

QColor PlayerColour(int hue) {
  const Rgb c = Unpack(HueColor(hue, 255, 127));
  return QColor(c.r, c.g, c.b);
}

double Width(const QFont& f, const QString& text) { return QFontMetricsF(f).horizontalAdvance(text); }

// A text with a dark shadow below right, so that the darker player colours still read on the plate.
void ShadowedText(QPainter& p, QPointF baseline, const QFont& font, const QString& text, const QColor& ink,
                  double shadow) {
  p.setFont(font);
  p.setPen(QColor(0, 0, 0, 200));
  p.drawText(baseline + QPointF(shadow, shadow), text);
  p.setPen(ink);
  p.drawText(baseline, text);
}

}  // namespace

ResultBox::ResultBox(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  hide();
}

void ResultBox::ShowResult(const GameResult& result, const QRect& area, const std::vector<QString>& records) {
  result_ = result;
  rows_.clear();
  winner_figure_ = -1;
  for (const RankedPlayer& r : result.ranking) {
    ShownRow row;
    row.place = QStringLiteral("%1.").arg(r.place);
    row.score = QString::number(r.score);
    row.figure = r.figure;
    row.out = r.out_after_move >= 0;
    // Knocked out before any move was made is shown as in the first one.
    if (row.out) row.note = QStringLiteral("vyřazen v tahu %1").arg(std::max(1, r.out_after_move));
    if (rows_.size() < records.size()) row.record = records[rows_.size()];
    rows_.push_back(row);
    if (r.seat == result.winner) winner_figure_ = r.figure;
  }
  // A narrow board gets smaller text rather than names cut short.
  double unit = std::max(kMinUnit, std::floor(std::min(area.height(), area.width()) / kUnitsHigh));
  // A strip of the board stays in sight around the box: a click there puts the box away.
  const QSizeF room = QSizeF(area.size()) * kShare;
  QSizeF size = Measure(unit, room.width());
  // Whole pixel sizes of the fonts make the size only roughly proportional: shrink until it fits.
  while ((size.width() > room.width() || size.height() > room.height()) && unit > 1) {
    unit = std::max(1.0, std::floor(unit * 0.92));
    size = Measure(unit, room.width());
  }
  const QSize whole(std::min(area.width(), static_cast<int>(std::ceil(size.width()))),
                    std::min(area.height(), static_cast<int>(std::ceil(size.height()))));
  setGeometry(QRect(area.left() + (area.width() - whole.width()) / 2, area.top() + (area.height() - whole.height()) / 2,
                    whole.width(), whole.height()));
  pressed_ = Command::None;
  show();
  raise();
  update();
}

QSizeF ResultBox::Measure(double unit, double max_width) {
  unit_ = unit;
  heading_font_ = Font(unit * kHeadingSize);
  winner_font_ = Font(unit * kWinnerSize);
  row_font_ = Font(unit);
  note_font_ = Font(unit * kNoteSize, false);
  command_font_ = Font(unit * kCommandSize);

  // The name column takes the longest name up to its limit; the rest is shortened to it.
  double names = kMinName * unit;
  double scores = Width(row_font_, QStringLiteral("000"));
  double notes = 0;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    names = std::max(names, Width(row_font_, QString::fromStdString(result_.ranking[i].name)));
    scores = std::max(scores, Width(row_font_, rows_[i].score));
    notes = std::max({notes, Width(note_font_, rows_[i].note), Width(note_font_, rows_[i].record)});
  }
  const double most = max_width - 2 * kPad * unit;
  const double beside_name = (kPlaceWidth + kFigureWidth + kGap) * unit + scores;
  name_width_ = std::max(unit, std::min({std::max(names, notes), kMaxName * unit, most - beside_name}));
  const double row_width = beside_name + name_width_;

  const QString prefix = QStringLiteral("Vítěz: ");
  QString winner_name;
  for (const RankedPlayer& r : result_.ranking) {
    if (r.seat == result_.winner) winner_name = QString::fromStdString(r.name);
  }
  const double winner_room = most - 2 * kWinnerFigure * unit - kGap * unit;
  const QFontMetricsF winner_metrics(winner_font_);
  winner_text_ = winner_figure_ < 0 ? QString()
                                    : prefix + winner_metrics.elidedText(winner_name, Qt::ElideRight,
                                                                         winner_room - Width(winner_font_, prefix));
  const double winner_width =
      winner_text_.isEmpty() ? 0 : 2 * kWinnerFigure * unit + kGap * unit + Width(winner_font_, winner_text_);

  const QFontMetricsF row_metrics(row_font_);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    rows_[i].name =
        row_metrics.elidedText(QString::fromStdString(result_.ranking[i].name), Qt::ElideRight, name_width_);
  }

  const double commands_width = Width(command_font_, QStringLiteral("Hrát znovu")) +
                                Width(command_font_, QStringLiteral("Nová hra")) + 4 * kGap * unit;
  const double content = std::min(
      most, std::max({row_width, winner_width, Width(heading_font_, heading()) + 2 * kGap * unit, commands_width}));
  const double width = content + 2 * kPad * unit;

  heading_height_ = QFontMetricsF(heading_font_).height() * 1.15;
  winner_height_ = winner_text_.isEmpty() ? 0 : 2 * kWinnerFigure * unit + 0.8 * unit;
  rows_top_ = kPad * unit + heading_height_ + winner_height_ + 0.5 * unit;
  double y = rows_top_;
  for (const ShownRow& row : rows_) y += kRowHeight * unit + row.small_lines() * kNoteHeight * unit;
  y += 0.9 * unit;
  const double command_height = QFontMetricsF(command_font_).height() * 1.2;
  const double play_width = Width(command_font_, QStringLiteral("Hrát znovu")) + kGap * unit;
  const double new_width = Width(command_font_, QStringLiteral("Nová hra")) + kGap * unit;
  const double left = (width - play_width - new_width - 2 * kGap * unit) / 2;
  play_again_rect_ = QRectF(left, y, play_width, command_height);
  new_game_rect_ = QRectF(left + play_width + 2 * kGap * unit, y, new_width, command_height);
  return QSizeF(width, y + command_height + kPad * unit);
}

void ResultBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  art::PrepareFor(p);
  p.setRenderHint(QPainter::TextAntialiasing);
  const double u = unit_;
  const QRectF whole(0, 0, width(), height());
  const double line = OutlineWidth();
  const QPolygonF outer = Outline();
  art::PaintBevelPlate(p, outer, 0.45 * u, kFrame, false, line);
  art::PaintBevelPlate(p, art::Inset(outer, 0.7 * u), 0.25 * u, kFace, true, 0);

  const double shadow = std::max(1.0, u / 10);
  const QFontMetricsF heading_metrics(heading_font_);
  const double heading_top = kPad * u * 0.75;
  ShadowedText(p,
               QPointF((whole.width() - heading_metrics.horizontalAdvance(heading())) / 2,
                       heading_top + heading_metrics.ascent()),
               heading_font_, heading(), kGold, shadow * 1.5);

  if (!winner_text_.isEmpty()) {
    const QFontMetricsF m(winner_font_);
    const double r = kWinnerFigure * u;
    const double block = 2 * r + kGap * u + m.horizontalAdvance(winner_text_);
    const double left = (whole.width() - block) / 2;
    const double middle = kPad * u * 0.75 + heading_height_ + r;
    art::PaintFigure(p, winner_figure_, QPointF(left + r, middle), r * 0.92, art::LineWeight(2 * r), art::Look::Glow);
    const QPointF baseline(left + 2 * r + kGap * u, middle + (m.ascent() - m.descent()) / 2);
    ShadowedText(p, baseline, winner_font_, winner_text_, Qt::white, shadow);
  }

  // A hairline between the winner and the table.
  p.setPen(QPen(QColor(255, 255, 255, 40), std::max(1.0, u / 16)));
  p.drawLine(QPointF(kPad * u, rows_top_ - 0.25 * u), QPointF(whole.width() - kPad * u, rows_top_ - 0.25 * u));

  double top = rows_top_;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    PaintRow(p, i, top);
    top += kRowHeight * u + rows_[i].small_lines() * kNoteHeight * u;
  }
  PaintCommand(p, play_again_rect_, QStringLiteral("Hrát znovu"), pressed_ == Command::PlayAgain);
  PaintCommand(p, new_game_rect_, QStringLiteral("Nová hra"), pressed_ == Command::NewGame);
}

void ResultBox::PaintRow(QPainter& p, std::size_t i, double top) const {
  const ShownRow& row = rows_[i];
  const double u = unit_;
  const double shadow = std::max(1.0, u / 12);
  const QFontMetricsF m(row_font_);
  const double left = kPad * u;
  const double right = width() - kPad * u;
  const double middle = top + kRowHeight * u / 2;
  const double baseline = middle + (m.ascent() - m.descent()) / 2;
  const QColor ink = row.out ? kNoteGrey : PlayerColour(result_.ranking[i].hue);

  ShadowedText(p, QPointF(left + kPlaceWidth * u - m.horizontalAdvance(row.place) - 0.3 * u, baseline), row_font_,
               row.place, Qt::white, shadow);
  const double radius = 0.72 * u;
  art::PaintFigure(p, row.figure, QPointF(left + kPlaceWidth * u + kFigureWidth * u / 2, middle), radius,
                   art::LineWeight(2 * radius), row.out ? art::Look::Grey : art::Look::Normal);
  const double name_left = left + (kPlaceWidth + kFigureWidth) * u;
  ShadowedText(p, QPointF(name_left, baseline), row_font_, row.name, ink, shadow);
  ShadowedText(p, QPointF(right - m.horizontalAdvance(row.score), baseline), row_font_, row.score,
               row.out ? kNoteGrey : Qt::white, shadow);
  // The knock-out first, then the record, each in its own colour.
  const QFontMetricsF n(note_font_);
  double small_top = top + kRowHeight * u - 0.1 * u;
  p.setFont(note_font_);
  for (const auto& [text, colour] : {std::pair{row.note, kNoteGrey}, std::pair{row.record, kRecordInk}}) {
    if (text.isEmpty()) continue;
    p.setPen(colour);
    p.drawText(QPointF(name_left, small_top + n.ascent() * 0.8), text);
    small_top += kNoteHeight * u;
  }
}

void ResultBox::PaintCommand(QPainter& p, const QRectF& box, const QString& text, bool pressed) const {
  // Like the setup window's commands: white, bold, a grey shadow; held down, the text sinks onto it.
  const QFontMetricsF m(command_font_);
  const double offset = std::max(1.0, unit_ / 8);
  const QPointF at(box.left() + (box.width() - m.horizontalAdvance(text)) / 2,
                   box.top() + (box.height() + m.ascent() - m.descent()) / 2);
  p.setFont(command_font_);
  p.setPen(kCommandShadow);
  p.drawText(at + QPointF(offset, offset), text);
  p.setPen(kCommandInk);
  p.drawText(pressed ? at + QPointF(offset / 2, offset / 2) : at, text);
}

ResultBox::Command ResultBox::CommandAt(QPointF at) const {
  if (play_again_rect_.contains(at)) return Command::PlayAgain;
  if (new_game_rect_.contains(at)) return Command::NewGame;
  return Command::None;
}

double ResultBox::OutlineWidth() const { return art::LineWeight(std::min(width(), height()) / 4.0); }

QPolygonF ResultBox::Outline() const {
  const double half = OutlineWidth() / 2;
  return art::Octagon(QRectF(0, 0, width(), height()).adjusted(half, half, -half, -half), 1.6 * unit_);
}

void ResultBox::mousePressEvent(QMouseEvent* e) {
  // The cut corners show the board: a click there is the board's, as anywhere around the box.
  if (!Outline().containsPoint(e->position(), Qt::OddEvenFill)) {
    e->ignore();
    return;
  }
  pressed_ = e->button() == Qt::LeftButton ? CommandAt(e->position()) : Command::None;
  update();
}

void ResultBox::mouseMoveEvent(QMouseEvent* e) {
  setCursor(CommandAt(e->position()) == Command::None ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void ResultBox::mouseReleaseEvent(QMouseEvent* e) {
  // A click is a press and a release on the same command, as on the setup window's.
  const Command released = e->button() == Qt::LeftButton ? CommandAt(e->position()) : Command::None;
  const Command pressed = pressed_;
  pressed_ = Command::None;
  update();
  if (released != pressed) return;
  if (released == Command::PlayAgain) emit playAgain();
  if (released == Command::NewGame) emit newGame();
}

}  // namespace ulmir
