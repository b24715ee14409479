/*
 * Implements a fixed-size 484 x 364 frameless editor window. The constructor builds a title box
 * limited to Windows-1250, a 360 x 360 board surface, a menu button and a palette with a label and
 * a picture per tile, then runs the new-board command and selects tile 0. Painting on the surface
 * writes the chosen tool's index into the board cell and marks the board unsaved. Closing from
 * outside is turned into the menu's close command, which alone sets closing_ so the close is
 * accepted. File and question dialogs are reached through callable members set here.
 */
#include "editor/board_editor.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "assets/pictures.h"
#include "editor/editor_widgets.h"
#include "editor/file_dialogs.h"
#include "editor/questions.h"
#include "ui/platform/cp1250_validator.h"
#include "ui/platform/fonts.h"
#include "ui/platform/message_box.h"

namespace ulmir {
namespace {

constexpr const char* kToolNames[kEditorTiles] = {"Volno", "Hráč 1", "Hráč 2", "Hráč 3", "Hráč 4", "Díra"};

}  // namespace

// An empty template_dir falls back to boards_dir.
BoardEditor::BoardEditor(const QString& boards_dir, QWidget* parent, const QString& template_dir)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      boards_dir_(boards_dir),
      template_dir_(template_dir.isEmpty() ? boards_dir : template_dir) {
  // An installed program's user board folder may not exist yet.
  QDir().mkpath(boards_dir_);
  setWindowTitle(QStringLiteral("Editor hracích desek"));
  setFixedSize(484, 364);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Centres on the widget's screen, or on the primary screen when the widget has none yet. With
  // neither, the window stays where it is.
  if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
    move(s->availableGeometry().center() - rect().center());
  }

  title_edit_ = new QLineEdit(this);
  title_edit_->setGeometry(7, 7, 115, 14);
  title_edit_->setFrame(false);
  title_edit_->setFont(UiFont(8.25));
  title_edit_->setTextMargins(2, 0, 2, 0);
  title_edit_->setStyleSheet(
      QStringLiteral("QLineEdit { background: rgb(128, 128, 128); color: white; border: none; padding: 0px;"
                     " selection-background-color: white; selection-color: rgb(32, 64, 128); }"
                     "QLineEdit:focus { background: rgb(32, 64, 128); }"));
  // What the box holds can always be saved and read back: Windows-1250 and no line breaks.
  title_edit_->setValidator(new Cp1250Validator(title_edit_));
  // textChanged also fires for text set by code, so any such change marks the board unsaved.
  connect(title_edit_, &QLineEdit::textChanged, this, [this] { unsaved_changes = true; });

  board_area_ = new EditorSurface(this);
  board_area_->setGeometry(122, 2, 360, 360);
  board_area_->setFocusPolicy(Qt::ClickFocus);
  board_area_->Reset(QSize(360, 360));
  // The surface reports each paint position to PaintAt in its own coordinates.
  board_area_->on_paint_at = [this](double x, double y) { PaintAt(x, y); };

  menu_button_ = new EditorBox(this, QRect(10, 313, 41, 41));
  menu_button_->setText(QStringLiteral("e"));
  menu_button_->SetTextFont(UiFont(33), Qt::AlignCenter);
  menu_button_->on_press = [this](double x, double y) { PressMenuButton(x, y); };

  for (int k = 0; k < kEditorTiles; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    // Rows are 28 pixels apart. For k = 2 the label spans y 160 to 176, and the 20-pixel picture
    // spans 158 to 178, two pixels beyond it on each side.
    tile_labels_[i] = new EditorBox(this, QRect(48, 104 + 28 * k, 62, 16));
    tile_labels_[i]->setText(QString::fromUtf8(kToolNames[i]));
    tile_labels_[i]->SetTextFont(UiFont(8.25), Qt::AlignLeft | Qt::AlignVCenter, 6);
    tile_labels_[i]->on_click = [this, k] { ChooseTool(k); };
    // The picture lies over the label's first pixel column.
    tile_boxes_[i] = new EditorBox(this, QRect(29, 102 + 28 * k, 20, 20));
    const qreal dpr = devicePixelRatioF();
    // The picture is made in device pixels, for example 40 x 40 at a ratio of 2.
    QImage tile = Picture(Pic::EditorTile, k, QSize(20, 20) * dpr);
    tile_boxes_[i]->setImage(tile);
    tile_boxes_[i]->on_click = [this, k] { ChooseTool(k); };
  }

  BuildMenu();

