#include "music/mplay.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

#include "core/random.h"
#include "core/rounding.h"
#include "music/fluid_device.h"

namespace ulmir {

int RandomEntry(int count, double x) {
  if (count <= 1) return 0;
  return std::clamp(Int(x * (count - 1)) + 1, 1, count - 1);
}

MPlay::MPlay(std::unique_ptr<MusicDevice> device, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      mmControl1_(device ? std::move(device) : std::make_unique<FluidDevice>()) {
  setWindowTitle(QStringLiteral("Hudba k Ulmiru"));
  setFixedSize(161, 148);

  // The progress track: a sunken groove in the window colour, and over it a flat inner box.
  picture1_ = new QFrame(this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setGeometry(8, 10, 145, 8);
  picture1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  picture1_->setBackgroundRole(QPalette::Base);
  picture1_->setAutoFillBackground(true);
  picture2_ = new QFrame(this);
  picture2_->setObjectName(QStringLiteral("Picture2"));
  picture2_->setGeometry(8, 10, 145, 8);
  picture2_->setFrameStyle(QFrame::NoFrame);
  picture2_->setContentsMargins(2, 2, 2, 2);

  command2_ = new QPushButton(this);
  command2_->setObjectName(QStringLiteral("Command2"));
  command2_->setGeometry(4, 4, 8, 20);
  command2_->setFocusPolicy(Qt::NoFocus);
  command2_->hide();

  combo1_ = new QListWidget(this);
  combo1_->setObjectName(QStringLiteral("Combo1"));
  combo1_->setGeometry(4, 28, 153, 116);
  QFont font(QStringLiteral("Liberation Sans"));  // metric twin of Arial
  font.setPixelSize(11);                          // 8.25 pt at 96 dpi
  font.setBold(true);
  combo1_->setFont(font);
  combo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Choosing an entry by mouse or keyboard plays it; a click on the entry that is already chosen
  // changes no row but plays it again from the beginning.
  connect(combo1_, &QListWidget::currentRowChanged, this, [this] { Combo1_Click(); });
  combo1_->viewport()->installEventFilter(this);
  connect(combo1_, &QListWidget::clicked, this, [this](const QModelIndex& index) {
    if (index.row() == pressed_row_) Combo1_Click();
  });

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(100);
  connect(timer1_, &QTimer::timeout, this, &MPlay::Timer1_Timer);
}

MPlay::~MPlay() {
  timer1_->stop();
  // The device stops the music cleanly as it goes.
  mmControl1_.reset();
}

void MPlay::Form_Load(const QString& music_folder) {
  RandomizeFromClock();
  music_folder_ = music_folder;
  // Name filters match regardless of letter case; a missing folder lists nothing.
  file1_ = QDir(music_folder_).entryList({QStringLiteral("*.mid")}, QDir::Files,
                                          QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);

  {
    const QSignalBlocker quiet(combo1_);
    combo1_->clear();
    combo1_->addItem(QStringLiteral("(Ticho)"));
    for (const QString& name : file1_) combo1_->addItem(name.chopped(4));
  }
  ChooseEntry(RandomEntry(combo1_->count(), Rnd()));
}

void MPlay::ChooseEntry(int entry) {
  {
    const QSignalBlocker quiet(combo1_);
    combo1_->setCurrentRow(entry);
  }
  Combo1_Click();
}

void MPlay::Combo1_Click() {
  if (combo1_->currentRow() > 0) {
    timer1_->start();
    command2_->show();
    Play();
  } else {
    timer1_->stop();
    command2_->hide();
    mmControl1_->Stop();
    mmControl1_->Close();
  }
}

void MPlay::Play() {
  const int entry = combo1_->currentRow();
  if (entry < 1 || entry > file1_.size()) return;
  // The listed file itself: its extension may be written in capitals.
  const QString path = QDir(music_folder_).filePath(file1_[entry - 1]);
  mmControl1_->Close();
  mmControl1_->Open(QFile::encodeName(path).toStdString());
  mmControl1_->Play();
}

void MPlay::Timer1_Timer() {
  const long length = mmControl1_->Length();
  const long position = mmControl1_->Position();
  if (length == 0) return;

  command2_->move(CLng(static_cast<double>(position) / length * picture1_->width() + 4), command2_->y());

  stall_count_ = position == last_position_ ? stall_count_ + 1 : 0;
  last_position_ = position;
  if (stall_count_ >= 50) {
    // The track has ended (or hangs): on to another one.
    stall_count_ = 0;
    mmControl1_->Close();
    ChooseEntry(RandomEntry(combo1_->count(), Rnd()));
  }
}

bool MPlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == combo1_->viewport() && event->type() == QEvent::MouseButtonPress) {
    pressed_row_ = combo1_->currentRow();
  }
  return QWidget::eventFilter(watched, event);
}

void MPlay::closeEvent(QCloseEvent* event) {
  event->ignore();
  hide();
}

void MPlay::showEvent(QShowEvent* event) {
  if (!placed_) {
    placed_ = true;
    const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (s != nullptr) move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
  QWidget::showEvent(event);
}

}  // namespace ulmir
