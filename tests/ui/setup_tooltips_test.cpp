// The setup window names what its symbols and options stand for in tooltips.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QRadioButton>
#include <QToolTip>

#include "tests/ui/setup_program_dir.h"
#include "ui/platform/symbol_combo.h"
#include "ui/platform/text_label.h"
#include "ui/setup/setup_window.h"

namespace ulmir {
namespace {

// The fixture loads one four-slot board so that the window fills its kind boxes.
class SetupTooltips : public testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    AddBoard("ctyri.ulm", testing::BoardBytes("Čtyři", "4", 4));
    w_.Load(Dir());
  }
  SetupWindow w_;
};

// Listed in kind order: index k of every kind box carries kKindNames[k], so kind constants such as
// kAdvanced and kNobody serve as row indexes below.
const QString kKindNames[] = {QStringLiteral("Nikdo"),          QStringLiteral("Člověk"),
                              QStringLiteral("PC Začátečník"),  QStringLiteral("PC Pokročilý"),
                              QStringLiteral("PC Profesionál"), QStringLiteral("PC Génius"),
                              QStringLiteral("PC Mistr"),       QStringLiteral("Hráč po síti")};

TEST_F(SetupTooltips, EveryKindIsNamedInTheListAndOnTheClosedBoxWhileChosen) {
  for (SymbolCombo* box : w_.kind_boxes()) {
    // Each box must hold exactly the eight kinds of the table, no more and no fewer.
    ASSERT_EQ(box->count(), static_cast<int>(std::size(kKindNames)));
    for (int kind = 0; kind < box->count(); ++kind) {
      EXPECT_EQ(box->itemData(kind, Qt::ToolTipRole).toString(), kKindNames[kind]);
      box->setCurrentIndex(kind);
      // The closed box's own tooltip follows the chosen entry, checked right after each change.
      EXPECT_EQ(box->toolTip(), kKindNames[kind]);
    }
  }
  // The defaults are named from the start, also the first entry that was chosen as it was added.
  SymbolCombo fresh(nullptr, 26, 2);
  fresh.AddSymbol(Symbol::Cross, kKindNames[0]);
  // The first symbol added to an empty box becomes current at once, so its name must be the
  // tooltip without any later index change; clearing the box empties the tooltip again.
  EXPECT_EQ(fresh.toolTip(), kKindNames[0]);
  fresh.ClearSymbols();
  EXPECT_EQ(fresh.toolTip(), QString());
}

TEST_F(SetupTooltips, TheOpenListShowsTheNameOfTheLineUnderThePointer) {
  w_.show();
  emit w_.new_game_command()->clicked();
  emit w_.next_page_arrow()->clicked();
  SymbolCombo* box = w_.kind_boxes()[1];
  box->showPopup();
  QAbstractItemView* list = box->view();
  ASSERT_TRUE(list->isVisible());
  for (int kind : {kAdvanced, kNobody}) {
    const QPoint at = list->visualRect(list->model()->index(kind, 0)).center();
    // A tooltip help event at the centre of the entry's rectangle, sent to the list's viewport
    // with the viewport point mapped to screen coordinates.
    QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(list->viewport(), &help);
    EXPECT_TRUE(QToolTip::isVisible()) << kind;
    EXPECT_EQ(QToolTip::text(), kKindNames[kind]);
  }
  // Tooltip and popup are closed because every test of the program runs in the same QApplication.
  QToolTip::hideText();
  box->hidePopup();
}

TEST_F(SetupTooltips, GameTypesSayWhichCellsTouchInLinesNarrowerThanTheWindow) {
  struct Case {
    QRadioButton* option;
    QString tip;
  } cases[] = {
      {w_.ulmir_option(), QStringLiteral("Deska z velkých osmibokých a malých čtvercových polí.\n"
                                         "Osmiboké pole sousedí s osmi poli, čtvercové se čtyřmi.")},
      {w_.dessavar_option(), QStringLiteral("Deska ze stejných polí.\nKaždé pole sousedí s osmi poli.")},
  };
  // Each line is measured in the tooltip's own font and must stay narrower than the setup window,
  // which is why the texts are split with line breaks.
  const QFontMetrics tip_font(QToolTip::font());
  for (const Case& c : cases) {
    EXPECT_EQ(c.option->toolTip(), c.tip);
    for (const QString& line : c.tip.split(QLatin1Char('\n'))) {
      EXPECT_LT(tip_font.horizontalAdvance(line), w_.width()) << line.toStdString();
    }
  }
}

}  // namespace
}  // namespace ulmir
