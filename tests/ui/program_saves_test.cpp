// The game in progress kept by the program: resumed after the game window was closed or the
// program quit, a damaged file set aside, a new game asking first, a folder that cannot be written.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QThread>
#include <filesystem>

#include "app/program.h"
#include "core/saved_game_file.h"
#include "tests/game/human_moves.h"
#include "tests/music/fake_device.h"
#include "tests/ui/setup_program_dir.h"
#include "ui/game/game_window.h"
#include "ui/platform/symbol_combo.h"
#include "ui/platform/text_label.h"
#include "ui/setup/setup_window.h"

namespace ulmir {
namespace {

namespace fs = std::filesystem;
using testing::Click;
using testing::PlayHumanMove;

// Only "kriz.ulm" is copied here, so the board list holds a single line, and StartGameOnTheCross
// picks row 0.
class ProgramSavesTest : public testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    fs::copy_file(fs::path(ULMIR_DATA_DIR) / "Boards" / "kriz.ulm", dir_ / "Boards" / "kriz.ulm");
    fs::create_directories(dir_ / "Music");
  }

  // Builds a program over the fake music device and starts it on the test folder. It sends every
  // message from the setup and from the game into messages_, so a test can count them, and sets
  // the speed to 100. The hooks are set after Start returns, so only later messages reach
  // messages_.
  std::unique_ptr<Program> StartProgram() {
    auto program = std::make_unique<Program>(std::make_unique<FakeDevice>(music_));
    program->Start(Dir());
    program->setup().show_message = [this](const QString& text) { messages_.push_back(text); };
    program->tell_over_game = [this](const QString& text) { messages_.push_back(text); };
    program->game().state().speed = 100;
    return program;
  }

  // "Kříž": a human first, then "PC Génius", a human and "PC Génius".
  void StartGameOnTheCross(Program& program) {
    SetupWindow& setup = program.setup();
    Click(setup.new_game_command());
    setup.board_list()->setCurrentRow(0);
    Click(setup.next_page_arrow());
    // Seats 0 and 2 are humans and seats 1 and 3 are computers, so PlayHumanMove has a human seat
    // to move for.
    const std::array<int, kSeats> kinds{kHuman, kGenius, kHuman, kGenius};
    for (int k = 0; k < kSeats; ++k) setup.kind_boxes()[k]->setCurrentIndex(kinds[k]);
    Click(setup.start_check());
    ASSERT_TRUE(program.game_window().isVisible());
  }

  // Flushes the pending save, then reads the file back and formats it. A read failure returns the
  // error text, so a comparison with the expected game fails and shows the error.
  std::string SavedText(Program& program) {
    program.FlushSavedGame();
    const Result<SavedGame> read = ReadSavedGame(program.saved_game_path());
    return read ? FormatSavedGame(*read) : read.error();
  }

  // The file where the program keeps the game in progress; a finished game must leave it absent.
  fs::path SavePath() const { return dir_ / "Saves" / kSavedGameFile; }

  FakeDeviceState music_;
  std::vector<QString> messages_;
};

TEST_F(ProgramSavesTest, AGameClosedOrQuitGoesOnExactlyWhereItWasLeft) {
  std::string left;
  QImage board;
  {
    auto program = StartProgram();
    SetupWindow& setup = program->setup();
    EXPECT_TRUE(setup.resume_command()->isHidden());
    // With the resume command hidden, the commands stand 58 pixels apart (378, 436). Once the
    // command shows, the gap shrinks to 54 (374, 428, 482).
    EXPECT_EQ(setup.join_command()->y(), 378) << "\"Připojit se ke hře\" in the third place";
    EXPECT_EQ(setup.rules_command()->y(), 436);
    StartGameOnTheCross(*program);
    PlayHumanMove(program->game_window());
    PlayHumanMove(program->game_window());
    ASSERT_FALSE(program->game().state().game_over);
    // The expected text comes from the game's own Save(), so the check below ties the file to the
    // in-memory state after two human moves.
    left = FormatSavedGame(program->game().Save());
    EXPECT_EQ(SavedText(*program), left);

    // The game window's close button: the setup offers the game.
    program->game().Close();
    ASSERT_TRUE(setup.isVisible());
    EXPECT_TRUE(setup.resume_command()->isVisible());
    EXPECT_EQ(setup.resume_command()->y(), 374) << "five commands stand closer";
    EXPECT_EQ(setup.join_command()->y(), 428);
    EXPECT_EQ(setup.rules_command()->y(), 482);
    Click(setup.resume_command());
    ASSERT_TRUE(program->game_window().isVisible());
    EXPECT_EQ(FormatSavedGame(program->game().Save()), left);
    EXPECT_TRUE(program->game().CanUndo());
    board = program->game_window().board()->image().copy();
    // Leaving this scope destroys the program. The next StartProgram is a fresh run over the same
    // folder, resuming only from the file.
    program->setup().end_program();  // quit with the game on screen
  }
  // The next run: the same game, the same board on screen, pixel for pixel.
  auto program = StartProgram();
  ASSERT_TRUE(program->setup().resume_command()->isVisible());
  Click(program->setup().resume_command());
  EXPECT_EQ(FormatSavedGame(program->game().Save()), left);
  // The board image is compared pixel for pixel with the copy taken just before quitting.
  EXPECT_TRUE(program->game_window().board()->image() == board);
  EXPECT_TRUE(messages_.empty());

  // Played to its end, the game leaves no file behind.
  while (!program->game().state().game_over) PlayHumanMove(program->game_window());
  program->FlushSavedGame();
  // Flushing first makes sure the save work is done before the file's absence is checked.
  EXPECT_FALSE(fs::exists(SavePath()));
}

