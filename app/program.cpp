#include "app/program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include "app/game_records_keeper.h"
#include "app/start_up.h"
#include "assets/pictures.h"
#include "editor/board_editor.h"
#include "music/music_device.h"
#include "music/music_window.h"
#include "ui/game/game_window.h"
#include "ui/setup/loading_window.h"
#include "ui/setup/setup_window.h"

namespace ulmir {

Program::Program(std::unique_ptr<MusicDevice> music)
    : loading_window_(new LoadingWindow),
      setup_(new SetupWindow(nullptr, true)),
      game_window_(new GameWindow(game_)),
      music_(new MusicWindow(std::move(music))) {
  // The engine goes idle on its way out of the closed game's last move or turn change; the waiting
  // start runs from the event loop after that, never inside it.
  game_.random().SeedFromClock();
  game_.on_idle = [this] {
    if (pending_) QTimer::singleShot(0, this, &Program::StartPending);
  };

  setup_->start_game = [this](const SetupChoices& choices) { return StartGame(choices); };
  setup_->toggle_music = [this] { music_->setVisible(!music_->isVisible()); };
  setup_->open_editor = [this] { OpenEditor(); };
  game_window_->on_loading = [this](bool shown) {
    if (shown) {
      loading_window_->ShowNow();
    } else if (!pending_) {
      // A closed game's start that returns late leaves the loading window to the start waiting for it.
      loading_window_->hide();
    }
  };
  game_window_->on_closed = [this] { setup_->show(); };
  game_window_->on_play_again = [this] { QTimer::singleShot(0, this, &Program::PlayAgain); };
  game_window_->on_game_ended = [this] { RecordGame(); };
  game_window_->result_note = [this](int seat) {
    return records_ ? QString::fromStdString(records_->ResultLine(seat)) : QString();
  };
  setup_->end_program = [this] { EndProgram(); };
}

Program::~Program() = default;

void Program::Start(const QString& program_dir) {
  program_dir_ = program_dir;
  StartUpParts parts;
  // The task bar's icon can come a moment after the setup window.
  parts.desktop_icon = [] { QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Picture(Pic::AppIcon)))); };
  parts.prepare_game_window = [this] { PrepareGameWindow(); };
  parts.music_start = [this] { music_->Start(setup_->folders.music); };
  RunProgram(*loading_window_, *setup_, program_dir, parts);
}

void Program::PrepareGameWindow() {
  if (game_prepared_) return;
  game_prepared_ = true;
  game_window_->Load();
}

void Program::EndProgram() {
  // Every window goes at once; the music fades out while the program winds down behind them. The
  // event loop runs once more, so the window system takes them off the screen first.
  if (editor_) editor_->hide();
  game_window_->hide();
  music_->hide();
  loading_window_->hide();
  setup_->hide();
  QTimer::singleShot(0, this, [this] {
    if (quit) quit();
  });
}

SetupWindow& Program::setup() {
  setup_->EnsureLoaded();
  return *setup_;
}

BoardEditor* Program::editor() const { return editor_; }

void Program::OpenEditor() {
  // Painting the loading window handles events: the editor opens once.
  if (editor_ || editor_opening_) return;
  editor_opening_ = true;
  // The loading window stands while the editor is built, so the screen is never empty; the
  // setup window goes only once the editor is up.
  loading_window_->ShowNow();
  // The editor takes the setup window's place; it deletes itself when it closes.
  setup_->EnsureLoaded();
  const DataFolders& folders = setup_->folders;
  editor_ = new BoardEditor(folders.user_boards, nullptr, folders.shipped_boards);
  editor_->on_closed = [this] {
    setup_->show();
    setup_->RefreshBoardList();
  };
  editor_->show();
  setup_->hide();
  loading_window_->hide();
  editor_opening_ = false;
}

std::string Program::StartGame(const SetupChoices& choices) {
  PrepareGameWindow();  // a start quicker than the end of the start-up
  last_choices_ = choices;
  if (!game_.busy()) return game_.Start(choices);
  // The game closed during a computer's move is still unwinding its turn engine: the new game
  // starts once the engine is idle, never inside it. Until then the loading window stands in for
  // the setup window, which the start has hidden.
  pending_ = choices;
  loading_window_->ShowNow();
  return {};
}

void Program::PlayAgain() {
  const std::string failure = StartGame(last_choices_);
  if (failure.empty()) return;
  // The board went away or broke since: back to the setup, which says why.
  game_.Close();
  setup_->show_message(QString::fromStdString(failure));
}

void Program::RecordGame() {
  SetupWindow& setup = this->setup();
  if (!records_) records_ = std::make_unique<GameRecordsKeeper>(setup.folders.players.toStdString() + "/" + kGamesFile);
  records_->GameEnded(game_);
  setup.SetPlayerStats(records_->stats());
}

void Program::StartPending() {
  // Busy again: the engine's next idle brings the start back.
  if (!pending_ || game_.busy()) return;
  const SetupChoices choices = *pending_;
  pending_.reset();
  const std::string failure = game_.Start(choices);
  if (!failure.empty()) {
    loading_window_->hide();
    setup_->show();
    setup_->show_message(QString::fromStdString(failure));
  }
}

}  // namespace ulmir
