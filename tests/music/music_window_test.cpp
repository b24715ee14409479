/*
 * Drives MusicWindow through a FakeDevice whose shared FakeDeviceState lets each test read the
 * exact sequence of Open, Play, Stop and Close calls and set the playback position by hand. The
 * fixture fills a temporary folder with empty files, calls Start on it, and then acts on the list,
 * knob and timer it finds by object name. Tick is called directly instead of waiting for the
 * timer, so a test counts ticks exactly. The tests expect a track whose position stands still for
 * 50 ticks to be followed by another, and row 0 holds the silence entry in each of them.
 */
#include "music/music_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "fake_device.h"
#include "tests/support/temp_folder.h"

namespace ulmir {
namespace {

class MusicWindowTest : public ::testing::Test {
 protected:
  // Files are created empty: the fake device never reads them.
  void AddFiles(const QStringList& names) {
    for (const QString& name : names) {
      QFile f(dir_.filePath(name));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    }
  }
  // The path as the fake device receives it, in the local 8-bit file-name encoding, so non-ASCII
  // names compare byte for byte.
  std::string PathOf(const QString& name) const { return QFile::encodeName(dir_.filePath(name)).toStdString(); }
  void Load() { window_.Start(dir_.path()); }

  QStringList Entries() const {
    QStringList texts;
    for (int i = 0; i < list()->count(); ++i) texts << list()->item(i)->text();
    return texts;
  }
  QListWidget* list() const { return window_.findChild<QListWidget*>(QStringLiteral("track_list")); }
  QPushButton* knob() const { return window_.findChild<QPushButton*>(QStringLiteral("knob")); }
  QTimer* timer() const { return window_.findChild<QTimer*>(QStringLiteral("tick_timer")); }
  // A user's click on an entry: the left button goes down and up on it.
  void ClickEntry(int entry) {
    QWidget* viewport = list()->viewport();
    const QPoint at = list()->visualItemRect(list()->item(entry)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &release);
  }
  // Calls the window's Tick as its 100-millisecond timer would, so a test decides exactly how many
  // ticks pass.
  void Tick(int times) {
    for (int i = 0; i < times; ++i) window_.Tick();
  }

  testing::TempFolder folder_{"ulmir-music-window"};
  QDir dir_{QString::fromStdString(folder_.path().string())};
  // device_ is declared before window_, so it is built first and destroyed last, and the
  // FakeDevice the window owns keeps a valid reference throughout.
  FakeDeviceState device_;
  MusicWindow window_{std::make_unique<FakeDevice>(device_)};
};

// count includes the silence entry; the expected values fit 1 + floor(x × (count − 1)), e.g. 4
// entries and x = 0.34 give 1 + floor(1.02) = 2.
TEST(RandomEntry, PicksEveryTrackAlikeAndSilenceOnlyWithoutTracks) {
  struct Case {
    int count;
    double x;
    int entry;
  };
  for (const Case& c :
       {Case{0, 0.5, 0}, Case{1, 0.0, 0}, Case{1, 0.99, 0}, Case{2, 0.0, 1}, Case{2, 0.999999, 1}, Case{4, 0.0, 1},
        Case{4, 0.33, 1}, Case{4, 0.34, 2}, Case{4, 0.67, 3}, Case{4, 0.9999999999, 3}}) {
    EXPECT_EQ(RandomEntry(c.count, c.x), c.entry) << c.count << " entries, x = " << c.x;
  }
}

TEST_F(MusicWindowTest, IsAFixedToolWindowCalledHudbaKUlmiru) {
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("Hudba k Ulmiru"));
  EXPECT_EQ(window_.size(), QSize(161, 148));
  EXPECT_EQ(window_.minimumSize(), window_.maximumSize());
  EXPECT_TRUE(window_.windowFlags().testFlag(Qt::Tool));
  EXPECT_FALSE(window_.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(window_.isVisible());
  EXPECT_EQ(list()->geometry(), QRect(4, 28, 153, 116));
  EXPECT_TRUE(list()->font().bold());
}

// Neither notes.txt nor song.midi nor a file named mid counts as a MIDI file, so that case must
// look just like having no folder.
TEST_F(MusicWindowTest, WithoutMidiFilesOnlySilenceIsListedAndNothingPlays) {
  struct Case {
    const char* what;
    QStringList files;
    bool remove_folder;
  };
  for (const Case& c : {Case{"no folder", {}, true}, Case{"empty folder", {}, false},
                        Case{"no MIDI file", {"notes.txt", "song.midi", "mid"}, false}}) {
    SCOPED_TRACE(c.what);
    FakeDeviceState device;
    MusicWindow window(std::make_unique<FakeDevice>(device));
    testing::TempFolder folder("ulmir-music-window");
    QDir dir(QString::fromStdString(folder.path().string()));
    for (const QString& name : c.files) {
      QFile f(dir.filePath(name));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The folder is removed after TempFolder made it, leaving a path that does not exist.
    if (c.remove_folder) dir.removeRecursively();
    window.Start(dir.path());

    const auto* combo = window.findChild<QListWidget*>(QStringLiteral("track_list"));
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->item(0)->text(), QStringLiteral("(Ticho)"));
    EXPECT_EQ(combo->currentRow(), 0);
    EXPECT_FALSE(window.findChild<QTimer*>(QStringLiteral("tick_timer"))->isActive());
    EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("knob"))->isHidden());
    EXPECT_TRUE(device.Opened().empty());
    EXPECT_EQ(device.Count("Play"), 0);
    EXPECT_FALSE(device.playing);
  }
}

