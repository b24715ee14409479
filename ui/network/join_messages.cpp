/*
 * Turns a host's refusal reason into Czech text. It also checks the join fields before any
 * connection is tried, returning the first problem found or an empty string when all pass.
 */
#include "ui/network/join_messages.h"

#include <algorithm>

#include "core/utf8.h"

namespace ulmir {

QString RefusalText(net::RefusalReason reason) {
  switch (reason) {
    case net::RefusalReason::WrongCode:
      return QStringLiteral("Kód ke hře nesouhlasí. Zkontroluj ho a zkus to znovu.");
    case net::RefusalReason::GameFull:
      return QStringLiteral("Ve hře už není volné místo.");
    case net::RefusalReason::SeatTaken:
      return QStringLiteral("Toto místo už je obsazené.");
    case net::RefusalReason::NameTaken:
      return QStringLiteral("Hráč s tímto jménem už ve hře je. Zvol jiné jméno.");
    case net::RefusalReason::Blocked:
      return QStringLiteral("Příliš mnoho špatných kódů. Zkus to znovu za minutu.");
    case net::RefusalReason::BadVersion:
      return QStringLiteral("Hostitel má jinou verzi programu.");
    case net::RefusalReason::GameRunning:
      return QStringLiteral("Hra už začala bez tebe.");
  }
  // Reached only for a value outside the named reasons, since every listed case returns.
  return QStringLiteral("Hostitel připojení odmítl.");
}

QString JoinFieldsFault(const QString& address, const QString& port, const QString& code, const QString& name) {
  if (address.trimmed().isEmpty()) return QStringLiteral("Vyber hru ze seznamu, nebo zadej adresu.");
  bool number = false;
  // toUInt fails on empty or non-numeric text. The range check then rejects 0 and values such as
  // 70000, so the caller's later cast to quint16 cannot wrap.
  const uint port_number = port.toUInt(&number);
  if (!number || port_number < 1 || port_number > 65535) return QStringLiteral("Port je číslo od 1 do 65535.");
  // The length is counted in UTF-16 units, which equals the digit count for ASCII digits. The test
  // accepts only '0' to '9'.
  if (code.size() != static_cast<qsizetype>(net::kJoinCodeDigits) ||
      !std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
    return QStringLiteral("Kód ke hře má šest číslic.");
  }
  if (name.trimmed().isEmpty()) return QStringLiteral("Napiš své jméno.");
  // The limit counts code points of the UTF-8 form, so an accented name is measured by its
  // letters, not its bytes.
  if (Utf8CodePoints(name.trimmed().toStdString()).size() > net::kMaxNameChars) {
    return QStringLiteral("Jméno může mít nejvýš %1 znaků.").arg(net::kMaxNameChars);
  }
  // Whatever else the host would refuse (the name box lets through only what the game can show).
  if (!net::MessageFault(net::Join{code.toStdString(), name.trimmed().toStdString(), -1}).empty()) {
    return QStringLiteral("Takové jméno hra nepřenese. Zvol jiné.");
  }
  return {};
}

}  // namespace ulmir
