/*
 * Defines the network log category that network_log.h declares, named ulmir.network.
 */
#include "net/network_log.h"

namespace ulmir::net {

Q_LOGGING_CATEGORY(network_log, "ulmir.network")

}  // namespace ulmir::net
