// Hostile files at the real windows: each board, names or music file a user could drop into the
// program's folders is refused with a Czech message or handled, no file is changed by a refusal,
// and the program goes on (a good game still starts, another track still plays).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program.h"
#include "core/board_file.h"
#include "core/game_state.h"
#include "editor/board_editor.h"
#include "editor/editor_board.h"
#include "music/fluid_device.h"
#include "music/music_window.h"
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
using testing::ReadWholeFile;
using testing::WriteWholeFile;

// A board with `rows` lines of cell text under the header.
std::string Board(const std::string& title, const std::string& count, int w, int h, std::vector<std::string> rows) {
  std::string out = title + "\r\n" + count + "\r\n" + std::to_string(w) + "\r\n" + std::to_string(h) + "\r\n";
  for (const std::string& r : rows) out += r + "\r\n";
  return out;
}

// 6 x 6, a piece of player 1 top left and of player 2 bottom right; each row padded to `length`
// with sevens, which no reader may look at.
std::string SixBySix(const std::string& title, std::size_t length = 6) {
  std::vector<std::string> rows(6, "000000");
  rows[0][0] = '1';
  rows[5][5] = '2';
  for (std::string& r : rows) r.resize(length, '7');
  return Board(title, "2", 6, 6, rows);
}

// Refused means the file is listed but starting or opening it gives one message; Plays means it
// loads like a good board; NotListed means it never reaches the setup's board list at all.
enum class Outcome { Refused, Plays, NotListed };

// One hostile board: a file under Boards, its exact bytes and what the setup window and the editor
// must do with it.
struct BoardCase {
  const char* what;
  const char* file;
  std::string bytes;  // ignored for a folder
  Outcome outcome;
  const char* reason;  // a part of the refusal's text
};

// The same cases serve the setup test and the editor test, so both readers are held to one set of
// reasons.
std::vector<BoardCase> HostileBoards() {
  std::string nul = SixBySix("Nuly");
  // Puts a NUL byte inside the last row: the file ends "000002\r\n", so size()-5 is that row's
  // fourth cell, and the text is otherwise a valid board.
  nul[nul.size() - 5] = '\0';
  return {
      {"0 bytes", "prazdna.ulm", "", Outcome::Refused, "chybí řádek 1"},
      {"10 MB", "obri.ulm", SixBySix("Obří") + std::string(10 << 20, '0'), Outcome::Refused, "příliš velká"},
      {"NUL bytes", "nuly.ulm", nul, Outcome::Refused, "není textový soubor"},
      {"a width of 255", "siroka.ulm", Board("Široká", "2", 255, 2, {std::string(255, '1'), std::string(255, '2')}),
       Outcome::Refused, "šířka na řádku 3"},
      {"rows of 10,000 characters", "dlouhe.ulm", SixBySix("Dlouhé řádky", 10000), Outcome::Plays, ""},
      {"50 rows of 10,000 characters", "dlouhe50.ulm",
       Board("Padesát", "2", 50, 50, std::vector<std::string>(50, "12" + std::string(9998, '0'))), Outcome::Refused,
       "příliš velká"},
      {"UTF-8 instead of Windows-1250", "utf8.ulm", SixBySix("Kříž v UTF-8"), Outcome::Plays, ""},
      {"a folder named like a board file", "slozka.ulm", "", Outcome::NotListed, "nelze otevřít"},
  };
}