TEST_F(ProgramSavesTest, ANewGameOverASavedOneAsksFirst) {
  auto program = StartProgram();
  StartGameOnTheCross(*program);
  PlayHumanMove(program->game_window());
  const std::string left = SavedText(*program);
  program->game().Close();

  SetupWindow& setup = program->setup();
  std::vector<QString> asked;
  bool answer = false;
  // Records every question and returns `answer`, which starts false, so the first start is
  // declined.
  setup.ask = [&](const QString& question) {
    asked.push_back(question);
    return answer;
  };
  // Turning seats 0 and 2 into computers makes the accepted start a game of four computers, played
  // to its end inside the click.
  setup.kind_boxes()[0]->setCurrentIndex(kGenius);
  setup.kind_boxes()[2]->setCurrentIndex(kGenius);
  Click(setup.start_check());  // "Ne"
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], QStringLiteral("Rozehraná hra se tím ztratí. Začít novou hru?"));
  EXPECT_TRUE(setup.isVisible());
  EXPECT_FALSE(program->game_window().isVisible());
  // Declining keeps the saved game byte for byte.
  EXPECT_EQ(SavedText(*program), left);

  answer = true;
  Click(setup.start_check());  // "Ano": four computers play the whole game
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_TRUE(program->game().state().game_over);
  program->FlushSavedGame();
  EXPECT_FALSE(fs::exists(SavePath()));
}

TEST_F(ProgramSavesTest, ADamagedSavedGameIsSetAsideWithAMessageAndTheCommandGoes) {
  fs::create_directories(dir_ / "Saves");
  const std::string damaged = "ulmir-hra 1\nboard_file x\ntitle x\ntype ulmir\nwidth 0\n";
  testing::WriteWholeFile(SavePath(), damaged);
  // The names file gets known contents, so the test can show that resuming a damaged game leaves
  // it untouched.
  SetNames("Eva\r\n0\r\n");
  const std::string names_before = testing::ReadWholeFile(NamesFile());

  auto program = StartProgram();
  SetupWindow& setup = program->setup();
  ASSERT_TRUE(setup.resume_command()->isVisible());
  Click(setup.resume_command());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].contains(QStringLiteral("'current.ulmh'"))) << messages_[0].toStdString();
  EXPECT_TRUE(messages_[0].contains(QStringLiteral("řádek 5"))) << messages_[0].toStdString();
  EXPECT_TRUE(messages_[0].contains(QStringLiteral("current.ulmh.bad"))) << messages_[0].toStdString();
  EXPECT_TRUE(setup.resume_command()->isHidden());
  // With the resume command gone, the rules command returns to its four-command place at 436.
  EXPECT_EQ(setup.rules_command()->y(), 436);
  EXPECT_TRUE(setup.isVisible());
  EXPECT_FALSE(program->game_window().isVisible());
  EXPECT_FALSE(fs::exists(SavePath()));
  EXPECT_EQ(testing::ReadWholeFile(dir_ / "Saves" / "current.ulmh.bad"), damaged);
  EXPECT_EQ(testing::ReadWholeFile(NamesFile()), names_before);
}

TEST_F(ProgramSavesTest, AFolderThatCannotBeWrittenIsSaidOnceAndTheGamePlaysOn) {
  // A plain file stands where the Saves folder should be, so every save fails.
  testing::WriteWholeFile(dir_ / "Saves", "not a folder");
  auto program = StartProgram();
  StartGameOnTheCross(*program);
  // Each move is followed by a flush and an event pass, giving the failure up to three chances to
  // be reported. Exactly one message must result.
  for (int i = 0; i < 3 && !program->game().state().game_over; ++i) {
    PlayHumanMove(program->game_window());
    program->FlushSavedGame();
    QCoreApplication::processEvents();
  }
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].contains(QStringLiteral("Hru nelze uložit"))) << messages_[0].toStdString();
  // More than four moves shows that play went on after the failed saves.
  EXPECT_GT(program->game().state().moves_made, 4);
  // Since nothing was ever saved, the setup offers no game to resume.
  EXPECT_TRUE(program->setup().resume_command()->isHidden());
}

}  // namespace
}  // namespace ulmir
