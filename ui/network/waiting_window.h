// "Čekám na hráče": the host's window between the setup and a network game. It opens a host
// session for the line-up, shows where friends find the game (this computer's addresses and the
// port) and the join code, and each seat for a player from another computer with its state, and
// announces the game on the local network while it is open. "Začít" starts once every such seat
// is taken; "Zrušit" closes the session (the players who joined are told) and goes back to the setup.
#pragma once

#include <QHostAddress>
#include <QList>
#include <functional>
#include <memory>
#include <string>

#include "core/game_state.h"
#include "net/host_session.h"
#include "net/lan_announcer.h"
#include "net/own_addresses.h"
#include "ui/network/game_port.h"
#include "ui/network/panel_window.h"

namespace ulmir {

class SeatList;
class TextLabel;

class WaitingWindow : public PanelWindow {
  Q_OBJECT

 public:
  // `choices` as the setup gives them (kinds kNobody beyond the board's seats), for the board
  // titled `title`.
  WaitingWindow(const SetupChoices& choices, const std::string& title, QWidget* parent = nullptr);
  ~WaitingWindow() override;

  // Listens on `port`, or on any free port when that one is taken, shows the join code and the
  // addresses, and starts announcing the game. Returns an empty text, or why no game can be
  // offered (Czech).
  QString Open(quint16 port = kDefaultGamePort);

  // "Začít" with every seat taken: the session, and the choices with the joined players' names at
  // their seats. The window closes after it and holds nothing more. Unset, "Začít" closes the
  // window as "Zrušit" does.
  std::function<void(std::unique_ptr<net::HostSession>, const SetupChoices&)> start_hosted_game;
  // This computer's addresses, read by Open.
  std::function<QList<QHostAddress>()> own_addresses = net::OwnAddresses;

  // While the window holds it; null once it closed.
  net::HostSession* session() const { return session_.get(); }
  net::LanAnnouncer& announcer() { return announcer_; }
  const SetupChoices& choices() const { return choices_; }

  TextLabel* code_label() const { return code_; }
  TextLabel* addresses_label() const { return addresses_; }
  TextLabel* port_label() const { return port_; }
  SeatList* seat_list() const { return seats_; }
  TextLabel* start_command() const { return start_command_; }
  TextLabel* cancel_command() const { return cancel_command_; }

 protected:
  void LetGo() override;

 private:
  void SetUpSeats(const std::string& title);
  // The seats and "Začít" as the line-up stands, and the announcement with its free seats.
  void ShowLineUp();
  void Start();

  SetupChoices choices_;
  std::string host_name_;  // for the announcement; empty: the computer's name
  std::unique_ptr<net::HostSession> session_;
  net::LanAnnouncer announcer_;
  TextLabel* code_ = nullptr;
  TextLabel* addresses_ = nullptr;
  TextLabel* port_ = nullptr;
  SeatList* seats_ = nullptr;
  TextLabel* start_command_ = nullptr;
  TextLabel* cancel_command_ = nullptr;
};

}  // namespace ulmir
