/*
 * Tests the setup window against a temporary program folder. Each test fills the folder with
 * boards, and sometimes with the names or games file, then loads the window, acts on its widgets
 * as a player would, and checks what they show. The fixture turns the window's message and link
 * hooks into plain vectors, so a test can check what would have been reported or opened. The
 * window is shown only where a test needs a visible or modal window.
 */
#include "ui/setup/setup_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "core/game_records.h"
#include "tests/ui/setup_program_dir.h"
#include "ui/platform/image_button.h"
#include "ui/platform/symbol_combo.h"
#include "ui/platform/text_label.h"

namespace ulmir {
namespace {

using testing::BoardBytes;
using testing::Click;

class SetupWindowTest : public testing::ProgramFolderTest {
 protected:
  // The hooks are set before Load, so anything the window reports or opens from loading on is
  // recorded in messages_ and links_.
  void Load() {
    w_.show_message = [this](const QString& text) { messages_.push_back(text); };
    w_.open_link = [this](const QString& link) { links_.push_back(link); };
    w_.Load(Dir());
  }
  // Changing the current row goes through the same path as a player's click. The window then
  // updates board_path and the shown player rows.
  void SelectBoard(int line) { w_.board_list()->setCurrentRow(line); }
  // One flag per player row, true where the row is not hidden. isHidden is used rather than
  // isVisible because w_ is mostly never shown, and isVisible would then be false for every row.
  std::vector<bool> RowsShown() const {
    std::vector<bool> shown;
    for (QWidget* row : w_.player_rows()) shown.push_back(!row->isHidden());
    return shown;
  }

