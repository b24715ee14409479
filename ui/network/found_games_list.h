// The join window's list of the games announced on the local network: one line a game (its title,
// its host and its free seats), kept up to date as the announcements come and stop. A game of
// another version is listed greyed, as out of reach.
#pragma once

#include <QHostAddress>
#include <QListWidget>

#include "net/lan_game_finder.h"

namespace ulmir {

class FoundGamesList : public QListWidget {
  Q_OBJECT

 public:
  explicit FoundGamesList(QWidget* parent);

  // Listens for announcements on `port`; false when it cannot (the list says so).
  bool Start(quint16 port = net::kLanAnnouncePort);
  void Stop();
  net::LanGameFinder& finder() { return finder_; }

  // The line of a found game.
  static QString GameLine(const net::FoundGame& game);

 signals:
  // Signals keep Qt's spelling.
  // NOLINTBEGIN(readability-identifier-naming)
  // A game's line was chosen: where to connect.
  void gameChosen(const QHostAddress& address, quint16 port);
  // A game's line was double-clicked or took Enter: connect there now.
  void gameActivated(const QHostAddress& address, quint16 port);
  // NOLINTEND(readability-identifier-naming)

 private:
  void Refill();

  net::LanGameFinder finder_;
};

}  // namespace ulmir
