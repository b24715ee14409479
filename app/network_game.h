// A network game at this computer, as its host or as a client: the session with the other
// computers and the link that joins it to the game. It goes when the game window closes; going, it
// lets go of the game first and then tells the others.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "core/game.h"

namespace ulmir {

namespace net {
class ClientGameLink;
class ClientSession;
class HostGameLink;
class HostSession;
}  // namespace net

class NetworkGame : public QObject {
  Q_OBJECT

 public:
  // The host's: every move of `game` goes to the clients, and their requests come to it. Made
  // before the game starts, so the start goes out too.
  static std::unique_ptr<NetworkGame> Host(Game& game, std::unique_ptr<net::HostSession> session);
  // A client's: `game` follows the host, from the game of its Start (`saved_game`).
  static std::unique_ptr<NetworkGame> Join(Game& game, std::unique_ptr<net::ClientSession> session,
                                           const std::string& saved_game);
  ~NetworkGame() override;

  bool hosting() const { return host_session_ != nullptr; }
  // A client's game has lost its host, or the host sent a game that cannot be played here: what
  // to tell the player (Czech). Called from the session's signal; the owner should let the network
  // game go from the event loop, not from inside it.
  std::function<void(const QString&)> on_lost;

 private:
  NetworkGame();

  std::unique_ptr<net::HostSession> host_session_;
  std::unique_ptr<net::HostGameLink> host_link_;
  std::unique_ptr<net::ClientSession> client_session_;
  std::unique_ptr<net::ClientGameLink> client_link_;
  bool lost_ = false;
};

}  // namespace ulmir
