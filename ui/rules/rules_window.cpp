/*
 * Builds and runs the rules window, a frameless top-level widget shaped by the octagon that
 * Outline returns. The constructor places the close button, one clickable label per rule page
 * across a row, the page view and two arrow labels, then opens page 0. Tabs, arrows and keys all
 * turn pages only through ShowPage, which clamps the index, fills the view, recolours the tabs,
 * shows or hides the arrows and repaints the page counter. ShowOver ties the window to its owner
 * before it is mapped and centres it on the owner's screen. hideEvent hands activation back to
 * that owner.
 */
#include "ui/rules/rules_window.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "assets/paint_kit.h"
#include "assets/pictures.h"
#include "ui/platform/fonts.h"
#include "ui/platform/image_button.h"
#include "ui/platform/text_label.h"
#include "ui/rules/rule_page_view.h"
#include "ui/rules/rule_pages.h"

namespace ulmir {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 540;
// The plate's proportions, as the result box draws its own at a unit of this size.
constexpr double kUnit = 20;
const QColor kFrame(84, 88, 97);
const QColor kFace(30, 32, 38);
const QColor kGold(244, 178, 34);
const QColor kShadow(40, 40, 40);
const QColor kPageNumber(150, 153, 160);

const QRect kTitle(0, 18, kWidth, 40);
constexpr int kTabsTop = 62;
constexpr int kTabsHeight = 22;
constexpr double kRuleY = 92.5;  // the hairline under the page names
const QRect kPageArea(46, 104, kWidth - 92, 370);
constexpr int kArrowsTop = 474;

}  // namespace

// Qt::Window makes this a top-level window even when it has a parent, and the painted plate takes
// the place of a system frame.
RulesWindow::RulesWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setWindowTitle(QStringLiteral("Pravidla"));
  setFixedSize(kWidth, kHeight);
  setFont(UiFont(8.25));
  // Only the plate is the window: the cut corners show what lies behind.
  setMask(QRegion(Outline().toPolygon()));

  close_ = new ImageButton(this, QRect(kWidth - 27 - 44, 24, 27, 27), Pic::SetupClose, 0, 1);
  connect(close_, &ImageButton::clicked, this, &QWidget::hide);

  // The page names share the row, evenly spaced between their texts.
  const std::vector<RulePage>& pages = RulePages();
  const QFontMetricsF metrics(UiFont(9.75));
  double texts = 0;
  // Each tab's width is its text width rounded up plus 4 pixels, the same formula used at
  // placement below, so the widths and gaps add up to exactly the row.
  for (const RulePage& page : pages) texts += std::ceil(metrics.horizontalAdvance(page.tab)) + 4;
  const double row = kPageArea.width() + 20;
  // With n tabs there are n - 1 gaps, so the first tab starts at the row's left end and the last
  // one ends at its right end. For example, a 648-pixel row with tabs totalling 300 pixels over
  // three pages gives gaps of 174.
  const double gap = (row - texts) / static_cast<double>(pages.size() - 1);
  double left = kPageArea.left() - 10;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const int w = static_cast<int>(std::ceil(metrics.horizontalAdvance(pages[i].tab))) + 4;
    // Only the running double position is rounded, so rounding errors do not build up from tab to
    // tab.
    auto* tab = new TextLabel(this, QRect(static_cast<int>(std::lround(left)), kTabsTop, w, kTabsHeight), pages[i].tab);
    tab->setFont(UiFont(9.75));
    tab->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    tab->SetClickable(true);
    tab->AddShadow(kShadow, 1);
    // i is captured by value, so each tab opens its own page.
    connect(tab, &TextLabel::clicked, this, [this, i] { ShowPage(static_cast<int>(i)); });
    tabs_.push_back(tab);
    left += w + gap;
  }

  view_ = new RulePageView(this);
  view_->setGeometry(kPageArea);

  previous_ = new TextLabel(this, QRect(44, kArrowsTop, 45, 53));
  next_ = new TextLabel(this, QRect(kWidth - 44 - 45, kArrowsTop, 45, 53));
  previous_->SetSymbol(Symbol::ArrowLeft, 38);
  next_->SetSymbol(Symbol::ArrowRight, 38);
  for (TextLabel* arrow : {previous_, next_}) {
    arrow->SetClickable(true);
    arrow->AddShadow(kShadow, 2);
  }
  // page_ is read at click time, and an index past either end is clamped by ShowPage.
  connect(previous_, &TextLabel::clicked, this, [this] { ShowPage(page_ - 1); });
  connect(next_, &TextLabel::clicked, this, [this] { ShowPage(page_ + 1); });
  // Besides filling the view, this sets the first tab's colour and hides the left arrow.
  ShowPage(0);
}

