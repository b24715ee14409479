#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "tests/ui/setup_program_dir.h"
#include "ui/platform/image_button.h"
#include "ui/platform/symbol_combo.h"
#include "ui/platform/text_label.h"
#include "ui/setup/frm_start.h"

namespace ulmir {
namespace {

using testing::BoardBytes;
using testing::Click;

class SetupWindow : public testing::ProgramDir {
 protected:
  void Load() {
    w_.showMessage = [this](const QString& text) { messages_.push_back(text); };
    w_.openLink = [this](const QString& link) { links_.push_back(link); };
    w_.FormLoad(Dir());
  }
  void SelectBoard(int line) { w_.Combo1->setCurrentRow(line); }
  std::vector<bool> RowsShown() const {
    std::vector<bool> shown;
    for (QWidget* row : w_.Picture6) shown.push_back(!row->isHidden());
    return shown;
  }

  FrmStart w_;
  std::vector<QString> messages_;
  std::vector<QString> links_;
};

TEST_F(SetupWindow, BoardListLinesInFileNameOrderWithTheirRows) {
  AddBoard("a_dva.ulm", BoardBytes("Dva", "2", 2));
  AddBoard("B_tri.ulm", BoardBytes("T\xF8i", "3", 3));
  AddBoard("c_ctyri.ULM", BoardBytes("\xC8ty\xF8i, s\xE1l", "4", 4));
  AddBoard("d_nula.ulm", BoardBytes("Nula", "", 0));
  AddBoard("e_jedna.ulm", BoardBytes("Jedna", "1", 1));
  AddBoard("f_vadna.ulm", BoardBytes("Vadn\xE1", "2", 3));  // pieces of a third player: refused
  AddBoard("g_dva.ulm", BoardBytes("Zase dva", "2", 2));
  AddBoard("pattern.ulmE", BoardBytes("Vzor", "4", 4));
  Load();

  struct Line {
    const char* text;
    std::vector<bool> rows;
    const char* file;
  } expected[] = {
      {"    / /      Dva", {true, true, false, false}, "a_dva.ulm"},
      {"   / / /     Tři", {true, true, true, false}, "B_tri.ulm"},
      {"  / / / /    Čtyři, sál", {true, true, true, true}, "c_ctyri.ULM"},
      {"      Nula", {true, true, false, false}, "d_nula.ulm"},
      {"      Jedna", {true, true, false, false}, "e_jedna.ulm"},
      {"      f_vadna.ulm", {true, true, false, false}, "f_vadna.ulm"},
      {"    / /      Zase dva", {true, true, false, false}, "g_dva.ulm"},
  };
  ASSERT_EQ(w_.Combo1->count(), static_cast<int>(std::size(expected)));
  EXPECT_EQ(w_.Combo1->currentRow(), 0);
  for (int i = static_cast<int>(std::size(expected)) - 1; i >= 0; --i) {
    const Line& l = expected[i];
    SelectBoard(i);
    EXPECT_EQ(w_.Combo1->item(i)->text().toStdString(), l.text);
    EXPECT_EQ(RowsShown(), l.rows) << l.text;
    EXPECT_EQ(w_.FileName, (dir_ / "Boards" / l.file).string());
  }
}

TEST_F(SetupWindow, Defaults) {
  AddBoard("ctyri.ulm", BoardBytes("Čtyři", "4", 4));
  Load();
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(w_.Combo3[k]->currentIndex(), k + 1);
    EXPECT_EQ(w_.Combo2[k]->currentText(), QStringLiteral("Hráč"));
    EXPECT_EQ(w_.PlrFig[k], k);
  }
  EXPECT_TRUE(w_.Option1->isChecked());
  EXPECT_EQ(w_.PanelState(), 0);
  EXPECT_EQ(w_.size(), QSize(550, 550));
  EXPECT_FALSE(w_.mask().contains(QPoint(3, 3)));
  EXPECT_EQ(w_.Label6[2]->text(), QStringLiteral("Hráč 3 :"));
}

TEST_F(SetupWindow, KindDecidesWhichControlsOfTheRowCanBeUsed) {
  Load();
  struct Case {
    int kind;
    bool name, figure;
  } cases[] = {{0, false, false}, {1, true, true}, {2, false, true}, {3, false, true}, {4, false, true}, {5, false, true}};
  for (const Case& c : cases) {
    w_.Combo3[1]->setCurrentIndex(c.kind);
    EXPECT_EQ(w_.Combo2[1]->isEnabled(), c.name) << c.kind;
    EXPECT_EQ(w_.Command1[1]->isEnabled(), c.figure) << c.kind;
  }
  // The name and figure already chosen stay.
  w_.Combo3[1]->setCurrentIndex(0);
  EXPECT_EQ(w_.Combo2[1]->currentText(), QStringLiteral("Hráč"));
  EXPECT_EQ(w_.PlrFig[1], 1);
}

TEST_F(SetupWindow, ChangingTheBoardKeepsTheHiddenRows) {
  AddBoard("a.ulm", BoardBytes("Čtyři", "4", 4));
  AddBoard("b.ulm", BoardBytes("Dva", "2", 2));
  Load();
  w_.Combo3[3]->setCurrentIndex(5);
  w_.Combo2[3]->setEditText(QStringLiteral("Karel"));
  w_.PlrFig[3] = 5;
  SelectBoard(1);
  EXPECT_TRUE(w_.Picture6[3]->isHidden());
  SelectBoard(0);
  EXPECT_FALSE(w_.Picture6[3]->isHidden());
  EXPECT_EQ(w_.Combo3[3]->currentIndex(), 5);
  EXPECT_EQ(w_.Combo2[3]->currentText(), QStringLiteral("Karel"));
  EXPECT_EQ(w_.PlrFig[3], 5);
}

TEST_F(SetupWindow, NameBoxesOfferTheRememberedNamesAndTheirFigures) {
  SetNames("2-Eva\r\n5-Adam\r\n");
  Load();
  for (QComboBox* box : w_.Combo2) {
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(0), QStringLiteral("Hráč"));
    EXPECT_EQ(box->itemText(1), QStringLiteral("Eva"));
    EXPECT_EQ(box->itemText(2), QStringLiteral("Adam"));
  }
  w_.Combo2[1]->setCurrentIndex(2);
  EXPECT_EQ(w_.PlrFig[1], 5);
  w_.Combo2[0]->setEditText(QStringLiteral("adam"));  // no exact match: the figure stays
  EXPECT_EQ(w_.PlrFig[0], 0);
  w_.Combo2[0]->setEditText(QStringLiteral("Eva"));
  EXPECT_EQ(w_.PlrFig[0], 2);
  w_.Combo2[0]->setEditText(QStringLiteral("Hráč"));
  EXPECT_EQ(w_.PlrFig[0], 0);
}

