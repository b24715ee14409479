// The addresses of this computer that players at others can reach it by, for the host's waiting
// window: IPv4 first, as people type those.
#pragma once

#include <QHostAddress>
#include <QList>

namespace ulmir::net {

// Every address of an interface that is up, loopback and IPv6 link-local ones left out (those
// need an interface name to be typed as well); the IPv4 ones first, each group in the system's order.
QList<QHostAddress> OwnAddresses();

}  // namespace ulmir::net
