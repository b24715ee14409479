// The whole program: the game, the loading window, the setup window, the game window and the music window,
// and the hooks that join them. It owns the game and hands it to the game window.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/save_writer.h"
#include "music/music_device.h"

namespace ulmir {

class BoardEditor;
class GameRecordsKeeper;
class GameWindow;
class JoinWindow;
class NetworkGame;
namespace net {
class ClientSession;
class HostSession;
}  // namespace net
class SetupWindow;
class LoadingWindow;
class MusicWindow;
class RulesWindow;
class WaitingWindow;

class Program : public QObject {
  Q_OBJECT

 public:
  // `music` replaces the sound device (tests); null plays through FluidSynth.
  explicit Program(std::unique_ptr<MusicDevice> music = nullptr);
  ~Program() override;

  // The start-up: the setup window prepares itself from `program_dir` and is shown; the game
  // window and the music follow once it is on screen.
  void Start(const QString& program_dir);

  // The setup window, loaded (its loading otherwise waits until it is on screen).
  SetupWindow& setup();
  Game& game() { return game_; }
  GameWindow& game_window() { return *game_window_; }
  LoadingWindow& loading_window() { return *loading_window_; }
  MusicWindow& music() { return *music_; }
  // The rules window once it was first opened, else null.
  RulesWindow* rules() const { return rules_.get(); }
  // The board editor while it is open, else null.
  BoardEditor* editor() const;
  // Says what went wrong while a game is on screen; by default a message box over the game window.
  std::function<void(const QString&)> tell_over_game;
  // Ends the application's event loop once the windows are gone; replaceable for tests.
  std::function<void()> quit = [] { QCoreApplication::quit(); };

  // A game start waits for a closed game's turn engine to unwind.
  bool start_pending() const { return static_cast<bool>(pending_); }
  // Where the game in progress is kept between moves.
  const std::string& saved_game_path() const { return saved_game_path_; }
  // Returns once the game in progress is on disk as it stands.
  void FlushSavedGame();
  // "Editor desek" is building the editor behind the loading window.
  bool editor_opening() const { return editor_opening_; }
  // The network game's windows while they are open, else null.
  WaitingWindow* waiting_window() const;
  JoinWindow* join_window() const;

 private:
  // The game window's own preparation, once, at the latest when the first game starts.
  void PrepareGameWindow();
  // The setup window's close button: the windows go at once, then the program ends.
  void EndProgram();
  void OpenEditor();
  // F1 and "Pravidla": the one rules window, over the game window while a game is shown.
  void OpenRules();
  // The start symbol with seats for players at other computers: "Čekám na hráče" in the setup
  // window's place. Returns an empty string, or why the game cannot be offered.
  std::string HostGame(const SetupChoices& choices, const std::string& title);
  // "Připojit se ke hře": the join window in the setup window's place.
  void OpenJoinWindow();
  // "Začít" in "Čekám na hráče": this computer's game with the friends' seats played from theirs.
  void StartHostedGame(std::unique_ptr<net::HostSession> session, const SetupChoices& choices);
  // The host's start came to the join window: the game window follows the host's game.
  void StartClientGame(std::unique_ptr<net::ClientSession> session, const std::string& saved_game);
  // The host went away, or sent a game this program cannot play: back to the setup, saying so.
  void LoseNetworkGame(const QString& text);
  std::string StartGame(const SetupChoices& choices);
  // "Hrát znovu" on the result: the last game's choices once more, from the event loop.
  void PlayAgain();
  // Starts now, or once a closed game's engine has unwound: `start` returns an empty string or why
  // the game cannot begin.
  std::string StartWhenIdle(std::function<std::string()> start);
  // The start that waited, once the closed game's engine has gone idle.
  void StartPending();
  // "Pokračovat ve hře": the saved game goes on; a file that cannot be read is set aside.
  void ResumeGame();
  // The game stands between moves: kept on disk, or removed once it has ended.
  void KeepGame();
  void SayCannotSave(const QString& failure);
  // Shows "Pokračovat ve hře" as long as a saved game is there.
  void ShowWhetherSaved();
  // The finished game goes into the records, and the setup's name boxes show the new statistics.
  void RecordGame();

  // Before the windows: the game window is its view as long as it lives.
  Game game_;
  std::unique_ptr<LoadingWindow> loading_window_;
  std::unique_ptr<SetupWindow> setup_;
  std::unique_ptr<GameWindow> game_window_;
  std::unique_ptr<MusicWindow> music_;
  std::unique_ptr<RulesWindow> rules_;
  QPointer<BoardEditor> editor_;
  // Each deletes itself once closed.
  QPointer<WaitingWindow> waiting_;
  QPointer<JoinWindow> joining_;
  // The network game in progress, as host or client, until the game window closes.
  std::unique_ptr<NetworkGame> network_;
  // Made at the first game's end, when the setup window knows where the records are.
  std::unique_ptr<GameRecordsKeeper> records_;
  QString program_dir_;
  // A start asked for while a closed game's turn engine is still unwinding waits here.
  std::function<std::string()> pending_;
  SetupChoices last_choices_;
  std::string saved_game_path_;
  std::unique_ptr<SaveWriter> save_writer_;
  bool told_cannot_save_ = false;  // a folder that cannot be written is reported once
  bool editor_opening_ = false;
  bool game_prepared_ = false;
};

}  // namespace ulmir