// Each test gets a fresh program folder with the shipped small board, so a good game can be
// started after every hostile case.
class HostileFiles : public testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // mala.ulm is the board that ExpectAGoodGameStarts plays after each refusal.
    fs::copy_file(fs::path(ULMIR_DATA_DIR) / "Boards" / "mala.ulm", dir_ / "Boards" / "mala.ulm");
    fs::copy_file(fs::path(ULMIR_DATA_DIR) / "Boards" / "pattern.ulmE", dir_ / "Boards" / "pattern.ulmE");
    fs::create_directories(dir_ / "Music");
  }

  void Run() {
    // The message hook is set before Start, so a message raised while the folders are first read
    // is caught too.
    program_.setup().show_message = [this](const QString& text) { messages_.push_back(text); };
    program_.Start(Dir());
    program_.setup().ask = [](const QString&) { return true; };  // a closed game is kept: a new one asks
    ASSERT_TRUE(program_.setup().isVisible());
  }

  // Finds a board by its file name alone; -1 when the setup did not list it. The index is also
  // used as the board list's row, so this relies on the list rows following `boards` in order.
  int LineOf(const std::string& file) {
    const auto& boards = program_.setup().boards;
    for (std::size_t i = 0; i < boards.size(); ++i) {
      if (fs::path(boards[i].path).filename() == file) return static_cast<int>(i);
    }
    return -1;
  }

  // Chooses the board's line and presses the start symbol for a human against a computer.
  void StartOn(int line) {
    SetupWindow& setup = program_.setup();
    if (setup.PanelState() == 0) Click(setup.new_game_command());
    if (setup.PanelState() == 2) Click(setup.previous_page_arrow());
    setup.board_list()->setCurrentRow(line);
    Click(setup.next_page_arrow());
    setup.kind_boxes()[0]->setCurrentIndex(kHuman);
    setup.kind_boxes()[1]->setCurrentIndex(kBeginner);
    Click(setup.start_check());
  }

  // A game on the shipped small board starts, and closing it brings the setup window back.
  void ExpectAGoodGameStarts() {
    // Cleared so that only a message raised by this start can fail the check below.
    messages_.clear();
    // The generation counts games begun; a good start raises it by exactly one, and a refused one
    // must leave it as it was.
    const auto generation = program_.game().generation();
    StartOn(LineOf("mala.ulm"));
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(program_.game().generation(), generation + 1);
    EXPECT_TRUE(program_.game_window().isVisible());
    EXPECT_FALSE(program_.game().state().game_over);
    // Closing brings the setup back, so the next case starts from the setup window again.
    program_.game().Close();
    EXPECT_TRUE(program_.setup().isVisible());
  }

  // Declared before program_, so it is built first and destroyed last, after the program that was
  // given a device made from it.
  FakeDeviceState music_;
  Program program_{std::make_unique<FakeDevice>(music_)};
  std::vector<QString> messages_;
};

TEST_F(HostileFiles, BoardsAreRefusedWithTheirReasonOrPlayedAndTheProgramGoesOn) {
  const std::vector<BoardCase> cases = HostileBoards();
  // All files exist before Run, so the setup reads them in its first scan of Boards, just as files
  // a user dropped there.
  for (const BoardCase& c : cases) {
    if (c.outcome == Outcome::NotListed) {
      fs::create_directory(dir_ / "Boards" / c.file);
    } else {
      AddBoard(c.file, c.bytes);
    }
  }
  Run();
  SetupWindow& setup = program_.setup();

  for (const BoardCase& c : cases) {
    SCOPED_TRACE(c.what);
    const int line = LineOf(c.file);
    if (c.outcome == Outcome::NotListed) {
      EXPECT_EQ(line, -1);
      continue;
    }
    ASSERT_GE(line, 0);
    // The list marks readability when it is filled, so a hostile board is already flagged before
    // anyone tries to start it.
    const bool readable = setup.boards[static_cast<std::size_t>(line)].readable;
    EXPECT_EQ(readable, c.outcome == Outcome::Plays);
    messages_.clear();
    const auto generation = program_.game().generation();
    StartOn(line);
    if (c.outcome == Outcome::Refused) {
      // Exactly one message: the refusal names the file and carries the case's reason, e.g.
      // "příliš velká" for the 10 MB file.
      ASSERT_EQ(messages_.size(), 1u);
      EXPECT_TRUE(messages_[0].contains(QString::fromUtf8(c.file))) << messages_[0].toStdString();
      EXPECT_TRUE(messages_[0].contains(QString::fromUtf8(c.reason))) << messages_[0].toStdString();
      EXPECT_EQ(program_.game().generation(), generation);
      EXPECT_FALSE(program_.game_window().isVisible());
      EXPECT_TRUE(setup.isVisible());
      // Compared with ==, not EXPECT_EQ, so a mismatch on the 10 MB case does not print megabytes;
      // a refusal must leave every byte in place.
      EXPECT_TRUE(ReadWholeFile(dir_ / "Boards" / c.file) == c.bytes);
    } else {
      EXPECT_TRUE(messages_.empty());
      EXPECT_EQ(program_.game().generation(), generation + 1);
      EXPECT_EQ(program_.game().state().board_width, 6);
      // Cells 0,0 and 5,5 hold 1 and 2 even for the 10,000-character rows, so the sevens past
      // column 6 were not read into the board.
      EXPECT_EQ(program_.game().state().board(0, 0), 1);
      EXPECT_EQ(program_.game().state().board(5, 5), 2);
      program_.game().Close();
    }
    // After every case, hostile or not, a normal game must still start with no message.
    ExpectAGoodGameStarts();
  }
  // The title of a board saved by a UTF-8 editor is shown as it was typed.
  EXPECT_TRUE(setup.board_list()->item(LineOf("utf8.ulm"))->text().endsWith(QStringLiteral("Kříž v UTF-8")));
}

