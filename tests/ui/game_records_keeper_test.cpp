// The records of finished games: written once per game whatever the player does after its end, and
// shown on the result and in the setup's name boxes.
#include "app/game_records_keeper.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <filesystem>

#include "app/program.h"
#include "core/game_records.h"
#include "tests/game/human_moves.h"
#include "tests/game/shipped_choices.h"
#include "tests/music/fake_device.h"
#include "tests/support/temp_folder.h"
#include "tests/support/whole_file.h"
#include "tests/ui/setup_program_dir.h"
#include "ui/game/game_window.h"
#include "ui/game/result_box.h"
#include "ui/platform/board_surface.h"
#include "ui/platform/symbol_combo.h"
#include "ui/platform/text_label.h"
#include "ui/setup/setup_window.h"

namespace ulmir {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::ShippedChoices;

std::vector<GameRecord> Games(const fs::path& path) { return ReadGameRecords(path.string()).games; }

// The keeper alone, over a game started without a window whose end the test sets by hand.
class Keeper : public ::testing::Test {
 protected:
  void SetUp() override {
    keeper_.clock = [this] { return "2026-12-13T20:00:0" + std::to_string(ticks_++); };
  }
  // A new game of Eva (human) against "PC Génius" that ended with these scores.
  void Start(std::array<int, 4> kinds = {kHuman, kGenius, 0, 0}) {
    ASSERT_EQ(game_.Start(ShippedChoices("mala.ulm", kinds)), "");
  }
  void End(int eva, int other) {
    game_.state().players[0].score = static_cast<std::int16_t>(eva);
    game_.state().players[1].score = static_cast<std::int16_t>(other);
    game_.state().game_over = true;
    keeper_.GameEnded(game_);
  }

  testing::TempFolder folder_{"ulmir-keeper"};
  fs::path path_ = folder_.path() / "Players" / "games.txt";
  GameRecordsKeeper keeper_{path_.string()};
  Game game_;
  int ticks_ = 0;
};

TEST_F(Keeper, AGameEndingAgainKeepsItsOneRecordWithTheLastResult) {
  Start();
  End(20, 10);
  ASSERT_EQ(Games(path_).size(), 1u);
  EXPECT_EQ(keeper_.ResultLine(0), "1. výhra z 1 hry");
  EXPECT_EQ(keeper_.ResultLine(1), "");  // a computer
  const std::string first = ReadWholeFile(path_);

  End(20, 10);  // a redo to the same end
  EXPECT_EQ(ReadWholeFile(path_), first);
  EXPECT_EQ(keeper_.ResultLine(0), "1. výhra z 1 hry");

  End(8, 30);  // undone and played to another end
  std::vector<GameRecord> games = Games(path_);
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].date, "2026-12-13T20:00:00");  // the game's first end
  EXPECT_EQ(games[0].seats[1].name, "Eva");
  EXPECT_EQ(games[0].seats[1].score, 8);
  EXPECT_EQ(keeper_.ResultLine(0), "první hra");
  EXPECT_EQ(keeper_.stats().Of("Eva").wins, 0);

  Start();  // the next game is a record of its own
  End(15, 15);
  games = Games(path_);
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[1].seats[0].place, 1);
  EXPECT_EQ(keeper_.ResultLine(0), "1. výhra z 2 her");
  EXPECT_EQ(keeper_.write_failure(), "");
}

TEST_F(Keeper, AGameWithoutAHumanIsNotRecorded) {
  Start();
  End(20, 10);
  Start({kBeginner, kGenius, 0, 0});
  EXPECT_TRUE(game_.state().game_over);
  keeper_.GameEnded(game_);
  EXPECT_EQ(Games(path_).size(), 1u);
  EXPECT_EQ(keeper_.ResultLine(0), "");
}

TEST_F(Keeper, AFailedWriteStopsNothingAndTheGameStillCounts) {
  fs::create_directories(path_);  // a folder in the file's place
  Start();
  End(20, 10);
  EXPECT_NE(keeper_.write_failure(), "");
  EXPECT_EQ(keeper_.ResultLine(0), "1. výhra z 1 hry");
  End(5, 10);
  EXPECT_EQ(keeper_.stats().Of("Eva").games, 1);
  EXPECT_TRUE(fs::is_empty(path_));
}

void Key(QWidget& w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QCoreApplication::sendEvent(&w, &press);
}