  // Each dialog opens in boards_dir_.
  ask_open_path = [this] {
    return OpenFileDlg(this, QStringLiteral("Otevřít desku"), QString::fromUtf8(kBoardFilter), boards_dir_);
  };
  ask_save_path = [this] {
    return SaveFileDlg(this, QStringLiteral("Uložit desku jako"), QString::fromUtf8(kBoardFilter), boards_dir_);
  };
  ask_save_changes = [this](const QString& text) {
    return AskYesNoCancel(this, QStringLiteral("Důležitý dotaz"), text);
  };
  show_message = [this](const QString& text) { ShowMessage(this, text); };

  // ChooseTool resets the current tool's label before switching, so tool must already hold a valid
  // index here.
  RunMenuCommand(kEditorNew);
  ChooseTool(0);
}

void BoardEditor::BuildMenu() {
  menu_ = new QMenu(this);
  menu_->setFont(UiFont(8.25, false));
  // In the editor's own colours: white on its grey, the chosen entry as the chosen palette entry.
  menu_->setStyleSheet(
      QStringLiteral("QMenu { background: rgb(64, 64, 64); color: white; border: 1px solid white; padding: 2px; }"
                     "QMenu::item { padding: 3px 20px 3px 12px; }"
                     "QMenu::item:selected { background: rgb(32, 64, 128); }"
                     "QMenu::separator { height: 1px; background: rgb(160, 160, 160); margin: 3px 6px; }"
                     "QMenu::right-arrow { width: 8px; height: 8px; }"));
  const auto add = [this](QMenu* into, const char* text, int command) {
    // Each action captures its own command number and runs it through RunMenuCommand.
    into->addAction(QString::fromUtf8(text), this, [this, command] { RunMenuCommand(command); });
  };
  add(menu_, "Nová deska", kEditorNew);
  add(menu_, "Otevřít desku", kEditorOpen);
  add(menu_, "Uložit desku", kEditorSave);
  add(menu_, "Uložit desku jako", kEditorSaveAs);
  add(menu_, "Zavřít editor", kEditorClose);
  menu_->addSeparator();
  // The submenu copies the main menu's font and style sheet.
  resize_menu_ = menu_->addMenu(QStringLiteral("Upravit"));
  resize_menu_->setFont(menu_->font());
  resize_menu_->setStyleSheet(menu_->styleSheet());
  add(resize_menu_, "Přidat řadu", kEditorAddRow);
  add(resize_menu_, "Přidat sloupec", kEditorAddColumn);
  add(resize_menu_, "Ubrat řadu", kEditorRemoveRow);
  add(resize_menu_, "Ubrat sloupec", kEditorRemoveColumn);
}

void BoardEditor::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // WA_OpaquePaintEvent is set, so the whole rectangle is filled on every paint.
  p.fillRect(rect(), kEditorGround);
  p.setPen(QPen(Qt::white, 1));
  p.drawRect(1, 1, 481, 361);    // the one-pixel frame, 482 x 362 at (1, 1)
  p.drawLine(121, 1, 121, 362);  // the board's left edge
  // Thin lines that set the title, the palette and the menu button apart.
  p.setPen(QPen(QColor(160, 160, 160), 1));
  p.drawLine(7, 27, 114, 27);
  p.drawLine(7, 88, 114, 88);
  p.drawLine(7, 276, 114, 276);
}

// Only a close started while closing_ is set is accepted. Any other close is ignored, and the
// close command is queued with a zero timer so it runs from the event loop after this handler
// returns.
void BoardEditor::closeEvent(QCloseEvent* e) {
  if (closing_) {
    e->accept();
    return;
  }
  // A close request from outside goes through the menu's command, which asks about changes.
  e->ignore();
  QTimer::singleShot(0, this, [this] { RunMenuCommand(kEditorClose); });
}

// An out-of-range index is ignored. The old label gets the plain ground back, the new one gets the
// chosen ground, and focus returns to the board.
void BoardEditor::ChooseTool(int k) {
  if (k < 0 || k >= kEditorTiles) return;
  tile_labels_[static_cast<std::size_t>(tool)]->SetGround(kEditorGround);
  tool = k;
  tile_labels_[static_cast<std::size_t>(k)]->SetGround(kEditorChosen);
  board_area_->setFocus();
}

// In the 41 x 41 button, (10, 30) opens the menu and (30, 10) does not. The menu pops up at the
// button's lower-left corner.
void BoardEditor::PressMenuButton(double x, double y) {
  // Only the lower-left half of the button opens the menu.
  if (x > y) return;
  menu_->popup(menu_button_->mapToGlobal(QPoint(0, menu_button_->height())));
}

// The tool index becomes the cell code as it is, so tool 0 writes code 0. The board is marked
// unsaved even when the cell already held that code.
void BoardEditor::PaintAt(double x, double y) {
  const EditorCell c = CellAt(board, x, y);
  board.At(c.x, c.y) = static_cast<std::uint8_t>(tool);
  PaintCell(c.x, c.y);
  board_area_->Refresh();
  unsaved_changes = true;
}

}  // namespace ulmir
