/*
 * Shows modal message boxes in the dark look; exec() returns only once the box is closed.
 */
#include "ui/platform/message_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/platform/dark_look.h"

namespace ulmir {

void ShowMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ulmir"), text, QMessageBox::Ok, parent);
  MakeDark(box);
  box.exec();
}

bool AskYesNo(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ulmir"), text, QMessageBox::NoButton, parent);
  MakeDark(box);
  QAbstractButton* yes = box.addButton(QStringLiteral("Ano"), QMessageBox::YesRole);
  QAbstractButton* no = box.addButton(QStringLiteral("Ne"), QMessageBox::NoRole);
  // No is both the default and the escape button, so Enter, Escape or closing the box all answer
  // no; addButton with a text returns a QPushButton, which the cast restores.
  box.setDefaultButton(static_cast<QPushButton*>(no));
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

}  // namespace ulmir
