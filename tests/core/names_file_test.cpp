/*
 * Tests the player-names file: where it lives, reading it, looking up a name's figure, recording
 * names and saving them. ReadNames gives the built-in entry "X-Hráč" first and then each file line
 * in order, each entry being a figure character, a dash and a name. NameFigure takes its answer
 * from the later matching entry by exact letter case, while RecordName replaces every match in any
 * case and appends new names. WriteNames saves only the entries after the first, in Windows-1250
 * with CR LF, and a file that could not be read, or a failed write, leaves what is on disk as it
 * was.
 */
#include "core/names_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/temp_folder.h"
#include "tests/support/whole_file.h"

namespace ulmir {
namespace {

namespace fs = std::filesystem;

using testing::ReadWholeFile;
using testing::TempFolder;
using testing::WriteWholeFile;

// Turns each entry into its name part, so "2-Eva" gives "Eva" and the built-in "X-Hráč" gives
// "Hráč".
std::vector<std::string> Names(const PlayerNames& n) {
  std::vector<std::string> out;
  for (const std::string& e : n.entries) out.push_back(EntryName(e));
  return out;
}

PlayerNames With(std::initializer_list<const char*> lines) {
  PlayerNames n;
  for (const char* l : lines) n.entries.emplace_back(l);
  return n;
}

class NamesFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The Players folder must exist at the start, since tests that need it missing remove it
    // themselves.
    fs::create_directories(dir_ / "Players");
    path_ = NamesFilePath(dir_.string());
  }
  TempFolder folder_{"ulmir-names"};
  fs::path dir_ = folder_.path();
  std::string path_;
};

TEST_F(NamesFile, LivesInThePlayersFolder) { EXPECT_EQ(fs::path(path_), dir_ / "Players" / "names.txt"); }

// Only the folder case checks read_failed, because a folder at the file's path cannot be read at
// all.
TEST_F(NamesFile, MissingOrUnreadableFileGivesTheBuiltInEntryAlone) {
  EXPECT_EQ(ReadNames(path_).entries, std::vector<std::string>{"X-Hráč"});
  fs::create_directory(path_);  // a folder where the file should be
  const PlayerNames n = ReadNames(path_);
  EXPECT_EQ(n.entries, std::vector<std::string>{"X-Hráč"});
  EXPECT_TRUE(n.read_failed);
}

TEST_F(NamesFile, ReadsWindows1250LinesInFileOrder) {
  // The CR LF endings are stripped, and the Windows-1250 bytes come back as UTF-8 text, as the
  // last expected entry shows.
  WriteWholeFile(path_, "2-Eva\r\n5-Adam\r\n3-\x8A\xE1rka\r\n");
  const PlayerNames n = ReadNames(path_);
  EXPECT_FALSE(n.read_failed);
  EXPECT_EQ(n.entries, (std::vector<std::string>{"X-Hráč", "2-Eva", "5-Adam", "3-Šárka"}));
  EXPECT_EQ(Names(n), (std::vector<std::string>{"Hráč", "Eva", "Adam", "Šárka"}));
  // The figure is the digit before the dash, whatever row is passed: "5-Adam" gives 5 for row 1.
  EXPECT_EQ(NameFigure(n, "Adam", 1), 5);
  EXPECT_EQ(NameFigure(n, "Šárka", 0), 3);
}

TEST_F(NamesFile, AcceptsLfLineEndsEmptyLinesAndALastLineWithoutEnd) {
  WriteWholeFile(path_, "2-Eva\n\n4-Petr");
  // An empty line stays as an empty entry in its place.
  EXPECT_EQ(ReadNames(path_).entries, (std::vector<std::string>{"X-Hráč", "2-Eva", "", "4-Petr"}));
}

TEST_F(NamesFile, EmptyFileOffersOnlyTheDefaultAndStaysUntouchedByDefaultNames) {
  WriteWholeFile(path_, "");
  PlayerNames n = ReadNames(path_);
  EXPECT_EQ(Names(n), std::vector<std::string>{"Hráč"});
  // Both names are numbered default names, so nothing is recorded, and with nothing past the
  // built-in entry the file is neither rewritten nor emptied.
  for (const char* name : {"Hráč 1", "Hráč 2"}) RecordName(n, name, 0);
  const auto before = fs::last_write_time(path_);
  EXPECT_EQ(WriteNames(n, path_), "");
  EXPECT_EQ(fs::last_write_time(path_), before);
  EXPECT_EQ(ReadWholeFile(path_), "");
}

TEST_F(NamesFile, NothingToSaveCreatesNoFile) {
  EXPECT_EQ(WriteNames(PlayerNames{}, path_), "");
  EXPECT_FALSE(fs::exists(path_));
}

