// The program's one kind of message: a box with an OK button and "Ulmir" as its caption.
#pragma once

#include <QString>

class QWidget;

namespace ulmir {

void ShowMessage(QWidget* parent, const QString& text);

}  // namespace ulmir
