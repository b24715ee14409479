// The log of the network sessions: why a connection was closed, who joined and who left. Messages
// are English; QT_LOGGING_RULES="ulmir.network.info=false" keeps only the faults.
#pragma once

#include <QLoggingCategory>

namespace ulmir::net {

Q_DECLARE_LOGGING_CATEGORY(network_log)

}  // namespace ulmir::net
