// The whole program driven through its windows: set up a game, play it to its end, close it.
#include "app/program.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <functional>

#include "core/board_file.h"
#include "core/game.h"
#include "editor/board_editor.h"
#include "editor/editor_board.h"
#include "editor/editor_widgets.h"
#include "music/music_window.h"
#include "tests/music/fake_device.h"
#include "tests/ui/setup_program_dir.h"
#include "ui/game/game_window.h"
#include "ui/platform/symbol_combo.h"
#include "ui/platform/text_label.h"
#include "ui/setup/loading_window.h"
#include "ui/setup/setup_window.h"

namespace ulmir {
namespace {

using testing::Click;

// Runs `act` once, from an event pump inside a computer's move: the game window is shown and its
// engine runs. A plain zero timer would fire earlier, in the loading window's pump at the start.
void InsideAComputerMove(GameWindow& window, std::function<void()> act) {
  auto* timer = new QTimer(&window);
  timer->setInterval(1);
  QObject::connect(timer, &QTimer::timeout, &window, [&window, timer, act] {
    if (!window.isVisible() || !window.game().busy()) return;
    timer->stop();
    timer->deleteLater();
    act();
  });
  timer->start();
}

// Handles events, also those of timers still to come, until `done` holds or `ms` have passed.
bool PumpUntil(const std::function<bool()>& done, int ms = 3000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return done();
}

// Through the panel: "Malá deska" (the second line), then two "PC Génius" in its two rows.
void ChooseTwoGeniusesOnTheSmallBoard(SetupWindow& setup) {
  Click(setup.new_game_command());
  setup.board_list()->setCurrentRow(1);
  Click(setup.next_page_arrow());
  setup.kind_boxes()[0]->setCurrentIndex(kGenius);
  setup.kind_boxes()[1]->setCurrentIndex(kGenius);
}

class ProgramTest : public testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    for (const char* board : {"mala.ulm", "kriz.ulm"}) {
      std::filesystem::copy_file(std::filesystem::path(ULMIR_DATA_DIR) / "Boards" / board, dir_ / "Boards" / board);
    }
    std::filesystem::create_directories(dir_ / "Music");
  }
  FakeDeviceState music_;
};

TEST_F(ProgramTest, TheGameWindowAndTheMusicArePreparedOnceTheSetupWindowIsUp) {
  std::filesystem::copy_file(std::filesystem::path(ULMIR_DATA_DIR) / "Music" / "Ranní mlha.mid",
                             dir_ / "Music" / "Ranní mlha.mid");
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  program.setup().ask = [](const QString&) { return true; };  // a closed game is kept: a new one asks
  EXPECT_TRUE(program.setup().isVisible());
  EXPECT_TRUE(music_.calls.empty()) << "the music waits for the setup window";
  EXPECT_TRUE(PumpUntil([&] { return music_.playing; }));
}

TEST_F(ProgramTest, AGameStartedAtOnceFindsTheGameWindowPrepared) {
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  program.setup().ask = [](const QString&) { return true; };  // a closed game is kept: a new one asks
  ChooseTwoGeniusesOnTheSmallBoard(program.setup());
  program.setup().kind_boxes()[0]->setCurrentIndex(kHuman);
  program.setup().kind_boxes()[1]->setCurrentIndex(kHuman);
  Click(program.setup().start_check());  // before the event loop has run at all
  EXPECT_TRUE(program.game_window().isVisible());
  program.game().Close();
}

TEST_F(ProgramTest, TheCloseButtonTakesEveryWindowAwayAtOnceAndEndsTheProgram) {
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  program.setup().ask = [](const QString&) { return true; };  // a closed game is kept: a new one asks
  program.music().show();
  ASSERT_TRUE(PumpUntil([&] { return music_.playing || music_.calls.size() > 0; }));

  bool ended = false;
  program.quit = [&] {
    ended = true;
    EXPECT_FALSE(program.setup().isVisible()) << "the windows go before the program ends";
  };
  program.setup().end_program();  // what the close button and the window manager's close do
  EXPECT_FALSE(program.setup().isVisible());
  EXPECT_FALSE(program.music().isVisible());
  EXPECT_FALSE(program.game_window().isVisible());
  EXPECT_FALSE(program.loading_window().isVisible());
  EXPECT_FALSE(ended) << "the event loop runs once more, taking the windows off the screen";
  EXPECT_TRUE(PumpUntil([&] { return ended; }));
}