  // A fresh window for each test, since gtest builds the fixture anew per test.
  SetupWindow w_;
  std::vector<QString> messages_;
  std::vector<QString> links_;
};

// Only names ending in .ulm are listed, whatever the case: "c_ctyri.ULM" is in and "pattern.ulmE"
// is out, so 7 of 8 files. The order ignores case, which puts "B_tri" between "a_dva" and
// "c_ctyri". Boards with 2 to 4 players get one "/ " marker per player before the title. Boards
// with 0 or 1 players, and the refused board (shown by its file name), get none and still show two
// rows.
TEST_F(SetupWindowTest, BoardListLinesInFileNameOrderWithTheirRows) {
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
  ASSERT_EQ(w_.board_list()->count(), static_cast<int>(std::size(expected)));
  EXPECT_EQ(w_.board_list()->currentRow(), 0);
  // Going from the last line to the first makes every SelectBoard a real change of row. The list
  // starts on row 0, so selecting 0 first would change nothing.
  for (int i = static_cast<int>(std::size(expected)) - 1; i >= 0; --i) {
    const Line& l = expected[i];
    SelectBoard(i);
    EXPECT_EQ(w_.board_list()->item(i)->text().toStdString(), l.text);
    EXPECT_EQ(RowsShown(), l.rows) << l.text;
    // board_path is the full path of the file under the folder's Boards directory, not the listed
    // title.
    EXPECT_EQ(w_.board_path, (dir_ / "Boards" / l.file).string());
  }
}

// Seat k starts with kind index k + 1 and figure k, so the four seats get four different figures.
TEST_F(SetupWindowTest, Defaults) {
  AddBoard("ctyri.ulm", BoardBytes("Čtyři", "4", 4));
  Load();
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(w_.kind_boxes()[k]->currentIndex(), k + 1);
    EXPECT_EQ(w_.name_boxes()[k]->currentText(), QStringLiteral("Hráč"));
    EXPECT_EQ(w_.figures[k], k);
  }
  EXPECT_TRUE(w_.ulmir_option()->isChecked());
  EXPECT_EQ(w_.PanelState(), 0);
  EXPECT_EQ(w_.size(), QSize(550, 550));
  // The corner point lies outside the window's mask, so the window is not a plain rectangle.
  EXPECT_FALSE(w_.mask().contains(QPoint(3, 3)));
  // Seat captions count from 1: the third seat, index 2, reads "Hráč 3".
  EXPECT_EQ(w_.seat_captions()[2]->text(), QStringLiteral("Hráč 3 :"));
}

TEST_F(SetupWindowTest, KindDecidesWhichControlsOfTheRowCanBeUsed) {
  Load();
  struct Case {
    int kind;
    // Only kind 1 lets the name be edited. Kind 0 disables both the name and the figure, and kinds
    // 2 to 5 keep only the figure.
    bool name, figure;
  } cases[] = {{0, false, false}, {1, true, true},  {2, false, true},
               {3, false, true},  {4, false, true}, {5, false, true}};
  for (const Case& c : cases) {
    w_.kind_boxes()[1]->setCurrentIndex(c.kind);
    EXPECT_EQ(w_.name_boxes()[1]->isEnabled(), c.name) << c.kind;
    EXPECT_EQ(w_.figure_buttons()[1]->isEnabled(), c.figure) << c.kind;
  }
  // The name and figure already chosen stay.
  w_.kind_boxes()[1]->setCurrentIndex(0);
  // Disabling the controls does not reset them: row 1 keeps its default name and figure 1.
  EXPECT_EQ(w_.name_boxes()[1]->currentText(), QStringLiteral("Hráč"));
  EXPECT_EQ(w_.figures[1], 1);
}

TEST_F(SetupWindowTest, ChangingTheBoardKeepsTheHiddenRows) {
  AddBoard("a.ulm", BoardBytes("Čtyři", "4", 4));
  AddBoard("b.ulm", BoardBytes("Dva", "2", 2));
  Load();
  // Row 3 is given a non-default kind, name and figure, so that losing any of them when the row is
  // hidden would show.
  w_.kind_boxes()[3]->setCurrentIndex(5);
  w_.name_boxes()[3]->setEditText(QStringLiteral("Karel"));
  w_.figures[3] = 5;
  // Board b has two players, so row 3 is hidden. Showing it again on board a must bring back all
  // three values.
  SelectBoard(1);
  EXPECT_TRUE(w_.player_rows()[3]->isHidden());
  SelectBoard(0);
  EXPECT_FALSE(w_.player_rows()[3]->isHidden());
  EXPECT_EQ(w_.kind_boxes()[3]->currentIndex(), 5);
  EXPECT_EQ(w_.name_boxes()[3]->currentText(), QStringLiteral("Karel"));
  EXPECT_EQ(w_.figures[3], 5);
}

TEST_F(SetupWindowTest, NameBoxesOfferTheRememberedNamesAndTheirFigures) {
  // Each line of the names file reads figure-name and ends in CRLF. The boxes list the default
  // "Hráč" first, then the names in file order.
  SetNames("2-Eva\r\n5-Adam\r\n");
  Load();
  for (QComboBox* box : w_.name_boxes()) {
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(0), QStringLiteral("Hráč"));
    EXPECT_EQ(box->itemText(1), QStringLiteral("Eva"));
    EXPECT_EQ(box->itemText(2), QStringLiteral("Adam"));
  }
  w_.name_boxes()[1]->setCurrentIndex(2);
  // Choosing Adam takes figure 5 from his line.
  EXPECT_EQ(w_.figures[1], 5);
  w_.name_boxes()[0]->setEditText(QStringLiteral("adam"));  // no exact match: the figure stays
  EXPECT_EQ(w_.figures[0], 0);
  // A typed name that matches exactly sets the figure as choosing it would: Eva gives 2.
  w_.name_boxes()[0]->setEditText(QStringLiteral("Eva"));
  EXPECT_EQ(w_.figures[0], 2);
  // Typing the default name back sets figure 0 again for this first row.
  w_.name_boxes()[0]->setEditText(QStringLiteral("Hráč"));
  EXPECT_EQ(w_.figures[0], 0);
}

