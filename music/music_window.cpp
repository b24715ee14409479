/*
 * Drives the music window. Start fills the track list with the folder's MIDI files behind a
 * silence entry and picks a random track. PlayChosenEntry turns the chosen row into a device
 * Close, Open and Play, or into stopping. While a track is chosen, a 100 ms timer calls Tick,
 * which moves the knob from the device's position and length and, when the position stalls, picks
 * another random track through ChooseEntry. Choices made by the user play through the
 * currentRowChanged signal, while choices made by the program block that signal and call
 * PlayChosenEntry directly, so a choice does not start a track twice.
 */
#include "music/music_window.h"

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

// x*(count-1) spans [0, count-1), so adding 1 lands on tracks 1 .. count-1, and the clamp keeps
// the result a track should x reach 1; with count 5, x = 0.5 gives 2.0 and so entry 3. A count of
// 1 or less holds no track and returns the silence entry.
int RandomEntry(int count, double x) {
  if (count <= 1) return 0;
  return std::clamp(FloorToInt(x * (count - 1)) + 1, 1, count - 1);
}

MusicWindow::MusicWindow(std::unique_ptr<MusicDevice> device, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      device_(device ? std::move(device) : std::make_unique<FluidDevice>()) {
  setWindowTitle(QStringLiteral("Hudba k Ulmiru"));
  setFixedSize(161, 148);

  // The progress track: a sunken groove in the window colour, and over it a flat inner box.
  progress_track_ = new QFrame(this);
  progress_track_->setObjectName(QStringLiteral("progress_track"));
  progress_track_->setGeometry(8, 10, 145, 8);
  progress_track_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  progress_track_->setBackgroundRole(QPalette::Base);
  progress_track_->setAutoFillBackground(true);
  progress_bar_ = new QFrame(this);
  progress_bar_->setObjectName(QStringLiteral("progress_bar"));
  progress_bar_->setGeometry(8, 10, 145, 8);
  progress_bar_->setFrameStyle(QFrame::NoFrame);
  progress_bar_->setContentsMargins(2, 2, 2, 2);

  knob_ = new QPushButton(this);
  knob_->setObjectName(QStringLiteral("knob"));
  knob_->setGeometry(4, 4, 8, 20);
  knob_->setFocusPolicy(Qt::NoFocus);
  knob_->hide();

  track_list_ = new QListWidget(this);
  track_list_->setObjectName(QStringLiteral("track_list"));
  track_list_->setGeometry(4, 28, 153, 116);
  QFont font(QStringLiteral("Liberation Sans"));  // metric twin of Arial
  font.setPixelSize(11);                          // 8.25 pt at 96 dpi
  font.setBold(true);
  track_list_->setFont(font);
  track_list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Choosing an entry by mouse or keyboard plays it; a click on the entry that is already chosen
  // changes no row but plays it again from the beginning.
  connect(track_list_, &QListWidget::currentRowChanged, this, [this] { PlayChosenEntry(); });
  // The filter records the chosen row at mouse press, before the press can change it, so only a
  // click on the row already chosen replays here; a click on a new row plays once, through
  // currentRowChanged.
  track_list_->viewport()->installEventFilter(this);
  connect(track_list_, &QListWidget::clicked, this, [this](const QModelIndex& index) {
    if (index.row() == pressed_row_) PlayChosenEntry();
  });

  tick_timer_ = new QTimer(this);
  tick_timer_->setObjectName(QStringLiteral("tick_timer"));
  tick_timer_->setInterval(100);
  connect(tick_timer_, &QTimer::timeout, this, &MusicWindow::Tick);
}

MusicWindow::~MusicWindow() {
  tick_timer_->stop();
  // The device stops the music cleanly as it goes.
  device_.reset();
}

void MusicWindow::Start(const QString& music_folder) {
  random_.SeedFromClock();
  music_folder_ = music_folder;
  // Name filters match regardless of letter case; a missing folder lists nothing.
  track_files_ =
      QDir(music_folder_)
          .entryList({QStringLiteral("*.mid")}, QDir::Files, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);

  {
    // Blocked so that clearing and refilling the list starts no track; the single choice is made
    // below.
    const QSignalBlocker quiet(track_list_);
    track_list_->clear();
    track_list_->addItem(QStringLiteral("(Ticho)"));
    // chopped(4) drops the four-character extension whatever its case, so row n shows
    // track_files_[n - 1] without it.
    for (const QString& name : track_files_) track_list_->addItem(name.chopped(4));
  }
  ChooseEntry(RandomEntry(track_list_->count(), random_.Next()));
}

void MusicWindow::ChooseEntry(int entry) {
  {
    const QSignalBlocker quiet(track_list_);
    // The signal is blocked and PlayChosenEntry called directly, so the entry plays even when it
    // is the row already chosen, as when a stall draws the same track again.
    track_list_->setCurrentRow(entry);
  }
  PlayChosenEntry();
}

void MusicWindow::PlayChosenEntry() {
  // Row 0 is "(Ticho)" and -1 is no row; both stop the timer and the music.
  if (track_list_->currentRow() > 0) {
    tick_timer_->start();
    knob_->show();
    Play();
  } else {
    tick_timer_->stop();
    knob_->hide();
    device_->Stop();
    device_->Close();
  }
}

void MusicWindow::Play() {
  const int entry = track_list_->currentRow();
  // Rejects silence and any row past the file list.
  if (entry < 1 || entry > track_files_.size()) return;
  // The listed file itself: its extension may be written in capitals.
  const QString path = QDir(music_folder_).filePath(track_files_[entry - 1]);
  device_->Close();
  // encodeName converts the path to the local 8-bit file-name encoding for the device's
  // std::string.
  device_->Open(QFile::encodeName(path).toStdString());
  device_->Play();
}

void MusicWindow::Tick() {
  const long length = device_->Length();
  const long position = device_->Position();
  // A zero length also keeps the division below from dividing by zero; while it lasts, the knob
  // stays put and no stall is counted.
  if (length == 0) return;

  // Position over length scales to the track's 145-pixel width plus a 4-pixel offset: halfway
  // through gives 72.5 + 4 = 76.5 before rounding.
  knob_->move(RoundHalfEven(static_cast<double>(position) / length * progress_track_->width() + 4), knob_->y());

  stall_count_ = position == last_position_ ? stall_count_ + 1 : 0;
  last_position_ = position;
  // At 100 ms a tick, 50 unchanged readings are about five seconds without progress; since the
  // position stops at the length when a track ends, this is how an ended track is noticed.
  if (stall_count_ >= 50) {
    // The track has ended (or hangs): on to another one.
    stall_count_ = 0;
    device_->Close();
    ChooseEntry(RandomEntry(track_list_->count(), random_.Next()));
  }
}

bool MusicWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == track_list_->viewport() && event->type() == QEvent::MouseButtonPress) {
    pressed_row_ = track_list_->currentRow();
  }
  return QWidget::eventFilter(watched, event);
}

void MusicWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  // Ignoring the close keeps the window and its device alive, so the music continues while the
  // window is hidden.
  hide();
}

void MusicWindow::showEvent(QShowEvent* event) {
  // Centred on its screen on the first show only; later shows keep wherever the user moved it.
  if (!placed_) {
    placed_ = true;
    const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (s != nullptr) move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
  QWidget::showEvent(event);
}

}  // namespace ulmir