TEST_F(ProgramTest, AComputerGameFromTheSetupWindowToItsEndAndBack) {
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  program.setup().ask = [](const QString&) { return true; };  // a closed game is kept: a new one asks
  SetupWindow& setup = program.setup();
  ASSERT_TRUE(setup.isVisible());
  EXPECT_FALSE(program.loading_window().isVisible());

  // "Nová hra", the second board ("Malá deska" sorts after "Kříž"), Dessavar, then the players.
  Click(setup.new_game_command());
  ASSERT_EQ(setup.PanelState(), 1);
  setup.board_list()->setCurrentRow(1);
  ASSERT_EQ(setup.SelectedCount(), 2);
  setup.dessavar_option()->click();
  Click(setup.next_page_arrow());
  ASSERT_EQ(setup.PanelState(), 2);
  setup.kind_boxes()[0]->setCurrentIndex(kGenius);
  setup.kind_boxes()[1]->setCurrentIndex(kBeginner);
  const SetupChoices before = setup.Choices();

  program.game().state().speed = 100;
  Click(setup.start_check());
  const GameState& s = program.game().state();
  EXPECT_TRUE(s.game_over);  // two computers play the whole game inside the start
  EXPECT_EQ(s.board_width, 6);
  EXPECT_EQ(s.cell_shape(1, 0), 1);  // Dessavar
  EXPECT_EQ(s.players[0].name, "PC Génius");
  EXPECT_TRUE(program.game_window().isVisible());
  EXPECT_FALSE(setup.isVisible());
  EXPECT_FALSE(program.loading_window().isVisible());

  // "Hrát znovu" on the result (Enter): the same board, type and line-up, from the event loop.
  const std::uint32_t first = program.game().generation();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(&program.game_window(), &enter);
  EXPECT_EQ(program.game().generation(), first);
  QCoreApplication::processEvents();
  EXPECT_EQ(program.game().generation(), first + 1);
  EXPECT_TRUE(s.game_over);
  EXPECT_EQ(s.players[1].name, "PC Začátečník");
  EXPECT_EQ(s.cell_shape(1, 0), 1);
  EXPECT_TRUE(program.game_window().isVisible());
  EXPECT_FALSE(setup.isVisible());

  // "Nová hra" (Escape): back to the setup window as the player left it.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&program.game_window(), &escape);
  EXPECT_FALSE(program.game_window().isVisible());
  ASSERT_TRUE(setup.isVisible());
  EXPECT_EQ(setup.PanelState(), 2);
  const SetupChoices after = setup.Choices();
  EXPECT_EQ(after.board_path, before.board_path);
  EXPECT_EQ(setup.kind_boxes()[0]->currentIndex(), kGenius);
  EXPECT_EQ(setup.kind_boxes()[1]->currentIndex(), kBeginner);
  EXPECT_EQ(after.kinds[0], kGenius);
  EXPECT_EQ(after.names, before.names);
  EXPECT_EQ(after.figures, before.figures);
  EXPECT_EQ(after.type, GameType::Dessavar);
}

TEST_F(ProgramTest, AStartDuringTheClosedGamesUnwindingWaitsForIt) {
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  program.setup().ask = [](const QString&) { return true; };  // a closed game is kept: a new one asks
  SetupWindow& setup = program.setup();
  ChooseTwoGeniusesOnTheSmallBoard(setup);
  GameWindow& window = program.game_window();
  program.game().state().speed = 49;

  // Inside the first computer pause: close, then start again at once, from the pump.
  bool restarted = false;
  InsideAComputerMove(window, [&] {
    program.game().Close();
    setup.kind_boxes()[0]->setCurrentIndex(kHuman);
    Click(setup.start_check());
    restarted = true;
    EXPECT_GT(program.game().engine().depth, 0);  // the old engine is still on the stack
    EXPECT_EQ(program.game().generation(), 1u);   // so the new game has not started yet
  });
  Click(setup.start_check());
  EXPECT_TRUE(restarted);
  // Back in the event loop the old engine has unwound and the new game starts.
  PumpUntil([&] { return program.game().generation() >= 2; });
  EXPECT_EQ(program.game().generation(), 2u);
  EXPECT_FALSE(program.game().state().game_over);
  EXPECT_EQ(program.game().state().current_player, 0);
  EXPECT_EQ(program.game().state().players[0].kind, kHuman);
  EXPECT_TRUE(window.isVisible());
}

