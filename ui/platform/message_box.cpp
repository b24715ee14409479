#include "ui/platform/message_box.h"

#include <QMessageBox>

namespace ulmir {

void ShowMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ulmir"), text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace ulmir
