#include "net/lan_announcer.h"

#include "net/network_log.h"

namespace ulmir::net {

LanAnnouncer::LanAnnouncer(QObject* parent) : QObject(parent) {
  connect(&timer_, &QTimer::timeout, this, &LanAnnouncer::SendAnnouncement);
}

void LanAnnouncer::SetTarget(const QHostAddress& address, quint16 port) {
  target_address_ = address;
  target_port_ = port;
}

void LanAnnouncer::SetAnnouncement(const Announce& announce) {
  if (const std::string fault = MessageFault(announce); !fault.empty()) {
    qCWarning(network_log).noquote() << "Not announcing:" << QString::fromStdString(fault);
    return;
  }
  datagram_ = QByteArray::fromStdString(EncodeMessage(announce));
}

void LanAnnouncer::Start() {
  SendAnnouncement();
  timer_.start(kIntervalMs);
}

void LanAnnouncer::Stop() { timer_.stop(); }

void LanAnnouncer::SendAnnouncement() {
  if (datagram_.isEmpty()) return;
  const bool sent = socket_.writeDatagram(datagram_, target_address_, target_port_) >= 0;
  // A network without broadcast, or none at all: the game can still be joined by its address. Said
  // once, not every second.
  if (!sent && !failing_) {
    qCWarning(network_log).noquote() << "Announcement not sent to" << target_address_.toString() << "-"
                                     << socket_.errorString();
  }
  failing_ = !sent;
}

}  // namespace ulmir::net