// The name box's tooltip tells the record of the name it holds, typed or chosen, and follows new
// statistics after a game; a damaged line of the records is passed over.
TEST_F(SetupWindowTest, NameBoxesTellTheRecordOfTheirName) {
  // The games file holds two records with a damaged line between them. Loading must skip that line
  // and still count both records.
  SetNames("2-Eva\r\n5-Adam\r\n");
  const GameRecord won{
      "2026-12-13T20:41:05", GameType::Ulmir, "T", {{kHuman, 2, 431, 1, "Eva"}, {kGenius, 1, 9, 2, "x"}}};
  const GameRecord lost{
      "2026-12-14T10:00:00", GameType::Dessavar, "T", {{kHuman, 5, 50, 1, "Adam"}, {kHuman, 2, 7, 2, "eva"}}};
  testing::WriteWholeFile(dir_ / "Players" / "games.txt",
                          FormatGameRecord(won) + "\n\xff damaged\n" + FormatGameRecord(lost) + "\n");
  Load();
  QComboBox* box = w_.name_boxes()[1];
  struct Case {
    QString name;
    QString tooltip;
  };
  // Eva plays in both records, once spelled "eva", so matching ignores case: 2 games, 1 win, best
  // score max(431, 7) = 431. A prefix such as "Ev" matches nothing and leaves the tooltip empty.
  const std::vector<Case> cases = {{QStringLiteral("Eva"), QStringLiteral("2 hry, 1 výhra, nejlepší skóre 431")},
                                   {QStringLiteral("EVA"), QStringLiteral("2 hry, 1 výhra, nejlepší skóre 431")},
                                   {QStringLiteral("Ev"), QString()},
                                   {QStringLiteral("Hráč"), QString()},
                                   {QStringLiteral("Adam"), QStringLiteral("1 hra, 1 výhra, nejlepší skóre 50")}};
  for (const Case& c : cases) {
    box->setEditText(c.name);
    EXPECT_EQ(box->toolTip(), c.tooltip) << c.name.toStdString();
  }
  box->setCurrentIndex(1);  // Eva, chosen from the list
  EXPECT_EQ(box->toolTip(), QStringLiteral("2 hry, 1 výhra, nejlepší skóre 431"));
  EXPECT_EQ(w_.name_boxes()[0]->toolTip(), QString());  // "Hráč"

  // New statistics reach the name already in the box without retyping: won, won, lost gives Eva 3
  // games, 2 wins and best 431.
  w_.SetPlayerStats(PlayerStatsTable({won, won, lost}));
  EXPECT_EQ(box->toolTip(), QStringLiteral("3 hry, 2 výhry, nejlepší skóre 431"));
}

TEST_F(SetupWindowTest, MissingNamesFileOffersOnlyTheDefault) {
  Load();
  EXPECT_EQ(w_.name_boxes()[2]->count(), 1);
  // With no names file, the only entry is "X-Hráč", so each box offers just the default name.
  EXPECT_EQ(w_.player_names.entries, std::vector<std::string>{"X-Hráč"});
}

TEST_F(SetupWindowTest, NameBoxTakesOnlyCharactersTheNamesFileCanHold) {
  Load();
  QLineEdit* edit = w_.name_boxes()[0]->lineEdit();
  edit->clear();
  for (const QString& typed : {QStringLiteral("Š"), QStringLiteral("★"), QStringLiteral("á"), QStringLiteral("\t")}) {
    // Each character is sent as a key press to the line edit. "★" and the tab are dropped, while
    // "Š" and "á" are kept.
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, typed);
    QCoreApplication::sendEvent(edit, &key);
  }
  EXPECT_EQ(edit->text(), QStringLiteral("Šá"));
}

// Panel state 0 means closed, 1 the first page and 2 the second. Only the arrow toward the other
// page is shown.
TEST_F(SetupWindowTest, PanelPages) {
  AddBoard("a.ulm", BoardBytes("Dva", "2", 2));
  Load();
  auto arrows = [&] { return std::pair(!w_.previous_page_arrow()->isHidden(), !w_.next_page_arrow()->isHidden()); };
  Click(w_.new_game_command());
  EXPECT_EQ(w_.PanelState(), 1);
  EXPECT_EQ(arrows(), std::pair(false, true));
  Click(w_.next_page_arrow());
  EXPECT_EQ(w_.PanelState(), 2);
  EXPECT_EQ(arrows(), std::pair(true, false));
  w_.dessavar_option()->setChecked(true);
  Click(w_.close_panel_arrow());
  EXPECT_EQ(w_.PanelState(), 0);
  // New game sends any state to page 1 without clearing choices, so the Dessavar option set on
  // page 2 is still checked.
  Click(w_.new_game_command());  // from any state to page 1; the choices stay
  EXPECT_EQ(w_.PanelState(), 1);
  EXPECT_TRUE(w_.dessavar_option()->isChecked());
  Click(w_.next_page_arrow());
  Click(w_.previous_page_arrow());
  EXPECT_EQ(w_.PanelState(), 1);
  // The shadows come and go with their labels.
  EXPECT_TRUE(w_.previous_page_arrow()->shadow()->isHidden());
  EXPECT_FALSE(w_.next_page_arrow()->shadow()->isHidden());
}

