/*
 * Builds the editor's open and save dialogs on QFileDialog, with Czech labels, and checks the
 * chosen name in accept before the dialog may close. Run shows a dialog modally with exec and
 * reads ChosenPath afterwards. ChosenPath is empty unless the dialog ended Accepted, which is how
 * a cancel reaches the editor. OpenFileDlg and SaveFileDlg differ only in the mode they pass.
 */
#include "editor/file_dialogs.h"

#include <QFileInfo>

#include "core/board_file.h"
#include "editor/questions.h"
#include "ui/platform/message_box.h"

namespace ulmir {

BoardFileDialog::BoardFileDialog(QWidget* owner, bool save, const QString& title, const QString& filter,
                                 const QString& folder)
    : QFileDialog(owner, title, folder, filter), save_(save) {
  // Qt's widget-based dialog is used, as the header says, so the dialog looks and behaves the same
  // on every desktop.
  setOption(QFileDialog::DontUseNativeDialog);
  // Replacing is asked about in accept(), where the name the board is really written to is known.
  setOption(QFileDialog::DontConfirmOverwrite);
  // Save mode allows a name not yet on disk; open mode allows existing files only.
  setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  setViewMode(QFileDialog::List);
  setLabelText(QFileDialog::LookIn, QStringLiteral("Hledat v:"));
  setLabelText(QFileDialog::FileName, QStringLiteral("Název souboru:"));
  setLabelText(QFileDialog::FileType, QStringLiteral("Typ souborů:"));
  setLabelText(QFileDialog::Accept, save ? QStringLiteral("Uložit") : QStringLiteral("Otevřít"));
  setLabelText(QFileDialog::Reject, QStringLiteral("Storno"));
}

QString BoardFileDialog::ChosenPath() const {
  // A rejected dialog gives an empty path. SaveCommand treats that as Cancelled, and OpenBoard
  // does nothing with it.
  if (result() != QDialog::Accepted) return {};
  const QStringList files = selectedFiles();
  // Only the first selected file is taken; ExistingFile and AnyFile allow a single choice.
  return files.isEmpty() ? QString() : files.first();
}

void BoardFileDialog::accept() {
  const QStringList files = selectedFiles();
  const QString chosen = files.isEmpty() ? QString() : files.first();
  const QFileInfo info(chosen);
  // A folder, or nothing typed: the dialog's own handling (it opens the folder).
  if (chosen.isEmpty() || info.isDir()) {
    QFileDialog::accept();
    return;
  }
  if (!save_) {
    // A name that is no existing file is refused with a message, and the dialog stays open for
    // another choice.
    if (!info.isFile()) {
      ShowMessage(this, QStringLiteral("Soubor '%1' neexistuje.").arg(info.fileName()));
      return;
    }
  } else {
    // The check uses BoardFileName of the typed name, so it asks about the file that will really
    // be written. Per the header, typing "deska" asks about an existing "deska.ulm".
    const QFileInfo target(QString::fromStdString(BoardFileName(chosen.toStdString())));
    if (target.exists() &&
        !AskYesNo(this, windowTitle(),
                  QStringLiteral("Soubor '%1' už existuje.\nChcete ho nahradit?").arg(target.fileName()))) {
      // Answering No keeps the dialog open, so another name can be typed.
      return;
    }
  }
  // Reached only after the checks pass; this closes the dialog as Accepted.
  QFileDialog::accept();
}

namespace {

QString Run(QWidget* owner, bool save, const QString& title, const QString& filter, const QString& folder) {
  BoardFileDialog dlg(owner, save, title, filter, folder);
  // exec blocks until the dialog closes. The path is read while the dialog still exists, just
  // before it goes out of scope.
  dlg.exec();
  return dlg.ChosenPath();
}

}  // namespace

QString OpenFileDlg(QWidget* owner, const QString& title, const QString& filter, const QString& folder) {
  return Run(owner, false, title, filter, folder);
}

QString SaveFileDlg(QWidget* owner, const QString& title, const QString& filter, const QString& folder) {
  return Run(owner, true, title, filter, folder);
}

}  // namespace ulmir
