// The program's message boxes, in its dark look with "Ulmir" as their caption: a message with an
// OK button, and a question.
#pragma once

#include <QString>

class QWidget;

namespace ulmir {

void ShowMessage(QWidget* parent, const QString& text);
// A question with the buttons "Ano" and "Ne"; true for "Ano".
bool AskYesNo(QWidget* parent, const QString& text);

}  // namespace ulmir
