/*
 * Builds the frameless 484 x 364 editor window: a title line, a 360 x 360 board surface, the menu
 * button, six palette entries and the popup menu. The widgets' callbacks lead into the editor: a
 * press or drag on the board goes through Picture1_Paint, which finds the cell, stores EdTool in
 * it, draws it and sets EdChanged; editing the title also sets EdChanged. Menu entries, and a
 * close request from outside, call ZPopMenu with a command number. The constructor finishes by
 * starting a new board and choosing entry 0.
 */
#include "editor/frm_edit.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "assets/pictures.h"
#include "editor/ed_widgets.h"
#include "editor/file_dialogs.h"
#include "editor/questions.h"
#include "ui/platform/cp1250_validator.h"
#include "ui/platform/fonts.h"
#include "ui/platform/message_box.h"

namespace ulmir {
namespace {

constexpr const char* kToolNames[kEdTiles] = {"Volno", "Hráč 1", "Hráč 2", "Hráč 3", "Hráč 4", "Díra"};

}  // namespace

// An empty templateDir means the template is read from boardsDir.
FrmEdit::FrmEdit(const QString& boardsDir, QWidget* parent, const QString& templateDir)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      boardsDir_(boardsDir),
      templateDir_(templateDir.isEmpty() ? boardsDir : templateDir) {
  // An installed program's user board folder may not exist yet.
  QDir().mkpath(boardsDir_);
  setWindowTitle(QStringLiteral("Editor hracích desek"));
  // The 360 x 360 board at (122, 2) fits inside the white frame that paintEvent draws from (1, 1)
  // to (482, 362).
  setFixedSize(484, 364);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Centres on the window's own screen, or on the primary screen while it has none. With neither,
  // the window stays where it is.
  if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
    move(s->availableGeometry().center() - rect().center());
  }

  Text1 = new QLineEdit(this);
  Text1->setGeometry(7, 7, 115, 14);
  Text1->setFrame(false);
  Text1->setFont(UiFont(8.25));
  Text1->setTextMargins(2, 0, 2, 0);
  Text1->setStyleSheet(QStringLiteral(
      "QLineEdit { background: rgb(128, 128, 128); color: white; border: none; padding: 0px;"
      " selection-background-color: white; selection-color: rgb(32, 64, 128); }"
      "QLineEdit:focus { background: rgb(32, 64, 128); }"));
  // What the box holds can always be saved and read back: Windows-1250 and no line breaks.
  Text1->setValidator(new Cp1250Validator(Text1));
  // Any change of text, one typed letter included, marks the board changed.
  connect(Text1, &QLineEdit::textChanged, this, [this] { EdChanged = true; });

  Picture1 = new EdSurface(this);
  Picture1->setGeometry(122, 2, 360, 360);
  Picture1->setFocusPolicy(Qt::ClickFocus);
  // Gives the surface its 360 x 360 image before anything is drawn on it.
  Picture1->Reset(QSize(360, 360));
  Picture1->onPaintAt = [this](double x, double y) { Picture1_Paint(x, y); };

  Label1 = new EdBox(this, QRect(10, 313, 41, 41));
  Label1->setText(QStringLiteral("e"));
  Label1->setTextFont(UiFont(33), Qt::AlignCenter);
  // The position inside the button goes to Label1_MouseDown, which decides whether the menu opens.
  Label1->onPress = [this](double x, double y) { Label1_MouseDown(x, y); };

  for (int k = 0; k < kEdTiles; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    // Rows are 28 pixels apart: entry k's label starts at y 104 + 28k, so entry 5 is at 244. The
    // 20-pixel picture starts 2 pixels higher, so it is centred on the 16-pixel label.
    lblO[i] = new EdBox(this, QRect(48, 104 + 28 * k, 62, 16));
    lblO[i]->setText(QString::fromUtf8(kToolNames[i]));
    lblO[i]->setTextFont(UiFont(8.25), Qt::AlignLeft | Qt::AlignVCenter, 6);
    lblO[i]->onClick = [this, k] { ChooseTool(k); };
    // The picture lies over the label's first pixel column.
    imO[i] = new EdBox(this, QRect(29, 102 + 28 * k, 20, 20));
    // The tile is rendered at device pixels so it stays sharp on scaled screens.
    const qreal dpr = devicePixelRatioF();
    QImage tile = Picture(Pic::EditorTile, k, QSize(20, 20) * dpr);
    imO[i]->setImage(tile);
    // The label and the picture both choose the same entry.
    imO[i]->onClick = [this, k] { ChooseTool(k); };
  }

  BuildMenu();

