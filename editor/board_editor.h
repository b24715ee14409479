// The board editor: 484 x 364, frameless, a title box, the board area with its grid of tiles,
// the palette of six cell codes and the menu button "e" with the popup menu that creates, opens,
// saves and resizes boards and closes the editor.
//
// Create it with new when it is needed; it destroys itself when its menu closes it, after it has
// called on_closed. It starts with a new board from the template and palette entry 0.
#pragma once

#include <QImage>
#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <tuple>

#include "editor/editor_board.h"

class QLineEdit;
class QMenu;

namespace ulmir {

class EditorBox;
class EditorSurface;

inline const QColor kEditorGround{64, 64, 64};
inline const QColor kEditorChosen{32, 64, 128};

class BoardEditor : public QWidget {
  Q_OBJECT

 public:
  // `boards_dir` is the folder of the user's board files, where the file dialogs start; the
  // template "pattern.ulmE" is read from `template_dir` (by default the same folder).
  explicit BoardEditor(const QString& boards_dir, QWidget* parent = nullptr, const QString& template_dir = {});

  // Commands 0..8 of the popup menu (EditorCommand); 0, 1 and 4 first ask about unsaved changes.
  void RunMenuCommand(int n);
  // Loads a board file. A file the editor cannot hold is refused with a message and the board
  // shown stays as it was. Returns whether the board was replaced; an empty path does nothing.
  bool OpenBoard(const QString& path);
  // Saves the board under `path` (".ulm" added unless it ends in it). A failure is shown and
  // leaves unsaved_changes set, `file_path` unchanged and the old file intact. An empty path does nothing.
  bool SaveBoard(const QString& path);
  // Paints one cell from cells.
  void PaintCell(int x, int y);
  // A palette entry was clicked.
  void ChooseTool(int k);

  // Called when the editor has closed (command 4), just before it is destroyed.
  std::function<void()> on_closed;

  // What the editor asks the user, replaceable in tests. By default the file dialogs with their
  // titles, filter and the board folder, and message boxes.
  std::function<QString()> ask_open_path;
  std::function<QString()> ask_save_path;
  std::function<QMessageBox::StandardButton(const QString& text)> ask_save_changes;
  std::function<void(const QString& text)> show_message;

  EditorBoard board;
  int tool = 0;
  bool unsaved_changes = false;
  QString file_path = QStringLiteral("*");  // "*": never saved

  // The widgets the tests reach.
  QLineEdit* title_edit() const { return title_edit_; }
  EditorSurface* board_area() const { return board_area_; }
  EditorBox* menu_button() const { return menu_button_; }
  const std::array<EditorBox*, kEditorTiles>& tile_boxes() const { return tile_boxes_; }
  const std::array<EditorBox*, kEditorTiles>& tile_labels() const { return tile_labels_; }
  QMenu* menu() const { return menu_; }
  QMenu* resize_menu() const { return resize_menu_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  enum class Saved { Yes, Cancelled, Failed };

  void BuildMenu();
  void PressMenuButton(double x, double y);
  void PaintAt(double x, double y);
  Saved SaveCommand(bool ask_name);
  void NewBoard();
  void ShowBoard(const BoardData& data);
  void Redraw();
  void Close();
  const QImage& Tile(int code, QSize size);

  QLineEdit* title_edit_ = nullptr;
  EditorSurface* board_area_ = nullptr;
  EditorBox* menu_button_ = nullptr;  // menu button "e"
  std::array<EditorBox*, kEditorTiles> tile_boxes_{};
  std::array<EditorBox*, kEditorTiles> tile_labels_{};
  QMenu* menu_ = nullptr;
  QMenu* resize_menu_ = nullptr;  // "Upravit"
  QString boards_dir_;
  QString template_dir_;
  bool closing_ = false;
  std::map<std::tuple<int, int, int>, QImage> tiles_;
};

}  // namespace ulmir
