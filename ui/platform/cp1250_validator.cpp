/*
 * Rejects control characters first, then any text whose UTF-8 form FirstUnencodable flags.
 */
#include "ui/platform/cp1250_validator.h"

#include "core/text_1250.h"

namespace ulmir {

QValidator::State Cp1250Validator::validate(QString& input, int&) const {
  for (const QChar c : input) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return Invalid;
  }
  return FirstUnencodable(input.toStdString()) ? Invalid : Acceptable;
}

}  // namespace ulmir