// While a start waits for the closed game to unwind, no main window is shown: the loading window
// stands in until the new game is on screen, also after the closed game's own start has returned.
TEST_F(ProgramTest, AWaitingStartShowsTheLoadingWindow) {
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  program.setup().ask = [](const QString&) { return true; };  // a closed game is kept: a new one asks
  SetupWindow& setup = program.setup();
  ChooseTwoGeniusesOnTheSmallBoard(setup);
  GameWindow& window = program.game_window();
  program.game().state().speed = 49;

  InsideAComputerMove(window, [&] {
    program.game().Close();
    setup.kind_boxes()[0]->setCurrentIndex(kHuman);
    Click(setup.start_check());
    EXPECT_TRUE(program.start_pending());
    EXPECT_TRUE(program.loading_window().isVisible());
  });
  Click(setup.start_check());
  // The closed game's start has returned; the new one has not begun yet.
  ASSERT_TRUE(program.start_pending());
  EXPECT_TRUE(program.loading_window().isVisible());
  EXPECT_FALSE(setup.isVisible());
  EXPECT_FALSE(window.isVisible());
  PumpUntil([&] { return !program.start_pending(); });
  EXPECT_EQ(program.game().generation(), 2u);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(program.loading_window().isVisible());
}

// No polling: the engine's going idle queues the waiting start, and the next pass of the event loop
// begins it.
TEST_F(ProgramTest, AWaitingStartBeginsAtTheNextPassOfTheEventLoop) {
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  program.setup().ask = [](const QString&) { return true; };  // a closed game is kept: a new one asks
  SetupWindow& setup = program.setup();
  ChooseTwoGeniusesOnTheSmallBoard(setup);
  program.game().state().speed = 49;

  InsideAComputerMove(program.game_window(), [&] {
    program.game().Close();
    setup.kind_boxes()[0]->setCurrentIndex(kHuman);
    Click(setup.start_check());
  });
  Click(setup.start_check());
  ASSERT_TRUE(program.start_pending());
  EXPECT_FALSE(program.game().busy());
  QCoreApplication::processEvents();
  EXPECT_FALSE(program.start_pending());
  EXPECT_EQ(program.game().generation(), 2u);
  EXPECT_TRUE(program.game_window().isVisible());
}

TEST_F(ProgramTest, AWaitingStartWhoseBoardIsGoneReturnsToTheSetupWindow) {
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  program.setup().ask = [](const QString&) { return true; };  // a closed game is kept: a new one asks
  SetupWindow& setup = program.setup();
  QStringList messages;
  setup.show_message = [&](const QString& text) { messages << text; };
  ChooseTwoGeniusesOnTheSmallBoard(setup);
  GameWindow& window = program.game_window();
  program.game().state().speed = 49;

  InsideAComputerMove(window, [&] {
    program.game().Close();
    Click(setup.start_check());
    std::filesystem::remove(setup.board_path);
  });
  Click(setup.start_check());
  PumpUntil([&] { return !program.start_pending(); });
  EXPECT_FALSE(program.start_pending());
  EXPECT_EQ(program.game().generation(), 1u);
  EXPECT_TRUE(setup.isVisible());
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(program.loading_window().isVisible());
  EXPECT_EQ(messages.size(), 1);
}