int RulesWindow::page_count() const { return static_cast<int>(RulePages().size()); }

void RulesWindow::ShowPage(int page) {
  // Clamping needs at least one page. Pressing Right on the last of five pages asks for page 5,
  // which becomes 4, so the window stays put.
  page_ = std::clamp(page, 0, page_count() - 1);
  view_->SetPage(RulePages()[static_cast<std::size_t>(page_)]);
  for (std::size_t i = 0; i < tabs_.size(); ++i) tabs_[i]->SetInk(static_cast<int>(i) == page_ ? kGold : Qt::white);
  previous_->setVisible(page_ > 0);
  next_->setVisible(page_ < page_count() - 1);
  // The "n / m" counter is painted by this widget, not by a child, so it must be repainted here.
  update();
}

void RulesWindow::ShowOver(QWidget* owner) {
  // Asking again for the same owner only brings the open window to the front.
  if (isVisible() && owner == owner_) {
    raise();
    activateWindow();
    return;
  }
  // The window system learns whose window this is when it is mapped: to stand over another
  // window it is taken down first.
  if (isVisible()) hide();
  owner_ = owner;
  // winId forces a native window, so windowHandle below is not null before the first show.
  winId();
  if (QWindow* w = windowHandle()) w->setTransientParent(owner != nullptr ? owner->windowHandle() : nullptr);
  const QScreen* screen = owner != nullptr && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    // In the middle of the screen, but never with its top beyond the screen's.
    const QRect area = screen->availableGeometry();
    // On a 1024 x 600 screen at the origin this gives (152, 30). On a screen 500 pixels high, y
    // would be -20, which is clamped to the top at 0.
    move(std::max(area.left(), area.center().x() - width() / 2),
         std::max(area.top(), area.center().y() - height() / 2));
  }
  show();
  raise();
  activateWindow();
}

// The half-pixel inset puts one-pixel edges on pixel centres. The second measure is 1.6 units, 32
// pixels.
QPolygonF RulesWindow::Outline() const { return art::Octagon(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), 1.6 * kUnit); }

void RulesWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Whatever the plates leave uncovered inside the mask stays black.
  p.fillRect(rect(), Qt::black);
  art::PrepareFor(p);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QPolygonF outer = Outline();
  art::PaintBevelPlate(p, outer, 0.45 * kUnit, kFrame, false, art::LineWeight(kHeight / 4.0));
  // The face plate sits 0.7 units, 14 pixels, inside the frame plate.
  art::PaintBevelPlate(p, art::Inset(outer, 0.7 * kUnit), 0.25 * kUnit, kFace, true, 0);

  const QFont title = UiFont(20.25);
  p.setFont(title);
  p.setPen(QColor(0, 0, 0, 200));
  // The translucent shadow is drawn first, 2 pixels down and to the right, so the gold title lies
  // over it.
  p.drawText(kTitle.translated(2, 2), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Pravidla"));
  p.setPen(kGold);
  p.drawText(kTitle, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Pravidla"));

  p.setPen(QPen(QColor(255, 255, 255, 40), 1));
  // QRect::right() is left + width - 1, so adding 1 makes the line span the full 628 pixels.
  p.drawLine(QPointF(kPageArea.left(), kRuleY), QPointF(kPageArea.right() + 1, kRuleY));

  p.setFont(UiFont(9));
  p.setPen(kPageNumber);
  // The counter is shown from 1: page_ 0 of five pages reads "1 / 5".
  p.drawText(QRect(0, kArrowsTop + 18, kWidth, 20), Qt::AlignHCenter | Qt::AlignTop,
             QStringLiteral("%1 / %2").arg(page_ + 1).arg(page_count()));
}

void RulesWindow::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape:
      hide();
      break;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
      ShowPage(page_ - 1);
      break;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
      ShowPage(page_ + 1);
      break;
    case Qt::Key_Home:
      ShowPage(0);
      break;
    case Qt::Key_End:
      ShowPage(page_count() - 1);
      break;
    default:
      break;
  }
  // Every key stops here: none reaches the game behind.
  e->accept();
}

void RulesWindow::hideEvent(QHideEvent* e) {
  // The keys go back to the window the player came from.
  if (owner_ && owner_->isVisible()) owner_->activateWindow();
  // The base handler still runs after focus has been handed back.
  QWidget::hideEvent(e);
}

}  // namespace ulmir