// The editor opens each hostile file over a board it already holds; a refusal must leave that
// board, its size and its title untouched.
TEST_F(HostileFiles, TheEditorRefusesWhatItCannotHoldAndKeepsTheBoardItShows) {
  const std::vector<BoardCase> cases = HostileBoards();
  Run();
  Click(program_.setup().editor_command());  // "Editor desek"
  BoardEditor* editor = program_.editor();
  ASSERT_NE(editor, nullptr);
  std::vector<QString> messages;
  editor->show_message = [&](const QString& text) { messages.push_back(text); };
  QString chosen;
  // RunMenuCommand(kEditorOpen) takes its path from this hook, so each case opens whatever
  // `chosen` holds without a file dialog.
  editor->ask_open_path = [&] { return chosen; };

  for (const BoardCase& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path path = dir_ / "Boards" / c.file;
    if (c.outcome == Outcome::NotListed) {
      // Here the file or folder is written just before it is opened, unlike the setup test, which
      // wrote all of them before Run.
      fs::create_directory(path);
    } else {
      WriteWholeFile(path, c.bytes);
    }
    // Something on the board first, so a refusal that cleared it would show.
    editor->ChooseTool(5);
    // Cell 2,3 is 0 in every six-by-six case, so a 5 left there after a good open would show the
    // old board was kept.
    editor->board.At(2, 3) = 5;
    const EditorBoard before = editor->board;
    const QString title = editor->title_edit()->text();
    messages.clear();
    chosen = QString::fromStdString(path.string());
    editor->RunMenuCommand(kEditorOpen);
    if (c.outcome == Outcome::Plays) {
      EXPECT_TRUE(messages.empty());
      EXPECT_EQ(editor->board.width, 6);
      EXPECT_EQ(editor->board.At(0, 0), 1);
      EXPECT_EQ(editor->board.At(2, 3), 0);
      EXPECT_EQ(editor->file_path, chosen);
    } else {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.file))) << messages[0].toStdString();
      EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.reason))) << messages[0].toStdString();
      // Cells are compared as a whole with the copy taken before the open; the folder case also
      // lands here, with "nelze otevřít".
      EXPECT_EQ(editor->board.cells, before.cells);
      EXPECT_EQ(editor->board.width, before.width);
      EXPECT_EQ(editor->title_edit()->text(), title);
    }
  }
  // The editor goes on: a good board opens, and closing brings the setup window back.
  messages.clear();
  chosen = Dir() + QStringLiteral("/Boards/mala.ulm");
  editor->RunMenuCommand(kEditorOpen);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(editor->file_path, chosen);
  // Answering No lets the close go through without saving the board the loop changed.
  editor->ask_save_changes = [](const QString&) { return QMessageBox::No; };
  editor->RunMenuCommand(kEditorClose);
  // Runs pending deferred deletions, so the editor's deletion has happened before
  // program_.editor() is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(program_.editor(), nullptr);
  ASSERT_TRUE(program_.setup().isVisible());
  ExpectAGoodGameStarts();
}

