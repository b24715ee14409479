/*
 * Lays out a rule page from the top down: wrapped paragraphs at full width, then its boards in one
 * centred row with captions, and a table starting where the paragraphs end. Painting and measuring
 * share the same layout helpers, so ContentBottom reports what paintEvent draws. The page is held
 * by pointer and must outlive the view. Rendered boards are cached per device pixel ratio.
 */
#include "ui/rules/rule_page_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/platform/fonts.h"

namespace ulmir {
namespace {

const QColor kText(226, 226, 226);
const QColor kGold(244, 178, 34);
const QColor kSymbolGround(30, 32, 38);

constexpr double kParagraphGap = 7;
constexpr double kPictureGap = 24;
constexpr double kCaptionGap = 6;
constexpr int kMostCell = 40;
constexpr double kRowGap = 5;
constexpr double kSymbolSide = 24;

QFont BodyFont() { return UiFont(9.75, false); }
QFont CaptionFont() { return UiFont(9); }
QFont TableFont() { return UiFont(9.75); }

// Paragraph text wraps at word boundaries within the width.
constexpr int kWrap = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

// The 10000-pixel height only bounds the measuring rectangle, so the result depends on the width
// and the wrapping alone.
double WrappedHeight(const QFont& font, double width, const QString& text) {
  return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 10000), kWrap, text).height();
}

}  // namespace

RulePageView::RulePageView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

// Only the address is kept. Zeroing the cached ratio forces Pictures to render the new boards even
// when their count matches the old page's.
void RulePageView::SetPage(const RulePage& page) {
  page_ = &page;
  pictures_.clear();
  pictures_dpr_ = 0;
  update();
}

QRectF RulePageView::CaptionRect(const QRectF& picture) const {
  // Under its picture and a little wider, but within the page.
  const double left = std::max(0.0, picture.left() - kPictureGap / 2);
  const double right = std::min(static_cast<double>(width()), picture.right() + kPictureGap / 2);
  return QRectF(left, picture.bottom() + kCaptionGap, right - left, 3 * QFontMetricsF(CaptionFont()).height());
}

// Each paragraph adds the gap after it, the last one included, matching how paintEvent advances
// `top`.
double RulePageView::ParagraphsHeight() const {
  double h = 0;
  for (const QString& text : page_->paragraphs) h += WrappedHeight(BodyFont(), width(), text) + kParagraphGap;
  return h;
}

// Each diagram needs at least one row, since front() is read. Picture widths and frames add up,
// heights take the tallest, and the tighter fit is capped at kMostCell and floored to a multiple
// of five: across 37.3 and down 52 give 37.3, then 37.3 / 5 = 7.46 floored to 7, a side of 35.
int RulePageView::CellSide() const {
  const auto& pics = page_->pictures;
  if (pics.empty()) return 0;
  double columns = 0;
  double rows = 0;
  for (const RuleIllustration& r : pics) {
    columns += static_cast<double>(r.diagram.rows.front().size()) + 2 * kBoardMargin;
    rows = std::max(rows, static_cast<double>(r.diagram.rows.size()) + 2 * kBoardMargin);
  }
  // Three pictures leave two gaps, 48 pixels, to take out of the width.
  const double across = (width() - kPictureGap * static_cast<double>(pics.size() - 1)) / columns;
  const double caption = 2.6 * QFontMetricsF(CaptionFont()).height();
  const double down = (height() - ParagraphsHeight() - kCaptionGap - caption) / rows;
  // Multiples of five keep the frame a whole number of pixels, as in the game.
  const int side = static_cast<int>(std::floor(std::min({across, down, double{kMostCell}}) / 5)) * 5;
  return std::max(5, side);
}

std::vector<QRectF> RulePageView::PictureRects() const {
  std::vector<QRectF> rects;
  if (page_ == nullptr || page_->pictures.empty()) return rects;
  const int side = CellSide();
  double total = kPictureGap * static_cast<double>(page_->pictures.size() - 1);
  // Sizes come from the same CellSide and DiagramSize as Pictures, so each rectangle fits its
  // image's logical size.
  for (const RuleIllustration& r : page_->pictures) total += DiagramSize(r.diagram, QSize(side, side)).width();
  double left = std::round((width() - total) / 2);
  const double top = std::round(ParagraphsHeight() + kCaptionGap);
  for (const RuleIllustration& r : page_->pictures) {
    const QSize size = DiagramSize(r.diagram, QSize(side, side));
    rects.emplace_back(left, top, size.width(), size.height());
    left += size.width() + kPictureGap;
  }
  return rects;
}