// Records the building (its first child), showing, first painting and hiding of the program's own
// windows, in order.
class WindowEvents : public QObject {
 public:
  WindowEvents() { QCoreApplication::instance()->installEventFilter(this); }
  ~WindowEvents() override { QCoreApplication::instance()->removeEventFilter(this); }
  QStringList seen;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || !w->isWindow()) return false;
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!name.startsWith(QStringLiteral("ulmir::"))) return false;  // Qt's own, like a menu
    name.remove(0, 7);
    const QEvent::Type type = e->type();
    if (type == QEvent::Show) {
      seen << QStringLiteral("show ") + name;
    } else if (type == QEvent::Hide) {
      seen << QStringLiteral("hide ") + name;
    } else if (type == QEvent::Paint && !seen.empty() && seen.back() == QStringLiteral("show ") + name) {
      seen << QStringLiteral("paint ") + name;
    } else if (type == QEvent::ChildAdded && !seen.contains(QStringLiteral("build ") + name)) {
      seen << QStringLiteral("build ") + name;
    }
    return false;
  }
};

// "Editor desek": the loading window is on the screen, painted, before the editor is built, and
// goes only after the editor is up and the setup window has gone; so is every time it opens.
TEST_F(ProgramTest, TheEditorOpensBehindTheLoadingWindow) {
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  program.setup().ask = [](const QString&) { return true; };  // a closed game is kept: a new one asks
  SetupWindow& setup = program.setup();
  for (int time = 1; time <= 2; ++time) {
    SCOPED_TRACE(time);
    WindowEvents events;
    Click(setup.editor_command());
    BoardEditor* editor = program.editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(events.seen.join(QStringLiteral(", ")).toStdString(),
              "show LoadingWindow, paint LoadingWindow, build BoardEditor, show BoardEditor, hide SetupWindow, hide "
              "LoadingWindow");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(setup.isVisible());
    EXPECT_FALSE(program.loading_window().isVisible());

    editor->RunMenuCommand(kEditorClose);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(program.editor(), nullptr);
    EXPECT_TRUE(setup.isVisible());
    EXPECT_FALSE(program.loading_window().isVisible());
  }
}

TEST_F(ProgramTest, ABoardDrawnInTheEditorIsListedAndPlayed) {
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  program.setup().ask = [](const QString&) { return true; };  // a closed game is kept: a new one asks
  SetupWindow& setup = program.setup();
  Click(setup.editor_command());  // "Editor desek"
  BoardEditor* editor = program.editor();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_FALSE(setup.isVisible());

  // Four players in the corners and two holes, drawn with the mouse on the 10 x 10 template.
  const struct { int tool, x, y; } strokes[] = {{1, 0, 0}, {2, 9, 0}, {3, 9, 9}, {4, 0, 9}, {5, 4, 4}, {5, 5, 5}};
  for (const auto& st : strokes) {
    editor->ChooseTool(st.tool);
    const Rect r = TileRect(editor->board, st.x, st.y);
    Click(editor->board_area(), QPoint(static_cast<int>(r.left + r.width / 2), static_cast<int>(r.top + r.height / 2)));
  }
  editor->title_edit()->setText(QStringLiteral("Moje čtyřka"));
  const QString path = Dir() + QStringLiteral("/Boards/moje");
  editor->ask_save_path = [&] { return path; };
  editor->RunMenuCommand(kEditorSaveAs);
  const auto saved = ReadBoard((path + QStringLiteral(".ulm")).toStdString());
  ASSERT_TRUE(saved) << saved.error();
  EXPECT_EQ(saved->player_count, 4);
  EXPECT_EQ(saved->At(5, 5), 5);

  editor->RunMenuCommand(kEditorClose);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(program.editor(), nullptr);
  ASSERT_TRUE(setup.isVisible());
  int line = -1;
  for (int i = 0; i < setup.board_list()->count(); ++i) {
    if (setup.board_list()->item(i)->text().contains(QStringLiteral("Moje čtyřka"))) line = i;
  }
  ASSERT_GE(line, 0);

  Click(setup.new_game_command());
  setup.board_list()->setCurrentRow(line);
  EXPECT_EQ(setup.SelectedCount(), 4);
  Click(setup.next_page_arrow());
  for (int k = 0; k < 4; ++k) setup.kind_boxes()[static_cast<std::size_t>(k)]->setCurrentIndex(kAdvanced);
  program.game().state().speed = 100;
  Click(setup.start_check());
  EXPECT_TRUE(program.game().state().game_over);
  EXPECT_EQ(program.game().state().player_count, 4);
  EXPECT_EQ(program.game().state().knocked_out_cells(5, 5), 0);  // a hole, not a piece
}

}  // namespace
}  // namespace ulmir