TEST_F(HostileFiles, ANamesFileOfAHundredThousandLinesIsOfferedAndKeptWhole) {
  std::string names;
  for (int i = 0; i < 100000; ++i) names += std::to_string(i % 6) + "-Hr\xE1\xE8ka " + std::to_string(i) + "\r\n";
  SetNames(names);
  Run();
  SetupWindow& setup = program_.setup();
  // One entry more than the file has lines: item 100000 is the file's last line, so the file's
  // names follow a single leading entry.
  ASSERT_EQ(setup.name_boxes()[0]->count(), 100001);
  EXPECT_EQ(setup.name_boxes()[3]->itemText(100000), QStringLiteral("Hráčka 99999"));

  // 99997 % 6 is 1, so the first player's figure becomes 1.
  setup.name_boxes()[0]->setEditText(QStringLiteral("Hráčka 99997"));  // a known name brings its figure
  EXPECT_EQ(setup.figures[0], 99997 % 6);
  // The second player's figure is set apart from the first: 0, or 1 when the first took 0; here it
  // stays 0.
  setup.figures[1] = 0;
  if (setup.figures[0] == 0) setup.figures[1] = 1;
  setup.name_boxes()[1]->setEditText(QStringLiteral("Zuzana"));
  StartOn(LineOf("mala.ulm"));
  EXPECT_TRUE(messages_.empty());
  EXPECT_TRUE(program_.game_window().isVisible());
  // Every line is still there, and the new name after them. (Compared as a whole: a failing
  // comparison of texts this long would print for minutes.)
  const std::string saved = ReadWholeFile(NamesFile());
  // A known name adds no line, so the file gains only the new name, e.g. "0-Zuzana\r\n" after the
  // untouched 100,000 lines.
  const std::string expected = names + std::to_string(setup.figures[1]) + "-Zuzana\r\n";
  // Sizes are compared first so a mismatch still reports two numbers.
  EXPECT_EQ(saved.size(), expected.size());
  EXPECT_TRUE(saved == expected);
}

TEST_F(HostileFiles, NamesFilesInUtf8OrInPlaceOfAFolder) {
  struct Case {
    const char* what;
    bool folder;
    std::string bytes;
    std::vector<QString> offered;
    std::string saved;  // the file after a game by Šárka and Zuzana; empty for a folder
  } cases[] = {
      {"UTF-8 instead of Windows-1250",
       false,
       "4-Šárka\r\nX-Žofie\r\n",
       {QStringLiteral("Hráč"), QStringLiteral("Šárka"), QStringLiteral("Žofie")},
       "4-\x8A\xE1rka\r\nX-\x8Eofie\r\n1-Zuzana\r\n"},
      {"a folder named like the names file", true, "", {QStringLiteral("Hráč")}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // remove_all clears what the previous case left, whether a file or a folder.
    fs::remove_all(NamesFile());
    if (c.folder) {
      fs::create_directory(NamesFile());
    } else {
      SetNames(c.bytes);
    }
    // Each case gets its own Program, so the names file is read afresh at Start.
    FakeDeviceState music;
    Program program(std::make_unique<FakeDevice>(music));
    std::vector<QString> messages;
    program.setup().show_message = [&](const QString& text) { messages.push_back(text); };
    program.Start(Dir());
    program.setup().ask = [](const QString&) { return true; };
    SetupWindow& setup = program.setup();
    std::vector<QString> offered;
    for (int i = 0; i < setup.name_boxes()[0]->count(); ++i) offered.push_back(setup.name_boxes()[0]->itemText(i));
    EXPECT_EQ(offered, c.offered);

    Click(setup.new_game_command());
    setup.board_list()->setCurrentRow(0);
    Click(setup.next_page_arrow());
    setup.kind_boxes()[0]->setCurrentIndex(kHuman);
    setup.kind_boxes()[1]->setCurrentIndex(kHuman);
    setup.name_boxes()[0]->setEditText(QStringLiteral("Šárka"));
    setup.figures[1] = 1;
    setup.name_boxes()[1]->setEditText(QStringLiteral("Zuzana"));
    // In the folder case no figure comes from a names file, so seat 0 is given 0 to differ from
    // Zuzana's 1; in the file case Šárka keeps the 4 read for her.
    if (c.folder) setup.figures[0] = 0;
    Click(setup.start_check());
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(program.game_window().isVisible());
    if (c.folder) {
      // The start still succeeds with no message, and saving does not replace the folder with a
      // file.
      EXPECT_TRUE(fs::is_directory(NamesFile()));
    } else {
      EXPECT_EQ(ReadWholeFile(NamesFile()), c.saved);
    }
    program.game().Close();
  }
}

// The real FluidSynth device, without a sound card: the test pulls the sound itself.
class HostileMusic : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test needs a real SoundFont and is skipped, not failed, where none is installed.
    if (!fs::exists(kDefaultSoundFont)) GTEST_SKIP() << "no SoundFont at " << kDefaultSoundFont;
    ASSERT_TRUE(fs::is_directory(folder_.path()));
    auto device = std::make_unique<FluidDevice>(FluidDevice::Options{kDefaultSoundFont, false});
    // The device is waited on before it is handed over, so Render in Listen runs on a started
    // synthesizer.
    device->WaitUntilStarted();
    // A plain pointer kept before ownership moves into the window; it stays valid while window_
    // lives.
    device_ = device.get();
    window_ = std::make_unique<MusicWindow>(std::move(device));
  }
  fs::path Folder() const { return folder_.path(); }
  QListWidget* List() const { return window_->findChild<QListWidget*>(QStringLiteral("track_list")); }
  int EntryOf(const QString& name) const {
    for (int i = 0; i < List()->count(); ++i) {
      if (List()->item(i)->text() == name) return i;
    }
    return -1;
  }
  // Half a second of sound, with the window's timer ticks.
  void Listen() {
    // Five renders of 4410 frames are 22,050 frames, half a second at 44,100 frames per second.
    std::vector<float> left(4410), right(4410);
    for (int tick = 0; tick < 5; ++tick) {
      device_->Render(4410, left.data(), right.data());
      // A tick after each render lets the window see the sound advance, as its own timer would.
      window_->Tick();
    }
  }

  testing::TempFolder folder_{"ulmir-hostile-music"};
  // Declared after folder_, so the temporary folder exists before this QDir is built from its
  // path.
  QDir dir_{QString::fromStdString(folder_.path().string())};
  FluidDevice* device_ = nullptr;
  std::unique_ptr<MusicWindow> window_;
};