TEST_F(SetupWindowTest, MainPageHooks) {
  Load();
  // Counters show that each hook fires once per click and never fires from the wrong control.
  int music = 0, editor = 0, ended = 0;
  w_.toggle_music = [&] { ++music; };
  w_.open_editor = [&] { ++editor; };
  w_.end_program = [&] { ++ended; };
  Click(w_.music_bell());
  Click(w_.editor_command());
  Click(w_.credit_link());
  Click(w_.web_link());
  EXPECT_EQ(music, 1);
  EXPECT_EQ(editor, 1);
  // Both the credit link and the web link go through open_link, in click order.
  EXPECT_EQ(links_, (std::vector<QString>{"mailto:ulmir@example.org", "https://ulmir.example.org/ulmir"}));
  EXPECT_EQ(ended, 0);
  // The close button shows its pressed picture while held, and ends the program on release.
  const QPointF at(13, 13);
  QMouseEvent press(QEvent::MouseButtonPress, at, w_.close_button()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(w_.close_button(), &press);
  EXPECT_TRUE(w_.close_button()->isDown());
  // A press alone must not end the program; only the release does.
  EXPECT_EQ(ended, 0);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w_.close_button()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(w_.close_button(), &release);
  EXPECT_FALSE(w_.close_button()->isDown());
  EXPECT_EQ(ended, 1);
}

TEST_F(SetupWindowTest, FigureButtonOpensTheChooserForItsRow) {
  Load();
  QString caption;
  // A zero-delay timer fires only once an event loop runs. click() does not return while the modal
  // chooser is open, so the timer runs inside the chooser's loop, reads its title and closes it.
  QTimer::singleShot(0, [&] {
    if (QWidget* chooser = QApplication::activeModalWidget()) {
      caption = chooser->windowTitle();
      chooser->close();
    }
  });
  w_.show();
  w_.figure_buttons()[1]->click();
  EXPECT_EQ(caption, QStringLiteral("Vyber figurku pro hráče 2"));
  // Closing the chooser without choosing leaves row 1's figure as it was.
  EXPECT_EQ(w_.figures[1], 1);
}

TEST_F(SetupWindowTest, StartingOnABoardTheReaderRefusesSaysWhy) {
  // This board has a third player's pieces on a two-player board, which the reader refuses.
  AddBoard("vadna.ulm", BoardBytes("Vadn\xE1", "2", 3));
  Load();
  int starts = 0;
  w_.start_game = [&](const SetupChoices&) {
    ++starts;
    return std::string();
  };
  w_.show();
  // start_game is never called. Instead, one message names the damaged file, and the setup window
  // stays up.
  w_.PressStart();
  EXPECT_EQ(starts, 0);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].startsWith(QStringLiteral("Deska 'vadna.ulm' je poškozená"))) << messages_[0].toStdString();
  EXPECT_TRUE(w_.isVisible());
}

TEST_F(SetupWindowTest, EmptyBoardFolderLeavesNothingToStart) {
  Load();
  int starts = 0;
  w_.start_game = [&](const SetupChoices&) {
    ++starts;
    return std::string();
  };
  // With no boards, board_path stays empty and the start check is disabled. PressStart then does
  // nothing, not even show a message.
  EXPECT_EQ(w_.board_list()->count(), 0);
  EXPECT_EQ(w_.board_path, "");
  EXPECT_FALSE(w_.start_check()->isEnabled());
  w_.PressStart();
  EXPECT_EQ(starts, 0);
  EXPECT_TRUE(messages_.empty());
}

}  // namespace
}  // namespace ulmir