class RecordsInTheProgram : public testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    fs::copy_file(fs::path(ULMIR_DATA_DIR) / "Boards" / "mala.ulm", dir_ / "Boards" / "mala.ulm");
    fs::create_directories(dir_ / "Music");
    program_.Start(Dir());
    program_.game().random().Seed(3);
    program_.game().state().speed = kFastestSpeed;
  }
  // Eva against "PC Génius" on "Malá deska", started from the setup window.
  void StartFromTheSetup() {
    SetupWindow& setup = program_.setup();
    testing::Click(setup.new_game_command());
    testing::Click(setup.next_page_arrow());
    setup.name_boxes()[0]->setEditText(QStringLiteral("Eva"));
    setup.kind_boxes()[1]->setCurrentIndex(kGenius);
    testing::Click(setup.start_check());
    ASSERT_TRUE(program_.game_window().isVisible());
  }
  void PlayToTheEnd() {
    while (!program_.game().state().game_over) {
      testing::PlayHumanMove(program_.game_window());
      if (HasFatalFailure()) return;
    }
  }
  // The record line under Eva's name on the result.
  QString EvasNote() const {
    ResultBox& box = *const_cast<Program&>(program_).game_window().result_box();
    for (const ResultBox::ShownRow& row : box.rows()) {
      if (row.name == QStringLiteral("Eva")) return row.record;
    }
    return QStringLiteral("(no row)");
  }
  fs::path Records() const { return dir_ / "Players" / "games.txt"; }

  FakeDeviceState music_;
  Program program_{std::make_unique<FakeDevice>(music_)};
};

// The whole game played through the window: the end is recorded once, whether the result is hidden
// and shown again, the last move undone and redone, or undone and played again to the end.
TEST_F(RecordsInTheProgram, EachGameIsRecordedOnceAndShownOnTheResultAndInTheSetup) {
  StartFromTheSetup();
  GameWindow& w = program_.game_window();
  PlayToTheEnd();
  ASSERT_TRUE(w.result_box()->isVisible());
  const std::string once = ReadWholeFile(Records());
  const std::vector<GameRecord> games = Games(Records());
  ASSERT_EQ(games.size(), 1u);
  ASSERT_EQ(games[0].seats.size(), 2u);
  const bool eva_won = games[0].seats[0].name == "Eva";
  const SeatRecord& eva = games[0].seats[eva_won ? 0 : 1];
  EXPECT_EQ(eva.kind, kHuman);
  EXPECT_EQ(eva.name, "Eva");
  EXPECT_EQ(games[0].seats[eva_won ? 1 : 0].kind, kGenius);
  EXPECT_EQ(games[0].title, "Malá deska");
  EXPECT_EQ(EvasNote(), eva_won ? QStringLiteral("1. výhra z 1 hry") : QStringLiteral("první hra"));

  const QPointF corner = w.CellRect(0, 0).center();
  w.board()->on_press(corner.x(), corner.y());  // the result hidden for the board
  Key(w, Qt::Key_A);                            // and back
  EXPECT_TRUE(w.result_box()->isVisible());
  Key(w, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(program_.game().state().game_over);
  Key(w, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(program_.game().state().game_over);
  Key(w, Qt::Key_Z, Qt::ControlModifier);
  PlayToTheEnd();
  EXPECT_EQ(ReadWholeFile(Records()), once);
  EXPECT_EQ(EvasNote(), eva_won ? QStringLiteral("1. výhra z 1 hry") : QStringLiteral("první hra"));

  // Back in the setup window, Eva's name box tells her record.
  Key(w, Qt::Key_Escape);
  SetupWindow& setup = program_.setup();
  ASSERT_TRUE(setup.isVisible());
  const QString tooltip = QStringLiteral("1 hra, %1, nejlepší skóre %2")
                              .arg(eva_won ? QStringLiteral("1 výhra") : QStringLiteral("0 výher"))
                              .arg(eva.score);
  EXPECT_EQ(setup.name_boxes()[0]->toolTip(), tooltip);

  // The next game is a record of its own.
  StartFromTheSetup();
  PlayToTheEnd();
  EXPECT_EQ(Games(Records()).size(), 2u);
  EXPECT_TRUE(EvasNote().endsWith(QStringLiteral(" z 2 her"))) << EvasNote().toStdString();
  program_.game().Close();
}

}  // namespace
}  // namespace ulmir
