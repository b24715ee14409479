// The whole program driven through its windows: set up a game, play it to its end, close it.
#include "ui/setup/program.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "core/board_file.h"
#include "core/procedures.h"
#include "editor/ed_board.h"
#include "editor/ed_widgets.h"
#include "editor/frm_edit.h"
#include "music/mplay.h"
#include "tests/music/fake_device.h"
#include "tests/ui/setup_program_dir.h"
#include "ui/game/frm_main.h"
#include "ui/platform/symbol_combo.h"
#include "ui/platform/text_label.h"
#include "ui/setup/frm_start.h"
#include "ui/setup/frm_work.h"

namespace ulmir {
namespace {

using testing::Click;

// Runs `act` once, from an event pump inside a computer's move: the game window is shown and its
// engine runs. A plain zero timer would fire earlier, in the loading window's pump at the start.
void InsideAComputerMove(FrmMain& game, std::function<void()> act) {
  auto* timer = new QTimer(&game);
  timer->setInterval(1);
  QObject::connect(timer, &QTimer::timeout, &game, [&game, timer, act] {
    if (!game.isVisible() || game.state().EngineDepth == 0) return;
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
void ChooseTwoGeniusesOnTheSmallBoard(FrmStart& setup) {
  Click(setup.Label3);
  setup.Combo1->setCurrentRow(1);
  Click(setup.Label5);
  setup.Combo3[0]->setCurrentIndex(kGenius);
  setup.Combo3[1]->setCurrentIndex(kGenius);
}

class ProgramTest : public testing::ProgramDir {
 protected:
  void SetUp() override {
    ProgramDir::SetUp();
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
  EXPECT_TRUE(program.setup().isVisible());
  EXPECT_TRUE(music_.calls.empty()) << "the music waits for the setup window";
  EXPECT_TRUE(PumpUntil([&] { return music_.playing; }));
}

TEST_F(ProgramTest, AGameStartedAtOnceFindsTheGameWindowPrepared) {
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  ChooseTwoGeniusesOnTheSmallBoard(program.setup());
  program.setup().Combo3[0]->setCurrentIndex(kHuman);
  program.setup().Combo3[1]->setCurrentIndex(kHuman);
  Click(program.setup().Label9);  // before the event loop has run at all
  EXPECT_TRUE(program.game().isVisible());
  program.game().ZavriMain();
}

TEST_F(ProgramTest, TheCloseButtonTakesEveryWindowAwayAtOnceAndEndsTheProgram) {
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  program.music().show();
  ASSERT_TRUE(PumpUntil([&] { return music_.playing || music_.calls.size() > 0; }));

  bool ended = false;
  program.quit = [&] {
    ended = true;
    EXPECT_FALSE(program.setup().isVisible()) << "the windows go before the program ends";
  };
  program.setup().endProgram();  // what the close button and the window manager's close do
  EXPECT_FALSE(program.setup().isVisible());
  EXPECT_FALSE(program.music().isVisible());
  EXPECT_FALSE(program.game().isVisible());
  EXPECT_FALSE(program.splash().isVisible());
  EXPECT_FALSE(ended) << "the event loop runs once more, taking the windows off the screen";
  EXPECT_TRUE(PumpUntil([&] { return ended; }));
}

TEST_F(ProgramTest, AComputerGameFromTheSetupWindowToItsEndAndBack) {
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  FrmStart& setup = program.setup();
  ASSERT_TRUE(setup.isVisible());
  EXPECT_FALSE(program.splash().isVisible());

  // "Nová hra", the second board ("Malá deska" sorts after "Kříž"), Dessavar, then the players.
  Click(setup.Label3);
  ASSERT_EQ(setup.PanelState(), 1);
  setup.Combo1->setCurrentRow(1);
  ASSERT_EQ(setup.SelectedCount(), 2);
  setup.Option2->click();
  Click(setup.Label5);
  ASSERT_EQ(setup.PanelState(), 2);
  setup.Combo3[0]->setCurrentIndex(kGenius);
  setup.Combo3[1]->setCurrentIndex(kBeginner);
  const SetupChoices before = setup.Choices();

  program.game().state().Speed = 100;
  Click(setup.Label9);
  const GameState& s = program.game().state();
  EXPECT_TRUE(s.GameOff);  // two computers play the whole game inside the start
  EXPECT_EQ(s.BoardW, 6);
  EXPECT_EQ(s.CellShape(1, 0), 1);  // Dessavar
  EXPECT_EQ(s.Plr[0].Name, "PC Génius");
  EXPECT_TRUE(program.game().isVisible());
  EXPECT_FALSE(setup.isVisible());
  EXPECT_FALSE(program.splash().isVisible());

  program.game().ZavriMain();
  EXPECT_FALSE(program.game().isVisible());
  ASSERT_TRUE(setup.isVisible());
  EXPECT_EQ(setup.PanelState(), 2);
  const SetupChoices after = setup.Choices();
  EXPECT_EQ(after.FileName, before.FileName);
  EXPECT_EQ(setup.Combo3[0]->currentIndex(), kGenius);
  EXPECT_EQ(setup.Combo3[1]->currentIndex(), kBeginner);
  EXPECT_EQ(after.PlrKind[0], kGenius);
  EXPECT_EQ(after.Names, before.Names);
  EXPECT_EQ(after.PlrFig, before.PlrFig);
  EXPECT_EQ(after.Type, GameType::Dessavar);
}

TEST_F(ProgramTest, AStartDuringTheClosedGamesUnwindingWaitsForIt) {
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  FrmStart& setup = program.setup();
  ChooseTwoGeniusesOnTheSmallBoard(setup);
  FrmMain& game = program.game();
  game.state().Speed = 49;

  // Inside the first computer pause: close, then start again at once, from the pump.
  bool restarted = false;
  InsideAComputerMove(game, [&] {
    game.ZavriMain();
    setup.Combo3[0]->setCurrentIndex(kHuman);
    Click(setup.Label9);
    restarted = true;
    EXPECT_GT(game.state().EngineDepth, 0);  // the old engine is still on the stack
    EXPECT_EQ(game.state().Generation, 1u);  // so the new game has not started yet
  });
  Click(setup.Label9);
  EXPECT_TRUE(restarted);
  // Back in the event loop the old engine has unwound and the new game starts.
  PumpUntil([&] { return game.state().Generation >= 2; });
  EXPECT_EQ(game.state().Generation, 2u);
  EXPECT_FALSE(game.state().GameOff);
  EXPECT_EQ(game.state().CurPlr, 0);
  EXPECT_EQ(game.state().Plr[0].Kind, kHuman);
  EXPECT_TRUE(game.isVisible());
}

// While a start waits for the closed game to unwind, no main window is shown: the loading window
// stands in until the new game is on screen, also after the closed game's own start has returned.
TEST_F(ProgramTest, AWaitingStartShowsTheLoadingWindow) {
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  FrmStart& setup = program.setup();
  ChooseTwoGeniusesOnTheSmallBoard(setup);
  FrmMain& game = program.game();
  game.state().Speed = 49;

  InsideAComputerMove(game, [&] {
    game.ZavriMain();
    setup.Combo3[0]->setCurrentIndex(kHuman);
    Click(setup.Label9);
    EXPECT_TRUE(program.startPending());
    EXPECT_TRUE(program.splash().isVisible());
  });
  Click(setup.Label9);
  // The closed game's start has returned; the new one has not begun yet.
  ASSERT_TRUE(program.startPending());
  EXPECT_TRUE(program.splash().isVisible());
  EXPECT_FALSE(setup.isVisible());
  EXPECT_FALSE(game.isVisible());
  PumpUntil([&] { return !program.startPending(); });
  EXPECT_EQ(game.state().Generation, 2u);
  EXPECT_TRUE(game.isVisible());
  EXPECT_FALSE(program.splash().isVisible());
}

TEST_F(ProgramTest, AWaitingStartWhoseBoardIsGoneReturnsToTheSetupWindow) {
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  FrmStart& setup = program.setup();
  QStringList messages;
  setup.showMessage = [&](const QString& text) { messages << text; };
  ChooseTwoGeniusesOnTheSmallBoard(setup);
  FrmMain& game = program.game();
  game.state().Speed = 49;

  InsideAComputerMove(game, [&] {
    game.ZavriMain();
    Click(setup.Label9);
    std::filesystem::remove(setup.FileName);
  });
  Click(setup.Label9);
  PumpUntil([&] { return !program.startPending(); });
  EXPECT_FALSE(program.startPending());
  EXPECT_EQ(game.state().Generation, 1u);
  EXPECT_TRUE(setup.isVisible());
  EXPECT_FALSE(game.isVisible());
  EXPECT_FALSE(program.splash().isVisible());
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
  FrmStart& setup = program.setup();
  for (int time = 1; time <= 2; ++time) {
    SCOPED_TRACE(time);
    WindowEvents events;
    Click(setup.Label13);
    FrmEdit* editor = program.editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(events.seen.join(QStringLiteral(", ")).toStdString(),
              "show FrmWork, paint FrmWork, build FrmEdit, show FrmEdit, hide FrmStart, hide FrmWork");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(setup.isVisible());
    EXPECT_FALSE(program.splash().isVisible());

    editor->ZPopMenu(kEdClose);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(program.editor(), nullptr);
    EXPECT_TRUE(setup.isVisible());
    EXPECT_FALSE(program.splash().isVisible());
  }
}

TEST_F(ProgramTest, ABoardDrawnInTheEditorIsListedAndPlayed) {
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  FrmStart& setup = program.setup();
  Click(setup.Label13);  // "Editor desek"
  FrmEdit* editor = program.editor();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_FALSE(setup.isVisible());

  // Four players in the corners and two holes, drawn with the mouse on the 10 x 10 template.
  const struct {
    int tool, x, y;
  } strokes[] = {{1, 0, 0}, {2, 9, 0}, {3, 9, 9}, {4, 0, 9}, {5, 4, 4}, {5, 5, 5}};
  for (const auto& st : strokes) {
    editor->ChooseTool(st.tool);
    const EdRect r = TileRect(editor->Ed, st.x, st.y);
    Click(editor->Picture1, QPoint(static_cast<int>(r.x + r.w / 2), static_cast<int>(r.y + r.h / 2)));
  }
  editor->Text1->setText(QStringLiteral("Moje čtyřka"));
  const QString path = Dir() + QStringLiteral("/Boards/moje");
  editor->saveFileDlg = [&] { return path; };
  editor->ZPopMenu(kEdSaveAs);
  const auto saved = ReadBoard((path + QStringLiteral(".ulm")).toStdString());
  ASSERT_TRUE(saved) << saved.error();
  EXPECT_EQ(saved->PlrCount, 4);
  EXPECT_EQ(saved->At(5, 5), 5);

  editor->ZPopMenu(kEdClose);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(program.editor(), nullptr);
  ASSERT_TRUE(setup.isVisible());
  int line = -1;
  for (int i = 0; i < setup.Combo1->count(); ++i) {
    if (setup.Combo1->item(i)->text().contains(QStringLiteral("Moje čtyřka"))) line = i;
  }
  ASSERT_GE(line, 0);

  Click(setup.Label3);
  setup.Combo1->setCurrentRow(line);
  EXPECT_EQ(setup.SelectedCount(), 4);
  Click(setup.Label5);
  for (int k = 0; k < 4; ++k) setup.Combo3[static_cast<std::size_t>(k)]->setCurrentIndex(kAdvanced);
  program.game().state().Speed = 100;
  Click(setup.Label9);
  EXPECT_TRUE(program.game().state().GameOff);
  EXPECT_EQ(program.game().state().PlrCount, 4);
  EXPECT_EQ(program.game().state().OutBoard(5, 5), 0);  // a hole, not a piece
}

}  // namespace
}  // namespace ulmir
