// The editor's questions, with Czech buttons.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace ulmir {

// "Ano", "Ne", "Storno" with a question icon; Yes is the default, Escape answers Cancel.
QMessageBox::StandardButton AskYesNoCancel(QWidget* parent, const QString& caption, const QString& text);

// "Ano", "Ne" with a warning icon; No is the default and the answer to Escape.
bool AskYesNo(QWidget* parent, const QString& caption, const QString& text);

}  // namespace ulmir
