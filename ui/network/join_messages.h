// What the join window tells a player whose join did not go through, in Czech: the host's refusal,
// a connection that failed, and the fields to fix before connecting.
#pragma once

#include <QString>

#include "net/messages.h"

namespace ulmir {

inline constexpr char kHostGone[] = "Spojení se hrou bylo přerušeno.";
inline constexpr char kNoConnection[] = "Ke hře se nepodařilo připojit. Zkontroluj adresu a port.";

QString RefusalText(net::RefusalReason reason);

// Why the typed fields cannot be sent, or an empty text: an address, a port 1..65535, a code of
// six digits and a name the host would take (its ends trimmed, as it is sent).
QString JoinFieldsFault(const QString& address, const QString& port, const QString& code, const QString& name);

}  // namespace ulmir