// Rows with "X", a digit above 5 or the built-in entry take the row's own number, any other
// character gives 0, and the name starts after the first dash only.
TEST(NameFigure, FigureCharacterCases) {
  const PlayerNames n = With({"3-Petr", "X-Jana", "7-Olga", "Q-Ivan", "9", "", "4-Dan Novák", "2-A-B"});
  struct Case {
    const char* text;
    int row;
    std::optional<std::uint8_t> figure;
  } cases[] = {
      {"Hráč", 2, 2},             // the built-in entry: the row's own number
      {"Petr", 0, 3},             //
      {"Jana", 1, 1},             // "X": the row's own number
      {"Olga", 3, 3},             // a digit beyond the six figures counts as "X"
      {"Ivan", 1, 0},             // neither digit nor "X"
      {"", 2, 0},                 // "9" and "" both have an empty name; the later, "", decides
      {"Dan Novák", 0, 4},        // spaces belong to the name
      {"A-B", 0, 2},              // so does "-"
      {"petr", 0, std::nullopt},  // exact letter case only
      {"Pet", 0, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(NameFigure(n, c.text, c.row), c.figure) << c.text;
}

TEST(NameFigure, TheLaterOfTwoEntriesDecides) { EXPECT_EQ(NameFigure(With({"1-Eva", "4-Eva"}), "Eva", 0), 4); }

TEST(RecordName, AddsNewNamesInOrder) {
  PlayerNames n = With({"2-Eva"});
  RecordName(n, "Karel", 4);
  RecordName(n, "Hráčka", 1);  // no space after the word: a name like any other
  // Each new name is appended with its figure in front, after the entries already there.
  EXPECT_EQ(n.entries, (std::vector<std::string>{"X-Hráč", "2-Eva", "4-Karel", "1-Hráčka"}));
}

TEST(RecordName, NeverRemembersNumberedDefaultNames) {
  // Case, a trailing space or a non-digit after the word makes no difference: all of these are
  // dropped.
  for (const char* name : {"Hráč 3", "hráč 2", "HRÁČ 1", "hRÁč x", "Hráč "}) {
    PlayerNames n;
    RecordName(n, name, 1);
    EXPECT_EQ(n.entries, std::vector<std::string>{"X-Hráč"}) << name;
  }
}

TEST(RecordName, ReplacesEveryEntryOfTheNameInAnyCase) {
  PlayerNames n = With({"5-Adam", "2-Eva", "1-ADAM"});
  RecordName(n, "adam", 3);
  // Both Adam entries keep their places but take the new spelling and figure, so duplicates stay
  // duplicates.
  EXPECT_EQ(n.entries, (std::vector<std::string>{"X-Hráč", "3-adam", "2-Eva", "3-adam"}));
  // Capitals of Czech letters match too.
  PlayerNames m = With({"0-Šárka Žížalová"});
  RecordName(m, "šÁRKA žížalová", 2);
  EXPECT_EQ(m.entries[1], "2-šÁRKA žížalová");
}

TEST(RecordName, TheDefaultNameChangesEntryZeroForTheRun) {
  PlayerNames n;
  RecordName(n, "Hráč", 4);
  // Entry zero takes the new figure, so from then on every row gets 4 instead of its own number.
  EXPECT_EQ(n.entries, std::vector<std::string>{"4-Hráč"});
  for (int row = 0; row < 4; ++row) EXPECT_EQ(NameFigure(n, "Hráč", row), 4);
}

TEST_F(NamesFile, SaveWritesEntriesAfterTheFirstAsWindows1250WithCrLf) {
  WriteWholeFile(path_, "2-Eva\n5-Adam");
  PlayerNames n = ReadNames(path_);
  RecordName(n, "adam", 1);
  RecordName(n, "Hráč", 4);
  RecordName(n, "Šárka", 0);
  ASSERT_EQ(WriteNames(n, path_), "");
  // "adam" replaced "5-Adam" in place, the change to entry zero is not saved, and "Šárka" is
  // appended.
  EXPECT_EQ(ReadWholeFile(path_), "2-Eva\r\n1-adam\r\n0-\x8A\xE1rka\r\n");
  EXPECT_EQ(ReadNames(path_).entries, (std::vector<std::string>{"X-Hráč", "2-Eva", "1-adam", "0-Šárka"}));
}

TEST_F(NamesFile, CharactersWindows1250LacksBecomeQuestionMarks) {
  // Only a file saved as UTF-8 by another editor can bring them in.
  WriteWholeFile(path_, "2-Eva \xE2\x98\x85\n3-\xC5\xA0\xC3\xA1rka\n");
  PlayerNames n = ReadNames(path_);
  EXPECT_EQ(n.entries[1], "2-Eva ★");
  RecordName(n, "Jan", 0);
  ASSERT_EQ(WriteNames(n, path_), "");
  EXPECT_EQ(ReadWholeFile(path_), "2-Eva ?\r\n3-\x8A\xE1rka\r\n0-Jan\r\n");
}

TEST_F(NamesFile, SaveBringsBackAMissingPlayersFolder) {
  fs::remove_all(dir_ / "Players");
  PlayerNames n;
  RecordName(n, "Eva", 2);
  // The write recreates the folder first, and the file holds just the one recorded entry.
  ASSERT_EQ(WriteNames(n, path_), "");
  EXPECT_EQ(ReadWholeFile(path_), "2-Eva\r\n");
}

TEST_F(NamesFile, AFileThatCouldNotBeReadIsNeverOverwritten) {
  fs::create_directory(path_);
  PlayerNames n = ReadNames(path_);
  RecordName(n, "Eva", 2);
  // A non-empty return is the error text, and the folder standing at the file's path is left in
  // place.
  EXPECT_NE(WriteNames(n, path_), "");
  EXPECT_TRUE(fs::is_directory(path_));
}

TEST_F(NamesFile, FailedWriteKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write into a read-only folder";
  WriteWholeFile(path_, "2-Eva\r\n");
  PlayerNames n = ReadNames(path_);
  RecordName(n, "Adam", 5);
  // With only read and search left to the owner, nothing can be created or replaced in the folder.
  fs::permissions(dir_ / "Players", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_NE(WriteNames(n, path_), "");
  EXPECT_EQ(ReadWholeFile(path_), "2-Eva\r\n");
}

}  // namespace
}  // namespace ulmir