TEST_F(SetupWindow, MissingNamesFileOffersOnlyTheDefault) {
  Load();
  EXPECT_EQ(w_.Combo2[2]->count(), 1);
  EXPECT_EQ(w_.PlList.Entries, std::vector<std::string>{"X-Hráč"});
}

TEST_F(SetupWindow, NameBoxTakesOnlyCharactersTheNamesFileCanHold) {
  Load();
  QLineEdit* edit = w_.Combo2[0]->lineEdit();
  edit->clear();
  for (const QString& typed : {QStringLiteral("Š"), QStringLiteral("★"), QStringLiteral("á"), QStringLiteral("\t")}) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, typed);
    QCoreApplication::sendEvent(edit, &key);
  }
  EXPECT_EQ(edit->text(), QStringLiteral("Šá"));
}

TEST_F(SetupWindow, PanelPages) {
  AddBoard("a.ulm", BoardBytes("Dva", "2", 2));
  Load();
  auto arrows = [&] { return std::pair(!w_.Label10->isHidden(), !w_.Label5->isHidden()); };
  Click(w_.Label3);
  EXPECT_EQ(w_.PanelState(), 1);
  EXPECT_EQ(arrows(), std::pair(false, true));
  Click(w_.Label5);
  EXPECT_EQ(w_.PanelState(), 2);
  EXPECT_EQ(arrows(), std::pair(true, false));
  w_.Option2->setChecked(true);
  Click(w_.Label8);
  EXPECT_EQ(w_.PanelState(), 0);
  Click(w_.Label3);  // from any state to page 1; the choices stay
  EXPECT_EQ(w_.PanelState(), 1);
  EXPECT_TRUE(w_.Option2->isChecked());
  Click(w_.Label5);
  Click(w_.Label10);
  EXPECT_EQ(w_.PanelState(), 1);
  // The shadows come and go with their labels.
  EXPECT_TRUE(w_.Label10->shadow()->isHidden());
  EXPECT_FALSE(w_.Label5->shadow()->isHidden());
}

