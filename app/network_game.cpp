#include "app/network_game.h"

#include "net/client_game_link.h"
#include "net/client_session.h"
#include "net/host_game_link.h"
#include "net/host_session.h"
#include "ui/network/join_messages.h"

namespace ulmir {

NetworkGame::NetworkGame() = default;

std::unique_ptr<NetworkGame> NetworkGame::Host(Game& game, std::unique_ptr<net::HostSession> session) {
  std::unique_ptr<NetworkGame> network(new NetworkGame);
  network->host_session_ = std::move(session);
  network->host_link_ = std::make_unique<net::HostGameLink>(game, *network->host_session_);
  return network;
}

std::unique_ptr<NetworkGame> NetworkGame::Join(Game& game, std::unique_ptr<net::ClientSession> session,
                                               const std::string& saved_game) {
  std::unique_ptr<NetworkGame> network(new NetworkGame);
  NetworkGame* n = network.get();
  n->client_session_ = std::move(session);
  n->client_link_ = std::make_unique<net::ClientGameLink>(game, *n->client_session_);
  const auto lose = [n](const QString& text) {
    if (n->lost_) return;
    n->lost_ = true;
    if (n->on_lost) n->on_lost(text);
  };
  connect(n->client_session_.get(), &net::ClientSession::disconnected, n,
          [lose] { lose(QString::fromUtf8(kHostGone)); });
  connect(n->client_link_.get(), &net::ClientGameLink::gameRefused, n, [lose](const QString& reason) { lose(reason); });
  n->client_link_->TakeGame(saved_game);
  return network;
}

NetworkGame::~NetworkGame() {
  // The links give the game its hooks back before the sessions go.
  host_link_.reset();
  client_link_.reset();
  if (client_session_) {
    disconnect(client_session_.get(), nullptr, this, nullptr);
    if (client_session_->connected()) client_session_->Disconnect(QStringLiteral("the player left the game"));
  }
  // The host's session tells every client before its connections close. Neither is inside one of
  // its own signals here: the owner lets a network game go from the event loop or a window.
  client_session_.reset();
  host_session_.reset();
}

}  // namespace ulmir
