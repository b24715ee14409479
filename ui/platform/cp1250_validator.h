// Accepts only texts that Windows-1250 can hold and that have no control characters, so a name
// typed into a box is saved and read back unchanged.
#pragma once

#include <QValidator>

namespace ulmir {

class Cp1250Validator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

}  // namespace ulmir