TEST_F(SetupWindow, MainPageHooks) {
  Load();
  int music = 0, editor = 0, ended = 0;
  w_.toggleMusic = [&] { ++music; };
  w_.openEditor = [&] { ++editor; };
  w_.endProgram = [&] { ++ended; };
  Click(w_.Label16);
  Click(w_.Label13);
  Click(w_.Label11);
  Click(w_.Label12);
  EXPECT_EQ(music, 1);
  EXPECT_EQ(editor, 1);
  EXPECT_EQ(links_, (std::vector<QString>{"mailto:ulmir@example.org", "https://ulmir.example.org/ulmir"}));
  EXPECT_EQ(ended, 0);
  // The close button shows its pressed picture while held, and ends the program on release.
  const QPointF at(13, 13);
  QMouseEvent press(QEvent::MouseButtonPress, at, w_.Image5->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(w_.Image5, &press);
  EXPECT_TRUE(w_.Image5->isDown());
  EXPECT_EQ(ended, 0);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w_.Image5->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(w_.Image5, &release);
  EXPECT_FALSE(w_.Image5->isDown());
  EXPECT_EQ(ended, 1);
}

TEST_F(SetupWindow, FigureButtonOpensTheChooserForItsRow) {
  Load();
  QString caption;
  QTimer::singleShot(0, [&] {
    if (QWidget* chooser = QApplication::activeModalWidget()) {
      caption = chooser->windowTitle();
      chooser->close();
    }
  });
  w_.show();
  w_.Command1[1]->click();
  EXPECT_EQ(caption, QStringLiteral("Vyber figurku pro hráče 2"));
  EXPECT_EQ(w_.PlrFig[1], 1);
}

TEST_F(SetupWindow, StartingOnABoardTheReaderRefusesSaysWhy) {
  AddBoard("vadna.ulm", BoardBytes("Vadn\xE1", "2", 3));
  Load();
  int starts = 0;
  w_.startGame = [&](const SetupChoices&) {
    ++starts;
    return std::string();
  };
  w_.show();
  w_.Label9_Click();
  EXPECT_EQ(starts, 0);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].startsWith(QStringLiteral("Deska 'vadna.ulm' je poškozená"))) << messages_[0].toStdString();
  EXPECT_TRUE(w_.isVisible());
}

TEST_F(SetupWindow, EmptyBoardFolderLeavesNothingToStart) {
  Load();
  int starts = 0;
  w_.startGame = [&](const SetupChoices&) {
    ++starts;
    return std::string();
  };
  EXPECT_EQ(w_.Combo1->count(), 0);
  EXPECT_EQ(w_.FileName, "");
  EXPECT_FALSE(w_.Label9->isEnabled());
  w_.Label9_Click();
  EXPECT_EQ(starts, 0);
  EXPECT_TRUE(messages_.empty());
}

}  // namespace
}  // namespace ulmir
