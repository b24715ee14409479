/*
 * Tests SetupWindow's start command against a folder of four boards with one to four slots and a
 * names file holding two names. The fixture swaps the window's message and game-start callbacks
 * for recorders, Set chooses a board, kinds and figures, and PressStart is pressed. The cases
 * cover which refusal appears, that a refusal leaves the file and the window's state alone, what
 * SetupChoices and the names file receive, and what the window keeps after start_game refuses or
 * accepts.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

#include "tests/ui/setup_program_dir.h"
#include "ui/platform/symbol_combo.h"
#include "ui/setup/setup_window.h"

namespace ulmir {
namespace {

using testing::BoardBytes;
using testing::ReadWholeFile;

const QString kFigureTwice = QStringLiteral("Dva hráči nemohou mít stejnou figurku.");
const QString kTooFew = QStringLiteral("Ve hře musí být minimálně dva hráči");

class StartCommand : public testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    AddBoard("1_jedna.ulm", BoardBytes("Jedna", "1", 1));
    AddBoard("2_dva.ulm", BoardBytes("Dva", "2", 2));
    AddBoard("3_tri.ulm", BoardBytes("Tri", "3", 3));
    AddBoard("4_ctyri.ulm", BoardBytes("Ctyri", "4", 4));
    SetNames("2-Eva\r\n5-Adam\r\n");
    w_.show_message = [this](const QString& text) { messages_.push_back(text); };
    // Besides the choices, this records whether the window was already hidden when start_game ran;
    // the returned text is the refusal, and an empty one lets the game start and the window stay
    // hidden.
    w_.start_game = [this](const SetupChoices& c) {
      started_.push_back(c);
      hidden_during_start_ = !w_.isVisible();
      return refusal_;
    };
    w_.Load(Dir());
    w_.show();
  }
  // Board with `count` slots; kind and figure of each listed row.
  void Set(int count, std::vector<int> kinds, std::vector<int> figures) {
    // The board files are named so that row count - 1 holds the board with `count` slots, e.g.
    // Set(3, ...) picks 3_tri.ulm.
    w_.board_list()->setCurrentRow(count - 1);
    for (std::size_t k = 0; k < kinds.size(); ++k) w_.kind_boxes()[k]->setCurrentIndex(kinds[k]);
    // Figures are written straight into the window's array, bypassing the chooser.
    for (std::size_t k = 0; k < figures.size(); ++k) w_.figures[k] = static_cast<std::uint8_t>(figures[k]);
  }

  SetupWindow w_;
  std::vector<QString> messages_;
  std::vector<SetupChoices> started_;
  std::string refusal_;
  bool hidden_during_start_ = false;
};

TEST_F(StartCommand, Refusals) {
  struct Case {
    const char* what;
    int count;
    std::vector<int> kinds, figures;
    QString message;
  } cases[] = {
      {"the nobody slot's figure is not counted", 3, {1, 0, 1}, {2, 2, 2}, kFigureTwice},
      {"one human and nobody", 2, {1, 0}, {0, 1}, kTooFew},
      {"the figure check comes first", 2, {1, 1}, {3, 3}, kFigureTwice},
      {"same figure, one of them nobody", 2, {1, 0}, {4, 4}, kTooFew},
      {"computers count like humans", 4, {2, 3, 0, 5}, {0, 1, 2, 1}, kFigureTwice},
      {"rows beyond the board do not count", 2, {1, 2, 1, 1}, {0, 1, 0, 1}, QString()},
      {"a board of one slot", 1, {1, 2}, {0, 1}, kTooFew},
  };
  // Each case shows the window again and empties the recorders, because the one accepted case
  // leaves the window hidden.
  for (const Case& c : cases) {
    w_.show();
    messages_.clear();
    started_.clear();
    Set(c.count, c.kinds, c.figures);
    w_.PressStart();
    if (c.message.isEmpty()) {
      EXPECT_TRUE(messages_.empty()) << c.what;
      EXPECT_EQ(started_.size(), 1u) << c.what;
    } else {
      EXPECT_EQ(messages_, std::vector<QString>{c.message}) << c.what;
      EXPECT_TRUE(started_.empty()) << c.what;
      EXPECT_TRUE(w_.isVisible()) << c.what;
    }
  }
}

TEST_F(StartCommand, ARefusalChangesNothing) {
  Set(2, {1, 1}, {3, 3});
  w_.name_boxes()[0]->setEditText(QStringLiteral("Karel"));
  const auto before = ReadWholeFile(NamesFile());
  w_.PressStart();
  EXPECT_EQ(ReadWholeFile(NamesFile()), before);
  // The refused start left the window's kinds at zero and added no entry for "Karel" to the three
  // names it held.
  EXPECT_EQ(w_.kinds, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(w_.player_names.entries.size(), 3u);
}

TEST_F(StartCommand, HandsOverTheChoicesAndRemembersTheNames) {
  Set(3, {1, 2, 0}, {4, 1, 2});
  w_.dessavar_option()->setChecked(true);
  w_.name_boxes()[0]->setEditText(QStringLiteral("Karel"));
  w_.figures[0] = 4;                       // as if picked in the chooser
  w_.name_boxes()[2]->setCurrentIndex(1);  // Eva, figure 2, in the nobody row
  w_.PressStart();

  ASSERT_EQ(started_.size(), 1u);
  EXPECT_TRUE(hidden_during_start_);
  const SetupChoices& c = started_[0];
  EXPECT_EQ(c.board_path, (dir_ / "Boards" / "3_tri.ulm").string());
  EXPECT_EQ(c.type, GameType::Dessavar);
  EXPECT_EQ(c.kinds, (std::array<std::int32_t, 4>{1, 2, 0, 0}));  // row 3 takes no part
  // Row 4 lies beyond the three-slot board and keeps the figure 3 it started with.
  EXPECT_EQ(c.figures, (std::array<std::uint8_t, 4>{4, 1, 2, 3}));
  // Rows whose name box was left untouched hand over the default name "Hráč".
  EXPECT_EQ(c.names, (std::array<std::string, 4>{"Karel", "Hráč", "Eva", "Hráč"}));

  // Every row that takes part is recorded, whatever its kind: Eva with the nobody row's figure,
  // and "Hráč" of the computer row changes the built-in entry, which is never written.
  EXPECT_EQ(ReadWholeFile(NamesFile()), "2-Eva\r\n5-Adam\r\n4-Karel\r\n");
  w_.name_boxes()[3]->setCurrentIndex(1);
  w_.name_boxes()[3]->setCurrentIndex(0);
  // Entry 0 is the built-in name, which the start just gave the computer row's figure 1, so
  // choosing it puts 1 into row 4.
  EXPECT_EQ(w_.figures[3], 1);
  // The new name is found at once, though the boxes list it only from the next start.
  w_.name_boxes()[1]->setEditText(QStringLiteral("Karel"));
  // Typing "Karel" looks the name up among the remembered entries and finds figure 4 from the
  // start.
  EXPECT_EQ(w_.figures[1], 4);
  // The box still lists only the three entries it was filled with.
  EXPECT_EQ(w_.name_boxes()[1]->count(), 3);
}

TEST_F(StartCommand, NumberedDefaultNamesStayOutOfTheFile) {
  Set(2, {1, 1}, {0, 1});
  // "hRÁČ 3" differs from a numbered default name only in letter case and is not written; "Hráčka"
  // is a name of its own and is added with row 2's figure 1, in the file's byte encoding.
  w_.name_boxes()[0]->setEditText(QStringLiteral("hRÁČ 3"));
  w_.name_boxes()[1]->setEditText(QStringLiteral("Hráčka"));
  w_.PressStart();
  EXPECT_EQ(ReadWholeFile(NamesFile()), std::string("2-Eva\r\n5-Adam\r\n1-Hr\xE1\xE8ka\r\n"));
}

TEST_F(StartCommand, ARefusedBoardIsReportedAndTheSetupStays) {
  Set(2, {1, 2}, {0, 1});
  refusal_ = "Deska '2_dva.ulm' je poškozená: chybí řádek 5.";
  w_.PressStart();
  EXPECT_EQ(started_.size(), 1u);
  EXPECT_EQ(messages_, std::vector<QString>{QString::fromStdString(refusal_)});
  EXPECT_TRUE(w_.isVisible());
  // A refusal from start_game keeps the chosen board and the computer kind of row 2 as they were.
  EXPECT_EQ(w_.board_list()->currentRow(), 1);
  EXPECT_EQ(w_.kind_boxes()[1]->currentIndex(), 2);
}

TEST_F(StartCommand, AStartedGameLeavesTheSetupHiddenWithItsChoices) {
  Set(4, {5, 4, 3, 2}, {5, 4, 3, 2});
  w_.PressStart();
  EXPECT_FALSE(w_.isVisible());
  EXPECT_TRUE(messages_.empty());
  // The game window brings it back as it was.
  w_.show();
  // Board row, every kind and every figure survive the hiding.
  EXPECT_EQ(w_.board_list()->currentRow(), 3);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(w_.kind_boxes()[k]->currentIndex(), 5 - k);
  EXPECT_EQ(w_.figures, (std::array<std::uint8_t, 4>{5, 4, 3, 2}));
}

}  // namespace
}  // namespace ulmir
