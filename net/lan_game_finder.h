// A client's list of the games announced on the local network: each host's latest announcement,
// kept while it repeats and dropped three seconds after it stops.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>
#include <vector>

#include "net/lan_announcer.h"
#include "net/messages.h"
#include "net/session_clock.h"

namespace ulmir::net {

struct FoundGame {
  QHostAddress address;  // the host's; announce.port is the game's TCP port there
  Announce announce;     // another version than ours too: the list can say the game is out of reach
  SessionTime last_heard{};
};

class LanGameFinder : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::seconds kSilenceToDrop{3};

  explicit LanGameFinder(QObject* parent = nullptr);

  // Listens on `port` (0: any free port, port() tells which), shared with other programs on this
  // computer that listen there too. False, with a warning, when the port cannot be had.
  bool Start(quint16 port = kLanAnnouncePort);
  void Stop();
  quint16 port() const { return socket_.localPort(); }
  void SetClock(SessionClock clock) { clock_ = std::move(clock); }

  // The games heard, in the order they were first heard.
  const std::vector<FoundGame>& games() const { return games_; }

 signals:
  // Signals keep Qt's spelling.
  // NOLINTBEGIN(readability-identifier-naming)
  // A game came, went, or announces something else (its free seats, its title).
  void gamesChanged();
  // NOLINTEND(readability-identifier-naming)

 private:
  void ReadDatagrams();
  void DropSilentGames();

  QUdpSocket socket_;
  QTimer silence_timer_;
  SessionClock clock_ = SteadyClock();
  std::vector<FoundGame> games_;
};

}  // namespace ulmir::net
