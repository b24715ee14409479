// The "Figurka" buttons, the message boxes and the tooltips are dark like the rest of the
// program, not light like the system's theme.
#include "ui/platform/dark_look.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <functional>

#include "editor/questions.h"
#include "tests/ui/setup_program_dir.h"
#include "ui/platform/message_box.h"
#include "ui/platform/symbol_combo.h"
#include "ui/setup/setup_window.h"

namespace ulmir {
namespace {

// The average grey level of what `w` shows, 0 black .. 255 white.
double Lightness(QWidget& w) {
  // The widget is grabbed as painted and converted to RGB32 so qGray reads every pixel alike; the
  // result is the mean over all pixels.
  const QImage img = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) sum += qGray(img.pixel(x, y));
  }
  return sum / (static_cast<double>(img.width()) * img.height());
}

// Its text white on dark grey.
void ExpectDarkPalette(const QWidget& w, QPalette::ColorRole ground, QPalette::ColorRole text, const char* what) {
  // Only the active colour group is checked: ground kListGround, text white.
  EXPECT_EQ(w.palette().color(QPalette::Active, ground), kListGround) << what;
  EXPECT_EQ(w.palette().color(QPalette::Active, text), QColor(Qt::white)) << what;
}

class DarkLook : public testing::ProgramFolderTest {};

TEST_F(DarkLook, FigureButtons) {
  SetupWindow w;
  w.Load(Dir());
  w.show();
  // Seat 1 is set to nobody first, so its row's button is checked in that state too.
  w.kind_boxes()[1]->setCurrentIndex(kNobody);
  for (QPushButton* button : w.figure_buttons()) {
    ExpectDarkPalette(*button, QPalette::Button, QPalette::ButtonText, "button");
    // Greyed or not, the button stays dark.
    EXPECT_LT(Lightness(*button), 128) << button->isEnabled();
  }
}

TEST_F(DarkLook, MessageBoxes) {
  struct Case {
    const char* what;
    std::function<void()> open;
  } cases[] = {
      {"message", [] { ShowMessage(nullptr, QStringLiteral("Dva hráči nemohou mít stejnou figurku.")); }},
      {"question", [] { AskYesNo(nullptr, QStringLiteral("Rozehraná hra se tím ztratí. Začít novou hru?")); }},
      {"editor's question",
       [] { AskYesNoCancel(nullptr, QStringLiteral("Editor desek"), QStringLiteral("Uložit změny?")); }},
      {"editor's warning",
       [] { AskYesNo(nullptr, QStringLiteral("Uložit jako"), QStringLiteral("Soubor už existuje. Nahradit?")); }},
  };
  for (const Case& c : cases) {
    bool seen = false;
    // The boxes are modal and do not return until closed, so the checks are queued on a zero-delay
    // timer that fires inside the box's own event loop.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr) << c.what;
      seen = true;
      ExpectDarkPalette(*box, QPalette::Window, QPalette::WindowText, c.what);
      // The box must stay below 100 and each of its buttons below 128, mid-grey.
      EXPECT_LT(Lightness(*box), 100) << c.what;
      for (QAbstractButton* button : box->buttons()) {
        ExpectDarkPalette(*button, QPalette::Button, QPalette::ButtonText, c.what);
        EXPECT_LT(Lightness(*button), 128) << c.what;
      }
      // Rejecting closes the box so open() returns and the next case can start.
      box->reject();
    });
    c.open();
    // If no message box was active, the lambda returned at its assertion before setting seen.
    EXPECT_TRUE(seen) << c.what;
  }
}

TEST_F(DarkLook, ToolTips) {
  // The dark tooltip look is set up before the tip is shown.
  UseDarkToolTips();
  QWidget w;
  w.resize(100, 100);
  w.show();
  QToolTip::showText(w.mapToGlobal(QPoint(50, 50)), QStringLiteral("PC Génius"), &w);
  ASSERT_TRUE(QToolTip::isVisible());
  QWidget* tip = nullptr;
  // The tip is a top-level widget of Qt's internal QTipLabel class, found by class name.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->inherits("QTipLabel") && top->isVisible()) tip = top;
  }
  ASSERT_NE(tip, nullptr);
  ExpectDarkPalette(*tip, QPalette::ToolTipBase, QPalette::ToolTipText, "tooltip");
  EXPECT_LT(Lightness(*tip), 110);
  // Hiding the tip keeps it from showing during later tests.
  QToolTip::hideText();
}

}  // namespace
}  // namespace ulmir
