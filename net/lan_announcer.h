// The host's announcement on the local network: once a second a UDP datagram to the broadcast
// address, so clients list the game without typing an address.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>

#include "net/messages.h"

namespace ulmir::net {

// The UDP port hosts announce to and clients listen on.
inline constexpr quint16 kLanAnnouncePort = 47474;

class LanAnnouncer : public QObject {
  Q_OBJECT

 public:
  static constexpr int kIntervalMs = 1000;

  explicit LanAnnouncer(QObject* parent = nullptr);

  // Where the datagrams go: the broadcast address and kLanAnnouncePort unless told otherwise (a
  // test on one computer sends to 127.0.0.1 and a port of its own).
  void SetTarget(const QHostAddress& address, quint16 port);
  // What goes out from the next datagram on: the free seats change as players join. An
  // announcement the clients would refuse is logged and not taken.
  void SetAnnouncement(const Announce& announce);
  // Sends at once and then every second, until Stop.
  void Start();
  void Stop();

 private:
  void SendAnnouncement();

  QUdpSocket socket_;
  QTimer timer_;
  QHostAddress target_address_{QHostAddress::Broadcast};
  quint16 target_port_ = kLanAnnouncePort;
  QByteArray datagram_;
  bool failing_ = false;
};

}  // namespace ulmir::net