// Renders afresh when the ratio or the count of pictures differs from the cache. A rebuild
// invalidates references handed out before it.
const std::vector<QImage>& RulePageView::Pictures(qreal dpr) const {
  if (page_ != nullptr && (pictures_dpr_ != dpr || pictures_.size() != page_->pictures.size())) {
    pictures_.clear();
    const int side = CellSide();
    for (const RuleIllustration& r : page_->pictures) pictures_.push_back(RenderDiagram(r.diagram, {side, side}, dpr));
    pictures_dpr_ = dpr;
  }
  return pictures_;
}

void RulePageView::paintEvent(QPaintEvent*) {
  if (page_ == nullptr) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  double top = 0;
  p.setFont(BodyFont());
  p.setPen(kText);
  for (const QString& text : page_->paragraphs) {
    const double h = WrappedHeight(BodyFont(), width(), text);
    // Drawn two pixels taller than measured, while `top` still advances by the measured height
    // plus the gap, as ParagraphsHeight counts.
    p.drawText(QRectF(0, top, width(), h + 2), kWrap, text);
    top += h + kParagraphGap;
  }

  const std::vector<QImage>& pictures = Pictures(p.device()->devicePixelRatioF());
  const std::vector<QRectF> rects = PictureRects();
  p.setFont(CaptionFont());
  for (std::size_t i = 0; i < rects.size() && i < pictures.size(); ++i) {
    p.drawImage(rects[i].topLeft(), pictures[i]);
    const QRectF caption = CaptionRect(rects[i]);
    p.setPen(Qt::white);
    p.drawText(caption, Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop, page_->pictures[i].caption);
  }

  if (!page_->table.empty()) LayOutTable(&p, top);
}

// A table's end replaces the bottom found from paragraphs and captions. Captions count at their
// wrapped height, not the three lines CaptionRect allows.
double RulePageView::ContentBottom() const {
  if (page_ == nullptr) return 0;
  double bottom = ParagraphsHeight();
  const std::vector<QRectF> rects = PictureRects();
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const QRectF box = CaptionRect(rects[i]);
    bottom = std::max(bottom, box.top() + WrappedHeight(CaptionFont(), box.width(), page_->pictures[i].caption));
  }
  if (!page_->table.empty()) bottom = LayOutTable(nullptr, ParagraphsHeight());
  return bottom;
}

// With a null painter nothing is drawn but `top` advances the same way, which is how ContentBottom
// measures.
double RulePageView::LayOutTable(QPainter* p, double top) const {
  const QFont bold = TableFont();
  const QFont body = BodyFont();
  const QFontMetricsF bold_metrics(bold);
  const bool symbols =
      std::any_of(page_->table.begin(), page_->table.end(), [](const RuleTableRow& r) { return r.symbol.has_value(); });
  // A symbol column 34 pixels wide appears only if some row has a symbol; otherwise rows start at
  // the left edge.
  const double symbol_column = symbols ? kSymbolSide + 10 : 0;
  // The left column takes its longest entry; headings of groups stand alone and do not count.
  double left_column = 0;
  for (const RuleTableRow& r : page_->table) {
    if (!r.right.isEmpty()) left_column = std::max(left_column, bold_metrics.horizontalAdvance(r.left));
  }
  left_column += 14;
  const double right_left = symbol_column + left_column;
  const double right_width = width() - right_left;

  for (const RuleTableRow& r : page_->table) {
    if (r.right.isEmpty()) {
      // A group's heading, with a little room above it.
      if (top > 0) top += kRowGap;
      if (p != nullptr) {
        p->setFont(bold);
        p->setPen(kGold);
        p->drawText(QPointF(0, top + bold_metrics.ascent()), r.left);
      }
      top += bold_metrics.height() + kRowGap;
      continue;
    }
    const double text_height = WrappedHeight(body, right_width, r.right);
    const double row_height = std::max({text_height, bold_metrics.height(), symbols ? kSymbolSide : 0.0});
    // The left entry and the first line of the right one share a baseline, in the middle of a symbol.
    const double first_line = symbols ? (kSymbolSide - bold_metrics.height()) / 2 : 0;
    if (p != nullptr) {
      if (r.symbol) PaintSymbol(*p, *r.symbol, QRectF(0, top, kSymbolSide, kSymbolSide), Qt::white, kSymbolGround);
      p->setFont(bold);
      p->setPen(Qt::white);
      p->drawText(QPointF(symbol_column, top + first_line + bold_metrics.ascent()), r.left);
      p->setFont(body);
      p->setPen(kText);
      p->drawText(QRectF(right_left, top + first_line, right_width, text_height + 2), kWrap, r.right);
    }
    // Takes the larger of the row height and the shifted right text, so a long wrapped entry
    // pushes the next row down.
    top += std::max(row_height, first_line + text_height) + kRowGap;
  }
  // The last row's trailing gap is taken back, so the result is where the table's last line ends.
  return top - kRowGap;
}

}  // namespace ulmir