  // The dialogs start in the user's board folder. These functions are set before the ZPopMenu call
  // below, which may need them.
  openFileDlg = [this] { return OpenFileDlg(this, QStringLiteral("Otevřít desku"), QString::fromUtf8(kBoardFilter), boardsDir_); };
  saveFileDlg = [this] {
    return SaveFileDlg(this, QStringLiteral("Uložit desku jako"), QString::fromUtf8(kBoardFilter), boardsDir_);
  };
  askSave = [this](const QString& text) { return AskYesNoCancel(this, QStringLiteral("Důležitý dotaz"), text); };
  showMessage = [this](const QString& text) { ShowMessage(this, text); };

  // ChooseTool(0) then marks entry 0 and gives the board the focus.
  ZPopMenu(kEdNew);
  ChooseTool(0);
}

void FrmEdit::BuildMenu() {
  mnuP = new QMenu(this);
  mnuP->setFont(UiFont(8.25, false));
  // In the editor's own colours: white on its grey, the chosen entry as the chosen palette entry.
  mnuP->setStyleSheet(QStringLiteral(
      "QMenu { background: rgb(64, 64, 64); color: white; border: 1px solid white; padding: 2px; }"
      "QMenu::item { padding: 3px 20px 3px 12px; }"
      "QMenu::item:selected { background: rgb(32, 64, 128); }"
      "QMenu::separator { height: 1px; background: rgb(160, 160, 160); margin: 3px 6px; }"
      "QMenu::right-arrow { width: 8px; height: 8px; }"));
  const auto add = [this](QMenu* menu, const char* text, int command) {
    // Each action calls ZPopMenu with its own command number, which the lambda holds by value.
    menu->addAction(QString::fromUtf8(text), this, [this, command] { ZPopMenu(command); });
  };
  add(mnuP, "Nová deska", kEdNew);
  add(mnuP, "Otevřít desku", kEdOpen);
  add(mnuP, "Uložit desku", kEdSave);
  add(mnuP, "Uložit desku jako", kEdSaveAs);
  add(mnuP, "Zavřít editor", kEdClose);
  mnuP->addSeparator();
  // The size commands sit in a submenu under the main entries.
  mnuPU = mnuP->addMenu(QStringLiteral("Upravit"));
  mnuPU->setFont(mnuP->font());
  mnuPU->setStyleSheet(mnuP->styleSheet());
  add(mnuPU, "Přidat řadu", kEdAddRow);
  add(mnuPU, "Přidat sloupec", kEdAddColumn);
  add(mnuPU, "Ubrat řadu", kEdRemoveRow);
  add(mnuPU, "Ubrat sloupec", kEdRemoveColumn);
}

void FrmEdit::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kEdGround);
  p.setPen(QPen(Qt::white, 1));
  p.drawRect(1, 1, 481, 361);  // the one-pixel frame, 482 x 362 at (1, 1)
  p.drawLine(121, 1, 121, 362);  // the board's left edge
  // Thin lines that set the title, the palette and the menu button apart.
  p.setPen(QPen(QColor(160, 160, 160), 1));
  // Separator lines at y 27, 88 and 276, kept left of the board edge at x 121.
  p.drawLine(7, 27, 114, 27);
  p.drawLine(7, 88, 114, 88);
  p.drawLine(7, 276, 114, 276);
}

void FrmEdit::closeEvent(QCloseEvent* e) {
  // closing_ lets a close that has been decided go through; any other request is refused below.
  if (closing_) {
    e->accept();
    return;
  }
  // A close request from outside goes through the menu's command, which asks about changes.
  e->ignore();
  // Runs from the event loop once closeEvent has returned, not inside the close event.
  QTimer::singleShot(0, this, [this] { ZPopMenu(kEdClose); });
}

void FrmEdit::ChooseTool(int k) {
  // Out-of-range entries are ignored, so lblO is only indexed with 0..5.
  if (k < 0 || k >= kEdTiles) return;
  // The previous entry is unmarked first. Choosing the same entry again leaves it marked.
  lblO[static_cast<std::size_t>(EdTool)]->setGround(kEdGround);
  EdTool = k;
  lblO[static_cast<std::size_t>(k)]->setGround(kEdChosen);
  // Takes the focus away from the title line, if it had it.
  Picture1->setFocus();
}

void FrmEdit::Label1_MouseDown(double x, double y) {
  // Only the lower-left half of the button opens the menu.
  if (x > y) return;
  // The menu opens at the button's lower-left corner, in screen coordinates.
  mnuP->popup(Label1->mapToGlobal(QPoint(0, Label1->height())));
}

void FrmEdit::Picture1_Paint(double x, double y) {
  // CellAt clamps, so a drag past the surface paints the nearest edge cell.
  const EdCell c = CellAt(Ed, x, y);
  Ed.At(c.x, c.y) = static_cast<std::uint8_t>(EdTool);
  DRWP(c.x, c.y);
  // Refreshing after each cell shows the stroke while the mouse moves.
  Picture1->Refresh();
  // Set even when the cell already held this code.
  EdChanged = true;
}

}  // namespace ulmir