TEST_F(MusicWindowTest, ListsMidiFilesByNameWithoutExtensionAndEachEntryOpensItsOwnFile) {
  // The list is expected sorted without regard to case, with .mid in any case accepted and
  // stripped, and x.midi, readme.txt and the folder folder.mid left out.
  AddFiles({"c.Mid", "Žluťoučký kůň.mid", "a.mid", "B.MID", "readme.txt", "x.midi"});
  QDir(dir_.path()).mkdir(QStringLiteral("folder.mid"));
  Load();

  EXPECT_EQ(Entries(), (QStringList{"(Ticho)", "a", "B", "c", "Žluťoučký kůň"}));
  const QStringList files{"a.mid", "B.MID", "c.Mid", "Žluťoučký kůň.mid"};
  for (int entry = 1; entry <= 4; ++entry) {
    // Choosing a row plays it at once, so the last opened path shows which file each entry maps
    // to.
    list()->setCurrentRow(entry);  // as a user's click does
    ASSERT_FALSE(device_.Opened().empty());
    EXPECT_EQ(device_.Opened().back(), PathOf(files[entry - 1]));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(device_.Opened().back())));
    EXPECT_TRUE(device_.playing);
  }
}

TEST_F(MusicWindowTest, StartsARandomTrackAtOnceAndReopensBeforePlaying) {
  AddFiles({"one.mid", "two.mid", "three.mid"});
  Load();

  const int chosen = list()->currentRow();
  EXPECT_GE(chosen, 1);
  EXPECT_LE(chosen, 3);
  EXPECT_TRUE(timer()->isActive());
  EXPECT_EQ(timer()->interval(), 100);
  EXPECT_TRUE(knob()->isVisibleTo(&window_));
  ASSERT_GE(device_.calls.size(), 3u);
  const std::vector<std::string> last3(device_.calls.end() - 3, device_.calls.end());
  EXPECT_EQ(last3,
            (std::vector<std::string>{"Close", "Open " + PathOf(list()->item(chosen)->text() + ".mid"), "Play"}));
  EXPECT_TRUE(device_.playing);
}

TEST_F(MusicWindowTest, OneTrackIsChosenAtStartAndAgainAfterEachEnd) {
  AddFiles({"Jediná.mid"});
  Load();
  ASSERT_EQ(list()->currentRow(), 1);
  ASSERT_EQ(device_.Opened(), std::vector<std::string>{PathOf("Jediná.mid")});

  for (int round = 0; round < 2; ++round) {
    device_.position = 10;  // playing
    Tick(1);
    // The first tick at the length still sees a change from 10; the following 49 still ticks leave
    // the track alone, and the 50th reopens it.
    device_.position = device_.length;  // ended: from now on the position stands still
    Tick(1);
    Tick(49);
    EXPECT_EQ(device_.Opened().size(), static_cast<std::size_t>(round + 1)) << "restarted before 50 still ticks";
    Tick(1);
    ASSERT_EQ(device_.Opened().size(), static_cast<std::size_t>(round + 2));
    EXPECT_EQ(device_.Opened().back(), PathOf("Jediná.mid"));
    EXPECT_TRUE(device_.playing);
    EXPECT_TRUE(timer()->isActive());
  }
}

TEST_F(MusicWindowTest, AStalledTrackIsFollowedByARandomOne) {
  AddFiles({"one.mid", "two.mid", "three.mid"});
  Load();
  for (int end = 0; end < 20; ++end) {
    const std::size_t opened = device_.Opened().size();
    // The fake's Play reset the position to 0, so this value is one moving tick, and 50 still
    // ticks follow: 51 in all.
    device_.position = 300 + end;  // stuck somewhere in the middle
    Tick(51);
    ASSERT_EQ(device_.Opened().size(), opened + 1);
    const int entry = list()->currentRow();
    ASSERT_GE(entry, 1);
    ASSERT_LE(entry, 3);
    EXPECT_EQ(device_.Opened().back(), PathOf(list()->item(entry)->text() + ".mid"));
  }
}

