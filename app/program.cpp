#include "app/program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/game_records_keeper.h"
#include "app/network_game.h"
#include "app/start_up.h"
#include "assets/pictures.h"
#include "core/saved_game_file.h"
#include "editor/board_editor.h"
#include "music/music_device.h"
#include "music/music_window.h"
#include "ui/game/game_window.h"
#include "ui/network/join_window.h"
#include "ui/network/waiting_window.h"
#include "ui/platform/data_folders.h"
#include "ui/platform/message_box.h"
#include "ui/rules/rules_window.h"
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
  game_.set_thinks_for_the_pause(true);
  game_.on_idle = [this] {
    if (pending_) QTimer::singleShot(0, this, &Program::StartPending);
  };

  game_.on_settled = [this] { KeepGame(); };
  tell_over_game = [this](const QString& text) { ShowMessage(game_window_.get(), text); };

  setup_->start_game = [this](const SetupChoices& choices) { return StartGame(choices); };
  setup_->resume_game = [this] { ResumeGame(); };
  setup_->toggle_music = [this] { music_->setVisible(!music_->isVisible()); };
  setup_->open_editor = [this] { OpenEditor(); };
  setup_->host_game = [this](const SetupChoices& choices, const std::string& title) {
    return HostGame(choices, title);
  };
  setup_->join_game = [this] { OpenJoinWindow(); };
  game_window_->on_loading = [this](bool shown) {
    if (shown) {
      loading_window_->ShowNow();
    } else if (!pending_) {
      // A closed game's start that returns late leaves the loading window to the start waiting for it.
      loading_window_->hide();
    }
  };
  game_window_->on_closed = [this] {
    // The friends hear that the game is over; a client leaves its host.
    network_.reset();
    ShowWhetherSaved();
    setup_->show();
  };
  game_window_->on_play_again = [this] {
    // A client's next game is the host's to start.
    if (network_ && !network_->hosting()) return;
    QTimer::singleShot(0, this, &Program::PlayAgain);
  };
  game_window_->on_game_ended = [this] { RecordGame(); };
  game_window_->result_note = [this](int seat) {
    return records_ ? QString::fromStdString(records_->ResultLine(seat)) : QString();
  };
  setup_->end_program = [this] { EndProgram(); };
  setup_->open_rules = [this] { OpenRules(); };
  game_window_->open_rules = [this] { OpenRules(); };
}

Program::~Program() {
  // A network window still open goes with the program, its session with it.
  delete waiting_;
  delete joining_;
  network_.reset();
}

void Program::Start(const QString& program_dir) {
  program_dir_ = program_dir;
  const QString saves = FindDataFolders(program_dir.isEmpty() ? QStringLiteral(".") : program_dir).saves;
  saved_game_path_ = (saves + QStringLiteral("/") + QString::fromUtf8(kSavedGameFile)).toStdString();
  RemoveUnfinishedWrites(saved_game_path_);
  save_writer_ = std::make_unique<SaveWriter>(saved_game_path_);
  save_writer_->on_failure = [this](const std::string& failure) {
    QMetaObject::invokeMethod(
        this, [this, text = QString::fromStdString(failure)] { SayCannotSave(text); }, Qt::QueuedConnection);
  };
  ShowWhetherSaved();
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
  if (rules_) rules_->hide();
  if (waiting_) waiting_->close();
  if (joining_) joining_->close();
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

void Program::OpenRules() {
  if (!rules_) rules_ = std::make_unique<RulesWindow>();
  QWidget* owner = game_window_->isVisible() ? static_cast<QWidget*>(game_window_.get()) : setup_.get();
  rules_->ShowOver(owner);
}

std::string Program::StartGame(const SetupChoices& choices) {
  last_choices_ = choices;
  return StartWhenIdle([this, choices] { return game_.Start(choices); });
}

std::string Program::StartWhenIdle(std::function<std::string()> start) {
  PrepareGameWindow();  // a start quicker than the end of the start-up
  if (!game_.busy()) return start();
  // The game closed during a computer's move is still unwinding its turn engine: the new game
  // starts once the engine is idle, never inside it. Until then the loading window stands in for
  // the setup window, which the start has hidden.
  pending_ = std::move(start);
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
  const std::function<std::string()> start = std::move(pending_);
  pending_ = nullptr;
  const std::string failure = start();
  if (!failure.empty()) {
    loading_window_->hide();
    setup_->show();
    setup_->show_message(QString::fromStdString(failure));
  }
}

void Program::ResumeGame() {
  FlushSavedGame();
  Result<SavedGame> saved = ReadSavedGame(saved_game_path_);
  if (!saved) {
    // Kept for whoever wants to look at it, out of the way of the next game.
    std::string message = saved.error();
    const std::string aside = SetAsideBadSave(saved_game_path_);
    message += aside.empty() ? " Soubor byl přejmenován na '" + std::string(kSavedGameFile) + kBadSaveEnding + "'."
                             : " " + aside;
    ShowWhetherSaved();
    setup_->show_message(QString::fromStdString(message));
    return;
  }
  last_choices_ = saved->setup;
  setup_->hide();
  const std::string failure = StartWhenIdle(
      [this, game = std::make_shared<SavedGame>(std::move(saved.value()))] { return game_.Resume(*game); });
  if (failure.empty()) return;
  setup_->show();
  setup_->show_message(QString::fromStdString(failure));
}

void Program::KeepGame() {
  // A client's game is its host's to keep; the game saved here stays as it was.
  if (!save_writer_ || (network_ && !network_->hosting())) return;
  if (game_.state().game_over) {
    save_writer_->Remove();
  } else {
    // The host's game goes on at this computer alone if it is resumed.
    SavedGame game = game_.Save();
    MakeRemoteSeatsLocal(game);
    save_writer_->Keep(std::move(game));
  }
}

void Program::SayCannotSave(const QString& failure) {
  if (told_cannot_save_) return;
  told_cannot_save_ = true;
  const QString text = failure + QStringLiteral(" Hra pokračuje, ale neukládá se.");
  if (tell_over_game) tell_over_game(text);
}

void Program::FlushSavedGame() {
  if (save_writer_) save_writer_->Flush();
}

void Program::ShowWhetherSaved() {
  FlushSavedGame();
  std::error_code ec;
  setup_->SetSavedGameShown(std::filesystem::is_regular_file(saved_game_path_, ec));
}

}  // namespace ulmir
