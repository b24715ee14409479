// The editor's commands: the menu, loading, saving and drawing the board.
#include <QCoreApplication>
#include <QLineEdit>
#include <cmath>

#include "assets/pictures.h"
#include "core/board_file.h"
#include "editor/board_editor.h"
#include "editor/editor_widgets.h"

namespace ulmir {

void BoardEditor::RunMenuCommand(int n) {
  // Whether the board on screen still has changes that no file holds, should the command leave
  // it on screen after all.
  bool unsaved = unsaved_changes;
  if ((n == kEditorNew || n == kEditorOpen || n == kEditorClose) && unsaved_changes) {
    const QString text =
        QStringLiteral("V hrací desce '") + title_edit_->text() + QStringLiteral("' byly provedeny změny, uložit?");
    switch (ask_save_changes(text)) {
      case QMessageBox::Yes:
        // The user asked to keep the board: unless it is saved, it stays, also when the save
        // dialog is cancelled.
        if (SaveCommand(file_path == QStringLiteral("*")) != Saved::Yes) return;
        unsaved = unsaved_changes;
        break;
      case QMessageBox::No:
        unsaved_changes = false;
        break;
      default:
        return;
    }
  }
  switch (n) {
    case kEditorNew:
      NewBoard();
      break;
    case kEditorOpen:
      // A cancelled dialog or a refused file leaves the board, and so its changes, as they were.
      if (!OpenBoard(ask_open_path())) unsaved_changes = unsaved;
      break;
    case kEditorSave:
      SaveCommand(file_path == QStringLiteral("*"));
      break;
    case kEditorSaveAs:
      SaveCommand(true);
      break;
    case kEditorClose:
      Close();
      break;
    case kEditorAddRow:
    case kEditorAddColumn:
    case kEditorRemoveRow:
    case kEditorRemoveColumn:
      if (ResizeBoard(board, n)) Redraw();
      break;
    default:
      break;
  }
}

BoardEditor::Saved BoardEditor::SaveCommand(bool ask_name) {
  const QString path = ask_name ? ask_save_path() : file_path;
  if (path.isEmpty()) return Saved::Cancelled;
  return SaveBoard(path) ? Saved::Yes : Saved::Failed;
}

bool BoardEditor::SaveBoard(const QString& path) {
  if (path.isEmpty()) return false;
  const auto written = ulmir::SaveBoard(path.toStdString(), ToBoardData(board, title_edit_->text().toStdString()));
  if (!written) {
    show_message(QString::fromStdString(written.error()));
    return false;
  }
  unsaved_changes = false;
  file_path = path;
  return true;
}

bool BoardEditor::OpenBoard(const QString& path) {
  if (path.isEmpty()) return false;
  // The file is read and checked whole before anything on screen is cleared.
  const auto data = ReadBoard(path.toStdString(), BoardReader::Editor);
  if (!data) {
    show_message(QString::fromStdString(data.error()));
    return false;
  }
  ShowBoard(*data);
  file_path = path;
  return true;
}

void BoardEditor::NewBoard() {
  auto data = ReadBoard((template_dir_ + QStringLiteral("/pattern.ulmE")).toStdString(), BoardReader::Editor);
  ShowBoard(data ? *data : EmptyBoard());
  file_path = QStringLiteral("*");
}

void BoardEditor::ShowBoard(const BoardData& data) {
  // Lets the menu disappear before the board is drawn; user input waits until the board is in.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  LoadBoard(board, data);
  title_edit_->setText(QString::fromStdString(data.title));
  Redraw();
  unsaved_changes = false;
}

void BoardEditor::Redraw() {
  board_area_->Reset(QSize(360, 360));
  for (int y = 0; y < board.height; ++y) {
    for (int x = 0; x < board.width; ++x) PaintCell(x, y);
    board_area_->Refresh();
  }
}

void BoardEditor::PaintCell(int x, int y) {
  // The tile's edges go to whole pixels, so every tile is sharp and the grid lines are exactly
  // one pixel wide: the right edge of a tile is always one less than the left edge of the next.
  const Rect r = TileRect(board, x, y);
  const auto px = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
  const QRect target(QPoint(px(r.left), px(r.top)), QPoint(px(r.right()) - 1, px(r.bottom()) - 1));
  const qreal dpr = board_area_->image().devicePixelRatio();
  board_area_->Paint(QRectF(target), Tile(board.At(x, y), target.size() * dpr));
}

const QImage& BoardEditor::Tile(int code, QSize size) {
  const auto key = std::make_tuple(code, size.width(), size.height());
  auto it = tiles_.find(key);
  if (it == tiles_.end()) {
    it = tiles_.emplace(key, Picture(Pic::EditorTile, code, size).convertToFormat(QImage::Format_RGB32)).first;
  }
  return it->second;
}

void BoardEditor::Close() {
  closing_ = true;
  close();
  if (on_closed) on_closed();
  deleteLater();
}

}  // namespace ulmir