TEST_F(HostileMusic, AFileThatIsNotMidiStaysSilentAndAnotherTrackStillPlays) {
  const fs::path shipped = fs::path(ULMIR_DATA_DIR) / "Music" / "Kamenný most.mid";
  const std::string midi = ReadWholeFile(shipped);
  // Over 100 bytes, so cutting the shipped file in half still leaves a real header with part of
  // its tracks.
  ASSERT_GT(midi.size(), 100u);
  struct Case {
    const char* what;
    const char* file;
    std::string bytes;
  } cases[] = {
      {"text", "text.mid", "Tohle není hudba.\r\n"},
      {"0 bytes", "prazdny.mid", ""},
      {"a MIDI header and then noise", "sum.mid", "MThd" + std::string(2000, '\xA5')},
      {"a MIDI file cut off in the middle", "useknuty.mid", midi.substr(0, midi.size() / 2)},
  };
  for (const Case& c : cases) WriteWholeFile(Folder() / c.file, c.bytes);
  // A folder with a .mid name must not be offered as a track.
  fs::create_directory(Folder() / "slozka.mid");
  fs::copy_file(shipped, Folder() / "dobry.mid");
  window_->Start(dir_.path());
  // Tracks are listed by name without ".mid", hence "slozka" and not "slozka.mid".
  EXPECT_EQ(EntryOf(QStringLiteral("slozka")), -1);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // chopped(4) removes ".mid", giving the name the list shows.
    const int entry = EntryOf(QString::fromUtf8(c.file).chopped(4));
    ASSERT_GT(entry, 0);
    List()->setCurrentRow(entry);
    Listen();
    EXPECT_EQ(List()->currentRow(), entry);  // no other track is forced on the user
    EXPECT_EQ(ReadWholeFile(Folder() / c.file), c.bytes);

    List()->setCurrentRow(EntryOf(QStringLiteral("dobry")));
    Listen();
    // A length and a position above zero after half a second show the good track loaded and played
    // after the bad one.
    EXPECT_GT(device_->Length(), 0);
    EXPECT_GT(device_->Position(), 0);
  }
}

}  // namespace
}  // namespace ulmir
