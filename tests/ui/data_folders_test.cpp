/*
 * Checks FindDataFolders and the setup window on layouts built in a temporary folder: an installed
 * one with the program in prefix/bin, shipped data in prefix/share/ulmir and the user's data under
 * XDG_DATA_HOME, and a portable one with Boards beside the program. The fixture points
 * XDG_DATA_HOME into that folder and restores the old value in TearDown.
 */
#include "ui/platform/data_folders.h"

#include <gtest/gtest.h>

#include <QListWidget>

#include "core/names_file.h"
#include "tests/ui/setup_program_dir.h"
#include "ui/setup/setup_window.h"

namespace ulmir {
namespace {

namespace fs = std::filesystem;
using testing::BoardBytes;
using testing::WriteWholeFile;

class InstalledLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "prefix/bin");
    fs::create_directories(root_ / "prefix/share/ulmir/Boards");
    fs::create_directories(root_ / "xdg");
    WriteWholeFile(root_ / "prefix/share/ulmir/Boards/a.ulm", BoardBytes("Dodaná", "2", 2));
    old_xdg_data_home_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((root_ / "xdg").string()));
  }
  void TearDown() override { qputenv("XDG_DATA_HOME", old_xdg_data_home_); }
  QString Q(const fs::path& p) const { return QString::fromStdString(p.string()); }

  testing::TempFolder folder_{"ulmir-install"};
  // folder_ is declared before root_, so it exists when root_ copies its path.
  fs::path root_ = folder_.path();
  QByteArray old_xdg_data_home_;
};

TEST_F(InstalledLayout, ShippedDataFromShareAndTheUsersOwnFromXdg) {
  const DataFolders f = FindDataFolders(Q(root_ / "prefix/bin"));
  EXPECT_EQ(f.shipped_boards, Q(root_ / "prefix/share/ulmir/Boards"));
  EXPECT_EQ(f.music, Q(root_ / "prefix/share/ulmir/Music"));
  EXPECT_EQ(f.user_boards, Q(root_ / "xdg/ulmir/Boards"));
  EXPECT_EQ(f.players, Q(root_ / "xdg/ulmir/Players"));
  // Shipped and user boards are two folders here.
  EXPECT_EQ(f.BoardFolders().size(), 2);
}

TEST_F(InstalledLayout, PortableBuildKeepsEverythingBesideItself) {
  fs::create_directories(root_ / "portable/Boards");
  const DataFolders f = FindDataFolders(Q(root_ / "portable"));
  EXPECT_EQ(f.shipped_boards, Q(root_ / "portable/Boards"));
  // With Boards beside the given folder, user boards share the shipped folder, so BoardFolders has
  // one entry.
  EXPECT_EQ(f.user_boards, f.shipped_boards);
  EXPECT_EQ(f.players, Q(root_ / "portable/Players"));
  EXPECT_EQ(f.BoardFolders().size(), 1);
}

TEST_F(InstalledLayout, BoardListShowsBothAndNamesGoToTheUsersFolder) {
  fs::create_directories(root_ / "xdg/ulmir/Boards");
  WriteWholeFile(root_ / "xdg/ulmir/Boards/b.ulm", BoardBytes("Moje", "3", 3));
  SetupWindow w;
  w.Load(Q(root_ / "prefix/bin"));
  ASSERT_EQ(w.board_list()->count(), 2);
  EXPECT_TRUE(w.board_list()->item(0)->text().endsWith(QStringLiteral("Dodaná")));
  EXPECT_TRUE(w.board_list()->item(1)->text().endsWith(QStringLiteral("Moje")));
  w.board_list()->setCurrentRow(1);
  // Row 1 is the user's board, and choosing it sets board_path to that file.
  EXPECT_EQ(w.board_path, (root_ / "xdg/ulmir/Boards/b.ulm").string());
  RecordName(w.player_names, "Eva", 2);
  w.SaveNames();
  EXPECT_TRUE(fs::exists(root_ / "xdg/ulmir/Players/names.txt"));
  // Saving names creates nothing under the shipped share folder.
  EXPECT_FALSE(fs::exists(root_ / "prefix/share/ulmir/Players"));
}

}  // namespace
}  // namespace ulmir
