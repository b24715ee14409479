// The file dialogs of the board editor: Qt's own dialog widgets (not the desktop's), so they look
// and behave the same everywhere. Both are modal over their owner and give the chosen path, or an
// empty text when the user cancels.
#pragma once

#include <QFileDialog>
#include <QString>
#include <memory>

namespace ulmir {

inline constexpr char kBoardFilter[] = "Hrací desky Ulmiru (*.ulm)";

// A dialog that checks the chosen name before it closes: the open dialog takes existing files
// only; the save dialog asks before it replaces a file, also the one that the editor's ".ulm"
// will make of the name typed.
class BoardFileDialog : public QFileDialog {
  Q_OBJECT

 public:
  BoardFileDialog(QWidget* owner, bool save, const QString& title, const QString& filter, const QString& folder);

  // The path the dialog was accepted with, or an empty text.
  QString ChosenPath() const;

 public slots:
  void accept() override;

 private:
  bool save_;
};

QString OpenFileDlg(QWidget* owner, const QString& title, const QString& filter, const QString& folder);
QString SaveFileDlg(QWidget* owner, const QString& title, const QString& filter, const QString& folder);

}  // namespace ulmir
