/*
 * Gathers the addresses of interfaces that are up, running and not loopback, drops loopback and
 * link-local addresses, and returns the IPv4 ones ahead of the IPv6 ones.
 */
#include "net/own_addresses.h"

#include <QNetworkInterface>

namespace ulmir::net {

QList<QHostAddress> OwnAddresses() {
  QList<QHostAddress> ipv4;
  QList<QHostAddress> ipv6;
  for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
    const QNetworkInterface::InterfaceFlags flags = interface.flags();
    if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning) ||
        flags.testFlag(QNetworkInterface::IsLoopBack)) {
      continue;
    }
    for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
      const QHostAddress address = entry.ip();
      // Link-local IPv4 addresses are dropped here as well, not only IPv6 ones.
      if (address.isLoopback() || address.isLinkLocal()) continue;
      if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        ipv4.append(address);
      } else if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        ipv6.append(address);
      }
    }
  }
  return ipv4 + ipv6;
}

}  // namespace ulmir::net
