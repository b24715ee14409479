// "Hra po síti", the window "Připojit se ke hře" opens: the games announced on the local network,
// or an address and port typed by hand, the join code and the player's name (from the names file,
// as in the setup's player rows). "Připojit" joins; until the host starts the game the window
// shows the line-up the host sends and the seat this player got. A refusal is said in the window,
// which keeps what was typed for another try; a host that goes away sends the player back to the
// setup with "Spojení se hrou bylo přerušeno.".
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/names_file.h"
#include "net/client_session.h"
#include "ui/network/panel_window.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace ulmir {

class FoundGamesList;
class SeatList;
class TextLabel;

class JoinWindow : public PanelWindow {
  Q_OBJECT

 public:
  enum class Stage {
    Typing,      // the fields can be filled; "Připojit" tries
    Connecting,  // a try is on its way; the fields wait
    Waiting,     // seated at the host, waiting for its start
  };

  // The name box lists `names` and shows `name` first.
  JoinWindow(const PlayerNames& names, const QString& name, QWidget* parent = nullptr);
  ~JoinWindow() override;

  // Starts listing the games announced on the local network at `port`; false when it cannot.
  bool FindGames(quint16 port);

  // "Připojit": checks the fields and joins, or says in the window what to fix.
  void Connect();

  // The host's start came: the session, seated, and the game to play. The window closes after it
  // and holds nothing more; the hook is called from inside the session's own signal, so it should
  // connect to the session's signals at once (a move may follow in the same read) and never
  // delete it there. Unset, the start closes the window and the session as "Zrušit" does.
  std::function<void(std::unique_ptr<net::ClientSession>, const std::string& saved_game)> client_game_started;
  // Says that the host went away, once the window has closed; by default a message box.
  std::function<void(const QString&)> show_message;

  Stage stage() const { return stage_; }
  // The session of the try on its way or of the seat taken; null otherwise.
  net::ClientSession* session() const { return session_.get(); }

  FoundGamesList* games_list() const { return games_; }
  QLineEdit* address_edit() const { return address_; }
  QLineEdit* port_edit() const { return port_; }
  QLineEdit* code_edit() const { return code_; }
  QComboBox* name_box() const { return name_; }
  QLabel* status_label() const { return status_; }
  TextLabel* game_label() const { return game_; }
  TextLabel* seat_label() const { return seat_; }
  SeatList* seat_list() const { return seats_; }
  TextLabel* connect_command() const { return connect_command_; }
  TextLabel* cancel_command() const { return cancel_command_; }

 protected:
  void LetGo() override;

 private:
  void BuildTypingPage(const PlayerNames& names, const QString& name);
  void BuildWaitingPage();
  void ShowStage(Stage stage);
  void SayStatus(const QString& text, bool fault);

  void Welcomed(int seat);
  void ShowLineUp(const net::LineUp& line_up);
  void Started(const std::string& saved_game);
  void Ended();
  // The session goes, later: it may be the one emitting right now.
  void DropSession();

  Stage stage_ = Stage::Typing;
  std::unique_ptr<net::ClientSession> session_;
  std::optional<net::RefusalReason> refusal_;

  QWidget* typing_page_ = nullptr;
  FoundGamesList* games_ = nullptr;
  QLineEdit* address_ = nullptr;
  QLineEdit* port_ = nullptr;
  QLineEdit* code_ = nullptr;
  QComboBox* name_ = nullptr;
  QWidget* waiting_page_ = nullptr;
  TextLabel* game_ = nullptr;
  TextLabel* seat_ = nullptr;
  SeatList* seats_ = nullptr;
  QLabel* status_ = nullptr;
  TextLabel* connect_command_ = nullptr;
  TextLabel* cancel_command_ = nullptr;
};

}  // namespace ulmir
