// The rules window on its own: turning the pages, putting it away, keys it does not know, and that
// every page fits the window, which fits a 1024 x 600 screen.
#include "ui/rules/rules_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "tests/ui/setup_program_dir.h"
#include "ui/platform/image_button.h"
#include "ui/platform/text_label.h"
#include "ui/rules/rule_page_view.h"
#include "ui/rules/rule_pages.h"

namespace ulmir {
namespace {

using testing::Click;

// Sends the key straight to the window, which therefore needs neither to be shown nor to have
// focus.
void Key(QWidget& w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QCoreApplication::sendEvent(&w, &press);
}

TEST(RulesWindow, EveryPageFitsTheWindowAndTheWindowASmallScreen) {
  RulesWindow w;
  EXPECT_LE(w.width(), 1024);
  EXPECT_LE(w.height(), 600);
  ASSERT_GE(w.page_count(), 6);
  for (int page = 0; page < w.page_count(); ++page) {
    w.ShowPage(page);
    const RulePageView& view = *w.page_view();
    // Content must end within the view's height, so nothing on any page falls off the bottom.
    EXPECT_LE(view.ContentBottom(), view.height()) << "page " << page + 1;
    EXPECT_GT(view.ContentBottom(), view.height() / 3.0) << "page " << page + 1 << " is nearly empty";
    for (const QRectF& r : view.PictureRects()) {
      // Each picture's rectangle must lie wholly inside the view, in the view's own coordinates.
      EXPECT_TRUE(QRectF(view.rect()).contains(r)) << "page " << page + 1;
      EXPECT_GE(r.width(), 120) << "a board too small to read";
    }
  }
}

TEST(RulesWindow, TheArrowsTheNamesAndTheKeysTurnThePages) {
  RulesWindow w;
  w.show();
  const int last = w.page_count() - 1;
  EXPECT_EQ(w.page(), 0);
  EXPECT_FALSE(w.previous_arrow()->isVisible()) << "nothing before the first page";
  Click(w.next_arrow());
  EXPECT_EQ(w.page(), 1);
  EXPECT_TRUE(w.previous_arrow()->isVisible());
  // A page tab jumps straight to its page; here it is the last tab.
  Click(w.page_tabs()[static_cast<std::size_t>(last)]);
  EXPECT_EQ(w.page(), last);
  EXPECT_FALSE(w.next_arrow()->isVisible()) << "nothing after the last page";
  Click(w.previous_arrow());
  EXPECT_EQ(w.page(), last - 1);

  // Each case starts from a page set directly. Left on the first page and Right on the last leave
  // the page as it is, while End and Home jump to the ends.
  const struct {
    int key;
    int from;
    int to;
  } keys[] = {
      {Qt::Key_Right, 0, 1}, {Qt::Key_PageDown, 2, 3},    {Qt::Key_Left, 3, 2},   {Qt::Key_PageUp, 1, 0},
      {Qt::Key_Left, 0, 0},  {Qt::Key_Right, last, last}, {Qt::Key_End, 1, last}, {Qt::Key_Home, last, 0},
  };
  for (const auto& k : keys) {
    w.ShowPage(k.from);
    Key(w, k.key);
    EXPECT_EQ(w.page(), k.to) << "key " << k.key << " on page " << k.from;
  }
}

TEST(RulesWindow, EscapeAndTheCloseButtonPutItAwayAndOtherKeysDoNothing) {
  RulesWindow w;
  w.show();
  w.ShowPage(2);
  // Each key is sent alone and with Ctrl; none may hide the window or turn the page.
  for (int key : {Qt::Key_A, Qt::Key_H, Qt::Key_P, Qt::Key_Space, Qt::Key_Return, Qt::Key_F1, Qt::Key_F4, Qt::Key_Plus,
                  Qt::Key_Z}) {
    Key(w, key);
    Key(w, key, Qt::ControlModifier);
  }
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.page(), 2);
  Key(w, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  // Shown again after Escape, the window still holds page 2, and the close button then hides it
  // the same way.
  w.show();
  Click(w.close_button());
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.page(), 2) << "it opens again where it was left";
}

}  // namespace
}  // namespace ulmir
