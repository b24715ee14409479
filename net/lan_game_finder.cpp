/*
 * Keeps a list of the games announced on the local network from UDP datagrams. ReadDatagrams
 * decodes each one and keys it by the sender's address and the announced TCP port, adding a new
 * entry or refreshing an existing one. A timer started by Start calls DropSilentGames, which
 * removes entries not heard within kSilenceToDrop. Each batch of changes emits gamesChanged once;
 * Stop clears the list and closes the socket.
 */
#include "net/lan_game_finder.h"

#include <QNetworkDatagram>
#include <algorithm>

#include "net/network_log.h"

namespace ulmir::net {

namespace {

// Often enough that a silent game goes within a fraction of a second of its three.
constexpr int kSilenceCheckMs = 250;

QHostAddress PlainAddress(const QHostAddress& address) {
  bool is_ipv4 = false;
  // An IPv4 sender can arrive as an IPv4-mapped IPv6 address; turning it into plain IPv4 lets
  // repeated datagrams from one host compare equal.
  const quint32 ipv4 = address.toIPv4Address(&is_ipv4);
  return is_ipv4 ? QHostAddress(ipv4) : address;
}

}  // namespace

LanGameFinder::LanGameFinder(QObject* parent) : QObject(parent) {
  connect(&socket_, &QUdpSocket::readyRead, this, &LanGameFinder::ReadDatagrams);
  connect(&silence_timer_, &QTimer::timeout, this, &LanGameFinder::DropSilentGames);
}

bool LanGameFinder::Start(quint16 port) {
  // Two programs on one computer may both look for games.
  if (!socket_.bind(QHostAddress::AnyIPv4, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
    qCWarning(network_log).noquote() << "Cannot listen for games on UDP port" << port << "-" << socket_.errorString();
    return false;
  }
  silence_timer_.start(kSilenceCheckMs);
  return true;
}

void LanGameFinder::Stop() {
  silence_timer_.stop();
  socket_.close();
  // gamesChanged is emitted only when entries were actually removed.
  if (games_.empty()) return;
  games_.clear();
  emit gamesChanged();
}

void LanGameFinder::ReadDatagrams() {
  bool changed = false;
  while (socket_.hasPendingDatagrams()) {
    // Reading one byte beyond the limit lets the decoder see an oversized datagram as too long,
    // instead of a cut one that might pass.
    const QNetworkDatagram datagram = socket_.receiveDatagram(static_cast<qint64>(kMaxAnnounceBytes) + 1);
    const QByteArray data = datagram.data();
    const Result<Announce> announce = DecodeAnnouncement(std::string_view(data.constData(), data.size()));
    const QHostAddress sender = PlainAddress(datagram.senderAddress());
    if (!announce) {
      // Anyone may send to this port; what is not an announcement is left out of the list.
      qCWarning(network_log).noquote() << "Not an announcement from" << sender.toString() << "-"
                                       << QString::fromStdString(announce.error());
      continue;
    }
    const auto same_game = [&](const FoundGame& game) {
      return game.address == sender && game.announce.port == announce->port;
    };
    const auto it = std::find_if(games_.begin(), games_.end(), same_game);
    if (it == games_.end()) {
      games_.push_back(FoundGame{sender, *announce, clock_()});
      changed = true;
    } else {
      // A refresh that repeats the same announcement updates last_heard without emitting.
      changed = changed || !(it->announce == *announce);
      it->announce = *announce;
      it->last_heard = clock_();
    }
  }
  if (changed) emit gamesChanged();
}

void LanGameFinder::DropSilentGames() {
  const SessionTime now = clock_();
  // Checks every 250 ms against 3 s, so a silent game goes between 3 and 3.25 s after it was last
  // heard.
  const auto silent = [&](const FoundGame& game) { return now - game.last_heard >= kSilenceToDrop; };
  if (std::erase_if(games_, silent) > 0) emit gamesChanged();
}

}  // namespace ulmir::net
