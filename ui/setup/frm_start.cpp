// The setup window's controls: where each sits and how it looks.
#include "ui/setup/frm_start.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "assets/pictures.h"
#include "ui/platform/cp1250_validator.h"
#include "ui/platform/dark_look.h"
#include "ui/platform/fonts.h"
#include "ui/platform/message_box.h"
#include "ui/platform/image_button.h"
#include "ui/platform/open_link.h"
#include "ui/platform/symbol_combo.h"
#include "ui/platform/text_label.h"

namespace ulmir {
namespace {

// Shadow colour shared by the symbol buttons and the action labels.
const QColor kShadowGrey{40, 40, 40};
// Pen colour of the double frames that paintEvent draws.
const QColor kFrameGrey{224, 224, 224};

// A surface that shows one picture over its whole box.
class PictureSurface : public QWidget {
 public:
  // The picture is built once at the size the box has at construction.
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

TextLabel* Text(QWidget* parent, const QRect& box, const QString& text, double points) {
  auto* l = new TextLabel(parent, box, text);
  l->setFont(UiFont(points));
  return l;
}

// A clickable symbol of the symbol font's 36 pt size, with its shadow.
TextLabel* SymbolButton(QWidget* parent, const QRect& box, Symbol symbol) {
  auto* l = new TextLabel(parent, box);
  l->setSymbol(symbol, 38);
  l->setClickable(true);
  l->addShadow(kShadowGrey, 2);
  return l;
}

// A combo box drawn without its frame: it sits `frame` pixels up and to the left inside a box of
// the visible size, which clips the frame away on every side.
template <typename Combo>
QWidget* Clipped(QWidget* parent, const QRect& visible, Combo* combo, int frame) {
  auto* clip = new QWidget(parent);
  clip->setGeometry(visible);
  combo->setParent(clip);
  // For a visible box of 131 x 18 and a frame of 2, the combo sits at (-2, -2) with size 135 x 22,
  // and the clip widget cuts 2 pixels from each side.
  combo->setGeometry(-frame, -frame, visible.width() + 2 * frame, visible.height() + 2 * frame);
  return clip;
}

}  // namespace

FrmStart::FrmStart(QWidget* parent, bool panelLater)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      background_(Pic::SetupBackground, 0, QSize(550, 550)),
      title_(Pic::Title, 0, QSize(288, 85)) {
  setWindowTitle(QStringLiteral("Ulmir"));
  setFixedSize(550, 550);
  setFont(UiFont(8.25));
  // These defaults can be replaced after construction, because every click reads the hook only
  // when it fires.
  openLink = [](const QString& link) { OpenLink(link); };
  showMessage = [this](const QString& text) { ShowMessage(this, text); };
  endProgram = [] { QCoreApplication::quit(); };
  BuildMainPage();
  // With panelLater, Picture2 stays null until the panel is built later.
  if (!panelLater) BuildPanel();
}

void FrmStart::BuildMainPage() {
  Label1 = Text(this, QRect(216, 79, 123, 15), QStringLiteral("verze 1.0 - 18.11.2001"), 9);
  Label1->setInk(QColor(255, 192, 0));
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  Label11 = new TextLabel(this, QRect(198, 198, 152, 24), QString::fromUtf8(kCredit));
  Label11->setFont(UiFont(15.75, true, true));
  Label11->setInk(QColor(255, 255, 0));
  Label11->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label11->setClickable(true);
  Label11->addShadow(QColor(128, 64, 64), 2);
  connect(Label11, &TextLabel::clicked, this, [this] { openLink(QString::fromUtf8(kMailLink)); });

  Label12 = Text(this, QRect(216, 223, 118, 14), QString::fromUtf8(kWebHost), 8.25);
  Label12->setInk(QColor(255, 234, 170));
  Label12->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label12->setClickable(true);
  Label12->addShadow(QColor(112, 96, 64), 1);
  connect(Label12, &TextLabel::clicked, this, [this] { openLink(QString::fromUtf8(kWebLink)); });

  Label3 = Text(this, QRect(207, 258, 136, 30), QStringLiteral("Nová hra"), 20.25);
  Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label3->setClickable(true);
  Label3->addShadow(kShadowGrey, 2);
  connect(Label3, &TextLabel::clicked, this, [this] {
    // The put-off load runs first, so the panel's lists are filled before it shows.
    EnsureLoaded();
    Picture2->show();
    ShowPage1();
  });

  Label13 = Text(this, QRect(207, 320, 136, 22), QStringLiteral("Editor desek"), 15.75);
  Label13->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label13->setClickable(true);
  Label13->addShadow(kShadowGrey, 2);
  connect(Label13, &TextLabel::clicked, this, [this] {
    // An unset hook makes the click do nothing.
    if (openEditor) openEditor();
  });

  Label16 = SymbolButton(this, QRect(253, 4, 44, 53), Symbol::Bell);
  connect(Label16, &TextLabel::clicked, this, [this] {
    if (toggleMusic) toggleMusic();
  });

  Image5 = new ImageButton(this, QRect(382, 17, 27, 27), Pic::SetupClose, 0, 1);
  connect(Image5, &ImageButton::clicked, this, [this] {
    if (endProgram) endProgram();
  });
}

void FrmStart::BuildPanel() {
  // The guard lets BuildPanel be called more than once without building a second panel.
  if (Picture2 != nullptr) return;
  Picture2 = new PictureSurface(this, QRect(69, 69, 412, 412), Pic::PanelBackground);
  // The panel stays hidden until "Nová hra" is clicked.
  Picture2->hide();

  Label7 = Text(Picture2, QRect(106, 16, 200, 38), QStringLiteral("Nová hra"), 27.75);
  Label7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label8 = SymbolButton(Picture2, QRect(22, 116, 40, 53), Symbol::ArrowUpLeft);
  // Closing the panel only hides it, so its choices stay as they were.
  connect(Label8, &TextLabel::clicked, Picture2, &QWidget::hide);
  Label10 = SymbolButton(Picture2, QRect(17, 179, 45, 53), Symbol::ArrowLeft);
  connect(Label10, &TextLabel::clicked, this, &FrmStart::ShowPage1);
  Label5 = SymbolButton(Picture2, QRect(350, 179, 45, 53), Symbol::ArrowRight);
  connect(Label5, &TextLabel::clicked, this, &FrmStart::ShowPage2);

  // Page 1: board and game type.
  Label4[0] = Text(Picture2, QRect(97, 95, 70, 14), QStringLiteral("Hrací deska :"), 8.25);
  Combo1 = new QListWidget(Picture2);
  Combo1->setGeometry(95, 111, 222, 155);
  Combo1->setFrameShape(QFrame::NoFrame);
  Combo1->setUniformItemSizes(true);
  Combo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Combo1->setTextElideMode(Qt::ElideRight);
  MakeDark(*Combo1);
  // QListWidget reports row -1 when no line is current.
  connect(Combo1, &QListWidget::currentRowChanged, this, &FrmStart::Combo1_Click);

  Label4[1] = Text(Picture2, QRect(97, 287, 47, 14), QStringLiteral("Typ hry :"), 8.25);
  Option1 = new QRadioButton(QStringLiteral("Ulmir"), Picture2);
  Option1->setGeometry(95, 303, 111, 17);
  Option2 = new QRadioButton(QStringLiteral("Dessavar"), Picture2);
  Option2->setGeometry(206, 303, 111, 17);
  for (QRadioButton* o : {Option1, Option2}) {
    QPalette pal = o->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    o->setPalette(pal);
    o->setCursor(Qt::PointingHandCursor);
  }
  // "Ulmir" is the game type until another is chosen.
  Option1->setChecked(true);

  // Page 2: the players.
  Picture1 = new QWidget(Picture2);
  Picture1->setGeometry(66, 66, 280, 280);
  QPalette black = Picture1->palette();
  black.setColor(QPalette::Window, Qt::black);
  Picture1->setPalette(black);
  Picture1->setAutoFillBackground(true);
  // Page 2 is a black child of the panel that covers its middle and is hidden until page 2 is
  // shown.
  Picture1->hide();
  for (int k = 0; k < kSeats; ++k) BuildPlayerRow(k);
  Label9 = SymbolButton(Picture1, QRect(232, 230, 40, 53), Symbol::Check);
  connect(Label9, &TextLabel::clicked, this, &FrmStart::Label9_Click);
}

void FrmStart::BuildPlayerRow(int k) {
  QWidget* row = Picture6[k] = new QWidget(Picture1);
  // Rows are 50 pixels apart, so row 3 starts at y = 177.
  row->setGeometry(28, 27 + 50 * k, 225, 36);
  Label6[k] = Text(row, QRect(3, 2, 39, 14), QStringLiteral("Hráč %1 :").arg(k + 1), 8.25);

  auto* name = new QComboBox;
  name->setEditable(true);
  name->setInsertPolicy(QComboBox::NoInsert);
  // Inline completion would turn a name being typed into a longer known one, and its figure.
  name->setCompleter(nullptr);
  // The validator is parented to the combo box and is destroyed with it.
  name->lineEdit()->setValidator(new Cp1250Validator(name));
  name->setMaxVisibleItems(12);
  MakeDark(*name);
  Combo2[k] = name;
  Clipped(row, QRect(0, 18, 131, 18), name, 2);
  // currentTextChanged fires on every typed character, not only on a choice from the list.
  connect(name, &QComboBox::currentTextChanged, this, [this, k](const QString& text) { Combo2_Change(k, text); });

  Command1[k] = new QPushButton(QStringLiteral("Figurka"), row);
  Command1[k]->setGeometry(130, 18, 48, 18);
  Command1[k]->setFont(UiFont(6.75));
  Command1[k]->setCursor(Qt::PointingHandCursor);
  connect(Command1[k], &QPushButton::clicked, this, [this, k] { Command1_Click(k); });

  Combo3[k] = new SymbolCombo(nullptr, 26, 2);
  Clipped(row, QRect(178, 0, 45, 36), Combo3[k], 2);
  connect(Combo3[k], &QComboBox::currentIndexChanged, this, [this, k] { Combo3_Click(k); });
}

void FrmStart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  background_.Draw(p, QPointF(0, 0));
  title_.Draw(p, QPointF(131, 81));
  // The one-pixel double frames around the two actions.
  p.setPen(kFrameGrey);
  p.setBrush(Qt::NoBrush);
  // Each action gets two frames 2 pixels apart, one 142 pixels wide inside one 146 pixels wide.
  for (const QRect& r : {QRect(204, 256, 142, 38), QRect(202, 254, 146, 42), QRect(204, 318, 142, 30),
                         QRect(202, 316, 146, 34)}) {
    // A one-pixel pen draws a rectangle one pixel wider and taller than its QRect, so shrinking it
    // by one covers exactly r.
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
}

void FrmStart::closeEvent(QCloseEvent* e) {
  // The window manager's close request ends the program like the close button.
  e->ignore();
  if (endProgram) endProgram();
}

}  // namespace ulmir