TEST_F(MusicWindowTest, KnobFollowsThePositionAlongTheTrack) {
  AddFiles({"one.mid"});
  Load();
  struct Case {
    long position;
    int left;
  };
  // The knob is 8 wide: its centre runs from the track's left end (8) to its right end (153).
  for (const Case& c : {Case{0, 4}, Case{1000, 149}, Case{200, 33}, Case{500, 76}}) {
    device_.position = c.position;
    Tick(1);
    EXPECT_EQ(knob()->x(), c.left) << "position " << c.position;
    EXPECT_EQ(knob()->y(), 4);
  }
}

TEST_F(MusicWindowTest, AClickOnAnEntryPlaysItFromTheBeginningAlsoWhenItIsAlreadyChosen) {
  AddFiles({"one.mid", "two.mid"});
  Load();
  window_.show();
  struct Case {
    const char* what;
    bool same;  // the entry clicked is the one already chosen
  };
  for (const Case& c : {Case{"the other track", false}, Case{"the chosen track again", true},
                        Case{"and once more", true}, Case{"back to the first", false}}) {
    SCOPED_TRACE(c.what);
    const int current = list()->currentRow();
    // 3 − current swaps rows 1 and 2, the two tracks, when the other entry is wanted.
    const int entry = c.same ? current : 3 - current;
    // Setting a mid-track position first makes the 0 seen after the click proof that the track
    // restarted from its beginning.
    device_.position = 700;  // somewhere in the middle
    const std::size_t calls = device_.calls.size();

    ClickEntry(entry);
    EXPECT_EQ(list()->currentRow(), entry);
    const std::vector<std::string> after(device_.calls.begin() + static_cast<long>(calls), device_.calls.end());
    EXPECT_EQ(after,
              (std::vector<std::string>{"Close", "Open " + PathOf(list()->item(entry)->text() + ".mid"), "Play"}))
        << "played exactly once, from the beginning";
    EXPECT_EQ(device_.position, 0);
    EXPECT_TRUE(device_.playing);
  }

  // Clicking silence stops playback; clicking it again still issues Stop and Close but no Open or
  // Play.
  ClickEntry(0);
  ASSERT_FALSE(device_.playing);
  const std::size_t calls = device_.calls.size();
  ClickEntry(0);  // silence chosen again: stays silent and opens nothing
  EXPECT_FALSE(device_.playing);
  EXPECT_EQ(std::vector<std::string>(device_.calls.begin() + static_cast<long>(calls), device_.calls.end()),
            (std::vector<std::string>{"Stop", "Close"}));
}

TEST_F(MusicWindowTest, ChoosingSilenceStopsAtOnceAndHidesTheKnob) {
  AddFiles({"one.mid"});
  Load();
  ASSERT_TRUE(device_.playing);

  list()->setCurrentRow(0);
  EXPECT_FALSE(device_.playing);
  EXPECT_TRUE(device_.open.empty());
  const std::vector<std::string> last2(device_.calls.end() - 2, device_.calls.end());
  EXPECT_EQ(last2, (std::vector<std::string>{"Stop", "Close"}));
  EXPECT_FALSE(timer()->isActive());
  EXPECT_TRUE(knob()->isHidden());
}

TEST_F(MusicWindowTest, ATrackThatCannotBeOpenedStaysSilentAndLeavesTheKnob) {
  AddFiles({"rozbitá.mid"});
  device_.broken.insert(PathOf("rozbitá.mid"));
  Load();
  const int left = knob()->x();

  // The fake refuses the file, so the position reads 0 throughout; 200 still ticks must bring no
  // new track and leave the knob in place.
  Tick(200);
  EXPECT_EQ(device_.Opened().size(), 1u) << "no next track is chosen";
  EXPECT_FALSE(device_.playing);
  EXPECT_EQ(knob()->x(), left);
  EXPECT_TRUE(timer()->isActive());
}

TEST_F(MusicWindowTest, ClosingTheWindowHidesItAndTheMusicGoesOn) {
  AddFiles({"one.mid"});
  Load();
  window_.show();
  const std::size_t calls = device_.calls.size();

  // close returning false means the close was refused: the window only hides, with no device call.
  EXPECT_FALSE(window_.close());
  EXPECT_FALSE(window_.isVisible());
  EXPECT_TRUE(device_.playing);
  EXPECT_TRUE(timer()->isActive());
  EXPECT_EQ(device_.calls.size(), calls);

  window_.show();  // the music switch brings it back
  EXPECT_TRUE(window_.isVisible());
}

}  // namespace
}  // namespace ulmir
