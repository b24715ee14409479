// The editor's commands: the menu, loading, saving and drawing the board.
#include <QCoreApplication>
#include <QLineEdit>
#include <cmath>

#include "assets/pictures.h"
#include "core/board_file.h"
#include "editor/ed_widgets.h"
#include "editor/frm_edit.h"

namespace ulmir {

void FrmEdit::ZPopMenu(int n) {
  // Whether the board on screen still has changes that no file holds, should the command leave
  // it on screen after all.
  bool unsaved = EdChanged;
  if ((n == kEdNew || n == kEdOpen || n == kEdClose) && EdChanged) {
    const QString text = QStringLiteral("V hrací desce '") + Text1->text() + QStringLiteral("' byly provedeny změny, uložit?");
    switch (askSave(text)) {
      case QMessageBox::Yes:
        // The user asked to keep the board: unless it is saved, it stays, also when the save
        // dialog is cancelled.
        if (SaveCommand(fn == QStringLiteral("*")) != Saved::Yes) return;
        unsaved = EdChanged;
        break;
      case QMessageBox::No:
        EdChanged = false;
        break;
      default:
        return;
    }
  }
  switch (n) {
    case kEdNew:
      NewBoard();
      break;
    case kEdOpen:
      // A cancelled dialog or a refused file leaves the board, and so its changes, as they were.
      if (!OpenBoard(openFileDlg())) EdChanged = unsaved;
      break;
    case kEdSave:
      SaveCommand(fn == QStringLiteral("*"));
      break;
    case kEdSaveAs:
      SaveCommand(true);
      break;
    case kEdClose:
      Close();
      break;
    case kEdAddRow:
    case kEdAddColumn:
    case kEdRemoveRow:
    case kEdRemoveColumn:
      if (ResizeBoard(Ed, n)) Redraw();
      break;
    default:
      break;
  }
}

FrmEdit::Saved FrmEdit::SaveCommand(bool askName) {
  const QString path = askName ? saveFileDlg() : fn;
  if (path.isEmpty()) return Saved::Cancelled;
  return SaveBoard(path) ? Saved::Yes : Saved::Failed;
}

bool FrmEdit::SaveBoard(const QString& path) {
  if (path.isEmpty()) return false;
  const auto written = ulmir::SaveBoard(path.toStdString(), ToBoardData(Ed, Text1->text().toStdString()));
  if (!written) {
    showMessage(QString::fromStdString(written.error()));
    return false;
  }
  EdChanged = false;
  fn = path;
  return true;
}

bool FrmEdit::OpenBoard(const QString& path) {
  if (path.isEmpty()) return false;
  // The file is read and checked whole before anything on screen is cleared.
  const auto data = ReadBoard(path.toStdString(), BoardReader::Editor);
  if (!data) {
    showMessage(QString::fromStdString(data.error()));
    return false;
  }
  ShowBoard(*data);
  fn = path;
  return true;
}

void FrmEdit::NewBoard() {
  auto data = ReadBoard((templateDir_ + QStringLiteral("/pattern.ulmE")).toStdString(), BoardReader::Editor);
  ShowBoard(data ? *data : EmptyBoard());
  fn = QStringLiteral("*");
}

void FrmEdit::ShowBoard(const BoardData& data) {
  // Lets the menu disappear before the board is drawn; user input waits until the board is in.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  LoadBoard(Ed, data);
  Text1->setText(QString::fromStdString(data.Title));
  Redraw();
  EdChanged = false;
}

void FrmEdit::Redraw() {
  Picture1->Reset(QSize(360, 360));
  for (int y = 0; y < Ed.EdH; ++y) {
    for (int x = 0; x < Ed.EdW; ++x) DRWP(x, y);
    Picture1->Refresh();
  }
}

void FrmEdit::DRWP(int x, int y) {
  // The tile's edges go to whole pixels, so every tile is sharp and the grid lines are exactly
  // one pixel wide: the right edge of a tile is always one less than the left edge of the next.
  const EdRect r = TileRect(Ed, x, y);
  const auto px = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
  const QRect target(QPoint(px(r.x), px(r.y)), QPoint(px(r.x + r.w) - 1, px(r.y + r.h) - 1));
  const qreal dpr = Picture1->image().devicePixelRatio();
  Picture1->Paint(QRectF(target), Tile(Ed.At(x, y), target.size() * dpr));
}

const QImage& FrmEdit::Tile(int code, QSize size) {
  const auto key = std::make_tuple(code, size.width(), size.height());
  auto it = tiles_.find(key);
  if (it == tiles_.end()) {
    it = tiles_.emplace(key, Picture(Pic::EditorTile, code, size).convertToFormat(QImage::Format_RGB32)).first;
  }
  return it->second;
}

void FrmEdit::Close() {
  closing_ = true;
  close();
  if (onClosed) onClosed();
  deleteLater();
}

}  // namespace ulmir
