// The music window: plays the MIDI files of the music folder in random order in the background,
// shows how far the current track has got, and lets the user choose another track or silence.
// Closing it only hides it; the music goes on.
#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>

#include "core/random.h"
#include "music/music_device.h"

class QFrame;
class QListWidget;
class QPushButton;
class QTimer;

namespace ulmir {

// The entry for a random draw x in [0, 1) from a list of `count` entries whose entry 0 is silence:
// every track 1 .. count-1 equally likely, or 0 when there is no track.
int RandomEntry(int count, double x);

class MusicWindow : public QWidget {
  Q_OBJECT

 public:
  // Plays through FluidSynth when no device is given.
  explicit MusicWindow(std::unique_ptr<MusicDevice> device = nullptr, QWidget* parent = nullptr);
  ~MusicWindow() override;

  // The start routine, run once at start-up while the window stays hidden: seeds the music's random
  // generator from the clock, lists the "*.mid" files of `music_folder` and starts a random one.
  void Start(const QString& music_folder);
  // Acts on the chosen entry of the track list: plays it from the beginning, or stops the music for
  // "(Ticho)". Runs when the user chooses an entry, also the one already chosen, and when the
  // program chooses one.
  void PlayChosenEntry();
  // Starts the chosen entry's file.
  void Play();
  // Every 100 ms while a track is chosen: moves the knob and, once the position has not moved for
  // 50 ticks, starts another random track.
  void Tick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ChooseEntry(int entry);

  QFrame* progress_track_ = nullptr;
  QFrame* progress_bar_ = nullptr;
  QPushButton* knob_ = nullptr;
  QListWidget* track_list_ = nullptr;
  QTimer* tick_timer_ = nullptr;
  QStringList track_files_;  // the music folder's MIDI files, by name
  QString music_folder_;
  std::unique_ptr<MusicDevice> device_;
  Random random_;  // the order of the tracks; a game's own generator stays the game's

  long last_position_ = 0;
  int stall_count_ = 0;
  bool placed_ = false;
  int pressed_row_ = -1;  // the chosen entry when the mouse button last went down on the list
};

}  // namespace ulmir
