// The setup window's controls: where each sits and how it looks.
#include "ui/setup/setup_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "assets/pictures.h"
#include "ui/platform/command_frames.h"
#include "ui/platform/cp1250_validator.h"
#include "ui/platform/dark_look.h"
#include "ui/platform/fonts.h"
#include "ui/platform/image_button.h"
#include "ui/platform/message_box.h"
#include "ui/platform/open_link.h"
#include "ui/platform/symbol_combo.h"
#include "ui/platform/text_label.h"
#include "ui/setup/figure_badge.h"

namespace ulmir {
namespace {

// The shadow of the commands and symbol buttons; kFrameGrey is the pen of the frames paintEvent
// draws around the commands.
const QColor kShadowGrey{40, 40, 40};
const QColor kFrameGrey{224, 224, 224};

// A surface that shows one picture over its whole box.
class PictureSurface : public QWidget {
 public:
  // The picture is made at the box's size and drawn at its top-left corner, so it fills the box it
  // was built for.
  PictureSurface(QWidget* parent, const QRect& box, Pic kind) : QWidget(parent), picture_(kind, 0, box.size()) {
    setGeometry(box);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    picture_.Draw(p, QPointF(0, 0));
  }

 private:
  SharpPicture picture_;
};

// Every plain caption and text command is a TextLabel made here, with the UI font at the given
// point size.
TextLabel* Text(QWidget* parent, const QRect& box, const QString& text, double points) {
  auto* l = new TextLabel(parent, box, text);
  l->setFont(UiFont(points));
  return l;
}

// A clickable symbol of the symbol font's 36 pt size, with its shadow.
TextLabel* SymbolButton(QWidget* parent, const QRect& box, Symbol symbol) {
  auto* l = new TextLabel(parent, box);
  l->SetSymbol(symbol, 38);
  l->SetClickable(true);
  // The same two-pixel kShadowGrey shadow as the text commands.
  l->AddShadow(kShadowGrey, 2);
  return l;
}

// A combo box drawn without its frame: it sits `frame` pixels up and to the left inside a box of
// the visible size, which clips the frame away on every side.
template <typename Combo>
QWidget* Clipped(QWidget* parent, const QRect& visible, Combo* combo, int frame) {
  // For example, with frame 2 and a visible box of 111 x 18, the combo is 115 x 22 placed at (-2,
  // -2), so exactly two pixels are cut off on each side. The clip widget, parented to `parent`,
  // owns the combo.
  auto* clip = new QWidget(parent);
  clip->setGeometry(visible);
  combo->setParent(clip);
  combo->setGeometry(-frame, -frame, visible.width() + 2 * frame, visible.height() + 2 * frame);
  return clip;
}

}  // namespace

SetupWindow::SetupWindow(QWidget* parent, bool panel_later)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      background_(Pic::SetupBackground, 0, QSize(550, 550)),
      title_(Pic::Title, 0, QSize(288, 85)) {
  setWindowTitle(QStringLiteral("Ulmir"));
  setFixedSize(550, 550);
  setFont(UiFont(8.25));
  // These four hooks get working defaults here; the other hooks stay empty and are checked before
  // each call.
  open_link = [](const QString& link) { OpenLink(link); };
  show_message = [this](const QString& text) { ShowMessage(this, text); };
  ask = [this](const QString& text) { return AskYesNo(this, text); };
  end_program = [] { QCoreApplication::quit(); };
  BuildMainPage();
  if (!panel_later) BuildPanel();
}

void SetupWindow::BuildMainPage() {
  version_label_ = Text(this, QRect(216, 79, 123, 15), QStringLiteral("verze 1.0 - 18.11.2001"), 9);
  version_label_->SetInk(QColor(255, 192, 0));
  version_label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  credit_link_ = new TextLabel(this, QRect(198, 198, 152, 24), QString::fromUtf8(kCredit));
  credit_link_->setFont(UiFont(15.75, true, true));
  credit_link_->SetInk(QColor(255, 255, 0));
  credit_link_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  credit_link_->SetClickable(true);
  credit_link_->AddShadow(QColor(128, 64, 64), 2);
  // The shown credit and the address it opens are separate constants; the click goes through
  // open_link so it can be replaced.
  connect(credit_link_, &TextLabel::clicked, this, [this] { open_link(QString::fromUtf8(kMailLink)); });

  web_link_ = Text(this, QRect(216, 223, 118, 14), QString::fromUtf8(kWebHost), 8.25);
  web_link_->SetInk(QColor(255, 234, 170));
  web_link_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  web_link_->SetClickable(true);
  web_link_->AddShadow(QColor(112, 96, 64), 1);
  connect(web_link_, &TextLabel::clicked, this, [this] { open_link(QString::fromUtf8(kWebLink)); });

  new_game_command_ = Text(this, QRect(207, 258, 136, 30), QStringLiteral("Nová hra"), 20.25);
  new_game_command_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  new_game_command_->SetClickable(true);
  new_game_command_->AddShadow(kShadowGrey, 2);
  // EnsureLoaded runs any deferred Load first, so that with panel_later the panel exists, and its
  // lists are filled, before it is shown. The panel always opens on its board page.
  connect(new_game_command_, &TextLabel::clicked, this, [this] {
    EnsureLoaded();
    new_game_panel_->show();
    ShowBoardPage();
  });

  editor_command_ = Text(this, QRect(207, 320, 136, 22), QStringLiteral("Editor desek"), 15.75);
  editor_command_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  editor_command_->SetClickable(true);
  editor_command_->AddShadow(kShadowGrey, 2);
  connect(editor_command_, &TextLabel::clicked, this, [this] {
    if (open_editor) open_editor();
  });

  // The commands below "Editor desek" stand 58 pixels apart (SetSavedGameShown), drawn like it.
  resume_command_ = Text(this, QRect(175, 378, 200, 22), QStringLiteral("Pokračovat ve hře"), 15.75);
  // Both share one box; SetSavedGameShown decides which lines show and where.
  join_command_ = Text(this, QRect(175, 378, 200, 22), QStringLiteral("Připojit se ke hře"), 15.75);
  rules_command_ = Text(this, QRect(207, 436, 136, 22), QStringLiteral("Pravidla"), 15.75);
  for (TextLabel* command : {resume_command_, join_command_, rules_command_}) {
    command->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    command->SetClickable(true);
    command->AddShadow(kShadowGrey, 2);
  }
  connect(resume_command_, &TextLabel::clicked, this, [this] {
    if (resume_game) resume_game();
  });
  connect(join_command_, &TextLabel::clicked, this, [this] {
    if (join_game) join_game();
  });
  connect(rules_command_, &TextLabel::clicked, this, [this] {
    if (open_rules) open_rules();
  });
  // With no saved game, resume is hidden and the step is 58: join goes to y 378 and rules to 436,
  // where rules was placed.
  SetSavedGameShown(false);

  music_bell_ = SymbolButton(this, QRect(253, 4, 44, 53), Symbol::Bell);
  connect(music_bell_, &TextLabel::clicked, this, [this] {
    if (toggle_music) toggle_music();
  });

  close_button_ = new ImageButton(this, QRect(382, 17, 27, 27), Pic::SetupClose, 0, 1);
  connect(close_button_, &ImageButton::clicked, this, [this] {
    if (end_program) end_program();
  });
}

void SetupWindow::BuildPanel() {
  // A second call returns at once, so the constructor and a deferred Load can both call it.
  if (new_game_panel_ != nullptr) return;
  new_game_panel_ = new PictureSurface(this, QRect(69, 69, 412, 412), Pic::PanelBackground);
  new_game_panel_->hide();

  panel_title_ = Text(new_game_panel_, QRect(106, 16, 200, 38), QStringLiteral("Nová hra"), 27.75);
  panel_title_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  close_panel_arrow_ = SymbolButton(new_game_panel_, QRect(22, 116, 40, 53), Symbol::ArrowUpLeft);
  // The up-left arrow hides the whole panel; the left and right arrows only switch pages inside
  // it.
  connect(close_panel_arrow_, &TextLabel::clicked, new_game_panel_, &QWidget::hide);
  previous_page_arrow_ = SymbolButton(new_game_panel_, QRect(17, 179, 45, 53), Symbol::ArrowLeft);
  connect(previous_page_arrow_, &TextLabel::clicked, this, &SetupWindow::ShowBoardPage);
  next_page_arrow_ = SymbolButton(new_game_panel_, QRect(350, 179, 45, 53), Symbol::ArrowRight);
  connect(next_page_arrow_, &TextLabel::clicked, this, &SetupWindow::ShowPlayersPage);

  // Page 1: board and game type.
  page_one_captions_[0] = Text(new_game_panel_, QRect(97, 95, 70, 14), QStringLiteral("Hrací deska :"), 8.25);
  board_list_ = new QListWidget(new_game_panel_);
  board_list_->setGeometry(95, 111, 222, 155);
  board_list_->setFrameShape(QFrame::NoFrame);
  board_list_->setUniformItemSizes(true);
  board_list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  board_list_->setTextElideMode(Qt::ElideRight);
  MakeDark(*board_list_);
  // ChooseBoard gets the new row number, -1 when the list is emptied.
  connect(board_list_, &QListWidget::currentRowChanged, this, &SetupWindow::ChooseBoard);

  page_one_captions_[1] = Text(new_game_panel_, QRect(97, 287, 47, 14), QStringLiteral("Typ hry :"), 8.25);
  ulmir_option_ = new QRadioButton(QStringLiteral("Ulmir"), new_game_panel_);
  ulmir_option_->setGeometry(95, 303, 111, 17);
  dessavar_option_ = new QRadioButton(QStringLiteral("Dessavar"), new_game_panel_);
  dessavar_option_->setGeometry(206, 303, 111, 17);
  for (QRadioButton* o : {ulmir_option_, dessavar_option_}) {
    QPalette pal = o->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    o->setPalette(pal);
    o->setCursor(Qt::PointingHandCursor);
  }
  ulmir_option_->setToolTip(
      QStringLiteral("Deska z velkých osmibokých a malých čtvercových polí.\n"
                     "Osmiboké pole sousedí s osmi poli, čtvercové se čtyřmi."));
  dessavar_option_->setToolTip(QStringLiteral("Deska ze stejných polí.\nKaždé pole sousedí s osmi poli."));
  // Radio buttons with the same parent are auto-exclusive in Qt, so checking one here leaves
  // exactly one of the two checked.
  ulmir_option_->setChecked(true);

  // Page 2: the players.
  players_page_ = new QWidget(new_game_panel_);
  // An opaque black square made after the page-one controls, so when shown it lies over them: the
  // board list (95..317 by 111..266) and the options (to y 320) fall inside 66..346.
  players_page_->setGeometry(66, 66, 280, 280);
  QPalette black = players_page_->palette();
  black.setColor(QPalette::Window, Qt::black);
  players_page_->setPalette(black);
  players_page_->setAutoFillBackground(true);
  players_page_->hide();
  for (int k = 0; k < kSeats; ++k) BuildPlayerRow(k);
  // The start symbol sits on page 2, so it can be pressed only while that page shows.
  start_check_ = SymbolButton(players_page_, QRect(232, 230, 40, 53), Symbol::Check);
  connect(start_check_, &TextLabel::clicked, this, &SetupWindow::PressStart);
}

void SetupWindow::BuildPlayerRow(int k) {
  QWidget* row = player_rows_[k] = new QWidget(players_page_);
  // Rows stack 50 pixels apart: row 0 at y 27, row 3 at y 177, each 36 high.
  row->setGeometry(28, 27 + 50 * k, 225, 36);
  seat_captions_[k] = Text(row, QRect(3, 2, 39, 14), QStringLiteral("Hráč %1 :").arg(k + 1), 8.25);

  auto* name = new QComboBox;
  name->setEditable(true);
  // Pressing Enter does not add a typed name to the list; the text reaches EditName through
  // currentTextChanged instead.
  name->setInsertPolicy(QComboBox::NoInsert);
  // Inline completion would turn a name being typed into a longer known one, and its figure.
  name->setCompleter(nullptr);
  // The validator is parented to the box, so it is deleted with it.
  name->lineEdit()->setValidator(new Cp1250Validator(name));
  name->setMaxVisibleItems(12);
  MakeDark(*name);
  name_boxes_[k] = name;
  // The name box gives up a little of its width to the seat's figure.
  Clipped(row, QRect(0, 18, 111, 18), name, 2);
  // currentTextChanged fires both for typing and for picking a list entry, so EditName sees every
  // change of name.
  connect(name, &QComboBox::currentTextChanged, this, [this, k](const QString& text) { EditName(k, text); });

  // Left to right the row holds the name (0..110), the badge (112..129), the button (131..176) and
  // the kind box (178..222) inside its 225 pixels.
  figure_badges_[k] = new FigureBadge(row, QRect(112, 18, 18, 18));
  connect(figure_badges_[k], &FigureBadge::clicked, this, [this, k] { ChooseFigure(k); });
  figure_buttons_[k] = new QPushButton(QStringLiteral("Figurka"), row);
  figure_buttons_[k]->setGeometry(131, 18, 46, 18);
  figure_buttons_[k]->setFont(UiFont(6.75));
  figure_buttons_[k]->setCursor(Qt::PointingHandCursor);
  MakeDark(*figure_buttons_[k]);
  connect(figure_buttons_[k], &QPushButton::clicked, this, [this, k] { ChooseFigure(k); });

  kind_boxes_[k] = new SymbolCombo(nullptr, 26, 2);
  Clipped(row, QRect(178, 0, 45, 36), kind_boxes_[k], 2);
  // currentIndexChanged also fires on changes made in code, so filling or setting a kind box runs
  // ChooseKind.
  connect(kind_boxes_[k], &QComboBox::currentIndexChanged, this, [this, k] { ChooseKind(k); });
  // The badge shows the seat's figure from the moment the row is built.
  ShowFigure(k);
}

void SetupWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Black goes first, so any part the background picture leaves uncovered stays black.
  p.fillRect(rect(), Qt::black);
  background_.Draw(p, QPointF(0, 0));
  title_.Draw(p, QPointF(131, 81));
  // The one-pixel double frames around the commands, each fitted to its text.
  p.setPen(kFrameGrey);
  p.setBrush(Qt::NoBrush);
  // drawRect with a one-pixel pen covers one pixel more to the right and below, hence adjusted(0,
  // 0, -1, -1): the 142 x 38 frame then covers exactly 142 x 38 pixels.
  for (const QRect& r : {QRect(204, 256, 142, 38), QRect(202, 254, 146, 42)}) p.drawRect(r.adjusted(0, 0, -1, -1));
  for (const TextLabel* command : {editor_command_, resume_command_, join_command_, rules_command_}) {
    PaintCommandFrames(p, *command, 136);
  }
}

void SetupWindow::SetSavedGameShown(bool shown) {
  saved_game_shown_ = shown;
  resume_command_->setVisible(shown);
  // Without it the commands below move up into the free place; with it the three below "Editor
  // desek" close up to 54 pixels apart, so the last one's frame stays clear of the plate's rim.
  const int step = shown ? 54 : 58;
  int y = 320 + step;
  for (TextLabel* command : {resume_command_, join_command_, rules_command_}) {
    // Hidden commands take no place, so the ones below move up into it.
    if (command->isHidden()) continue;
    command->move(command->x(), y);
    y += step;
  }
  // The frames drawn in paintEvent follow the commands, so the window is repainted after the move.
  update();
}

void SetupWindow::keyPressEvent(QKeyEvent* e) {
  // F1 only opens the rules when the hook is set; otherwise, and for any other key, QWidget's
  // handling runs.
  if (e->key() == Qt::Key_F1 && open_rules) {
    open_rules();
    return;
  }
  QWidget::keyPressEvent(e);
}

void SetupWindow::closeEvent(QCloseEvent* e) {
  // The window manager's close request ends the program like the close button.
  e->ignore();
  if (end_program) end_program();
}

}  // namespace ulmir
