/*
 * Tests the board file format through ParseBoard, FormatBoard, BoardFileName, SaveBoard and
 * ReadBoard. Parsing is checked with both the Game and Editor readers on line endings, short rows,
 * fields ending at commas, and each limit with the exact message fragment it reports. Saving is
 * checked on disk in a fresh temporary folder per test: a round trip with a non-ASCII title, and
 * failed saves (read-only folder, file size limit) that must leave the old file untouched and no
 * extra files behind. Boards shipped under ULMIR_DATA_DIR must all read.
 */
#include "core/board_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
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

// The lines are: title, player count 2, width 6, height 6, then six rows of digits, all ending in
// CRLF.
const char kSmall[] =
    "Mal\xE1 deska\r\n2\r\n6\r\n6\r\n"
    "100002\r\n000000\r\n005500\r\n000000\r\n000000\r\n200001\r\n";

// dir_ is declared after folder_, so it is initialised from the already created folder; swapping
// the two members would read an unconstructed folder.
class TempDir : public ::testing::Test {
 protected:
  TempFolder folder_{"ulmir-test"};
  fs::path dir_ = folder_.path();
};

std::vector<int> Row(const BoardData& b, int y) {
  std::vector<int> out;
  for (int x = 0; x < b.width; ++x) out.push_back(b.At(x, y));
  return out;
}

TEST(ParseBoard, ReadsTheSmallBoard) {
  const auto b = ParseBoard(kSmall, "mala.ulm", BoardReader::Game);
  ASSERT_TRUE(b) << b.error();
  EXPECT_EQ(b->title, "Malá deska");
  EXPECT_EQ(b->player_count, 2);
  EXPECT_EQ(b->width, 6);
  EXPECT_EQ(b->height, 6);
  EXPECT_EQ(Row(*b, 0), (std::vector<int>{1, 0, 0, 0, 0, 2}));
  EXPECT_EQ(Row(*b, 2), (std::vector<int>{0, 0, 5, 5, 0, 0}));
  EXPECT_EQ(Row(*b, 5), (std::vector<int>{2, 0, 0, 0, 0, 1}));
}

// A file with LF only must parse like CRLF. Lines after the declared rows are ignored, even
// "77777", which would be refused as a row.
TEST(ParseBoard, LfOnlyAndTrailingLinesReadTheSame) {
  std::string lf = kSmall;
  std::erase(lf, '\r');
  const auto crlf = ParseBoard(kSmall, "a", BoardReader::Game);
  const auto bare = ParseBoard(lf + "junk\n77777\n", "a", BoardReader::Game);
  ASSERT_TRUE(bare) << bare.error();
  EXPECT_EQ(*bare, *crlf);
}

// Width 4, height 3. "12" is padded with zeros, 'x' and 'b' read as 0, and the empty third row is
// all zeros.
TEST(ParseBoard, ShortRowsAndOtherCharactersReadAsEmpty) {
  const auto b = ParseBoard("t\r\n2\r\n4\r\n3\r\n12\r\n1x2b\r\n\r\n", "a", BoardReader::Game);
  ASSERT_TRUE(b) << b.error();
  EXPECT_EQ(Row(*b, 0), (std::vector<int>{1, 2, 0, 0}));
  EXPECT_EQ(Row(*b, 1), (std::vector<int>{1, 0, 2, 0}));
  EXPECT_EQ(Row(*b, 2), (std::vector<int>{0, 0, 0, 0}));
}

// The count line is empty and reads as 0. " 3 " with spaces reads as width 3. "1,9" gives height
// 1. The title keeps its quote and comma.
TEST(ParseBoard, EmptyCountReadsZeroAndTitleIsTheWholeLine) {
  const auto b = ParseBoard("\"Kolo, a dost\r\n\r\n 3 \r\n1,9\r\n505\r\n", "a", BoardReader::Game);
  ASSERT_TRUE(b) << b.error();
  EXPECT_EQ(b->title, "\"Kolo, a dost");
  EXPECT_EQ(b->player_count, 0);
  EXPECT_EQ(b->width, 3);
  EXPECT_EQ(b->height, 1);  // the header fields end at a comma
}

// With the Game reader the comma is one more cell read as 0 and the '3' lands at x 3; with the
// Editor reader the row ends at the comma.
TEST(ParseBoard, EditorReadsRowsAsFieldsTheGameAsWholeLines) {
  const std::string file = "t\r\n3\r\n4\r\n1\r\n12,3\r\n";
  EXPECT_EQ(Row(*ParseBoard(file, "a", BoardReader::Game), 0), (std::vector<int>{1, 2, 0, 3}));
  EXPECT_EQ(Row(*ParseBoard(file, "a", BoardReader::Editor), 0), (std::vector<int>{1, 2, 0, 0}));
}

// Each case must fail with a message containing its fragment. Width 0, 51, 255 and a huge number
// are refused, as are height -6 and 256, player counts 5, x and -1, cell values 7 and 9, a NUL
// byte, and a file longer than kMaxBoardFileBytes.
TEST(ParseBoard, RefusesFilesThatBreakTheLimits) {
  const std::string head = "t\r\n2\r\n";
  const struct {
    std::string bytes;
    std::string message;
  } cases[] = {
      {"", "Deska 'x.ulm' je poškozená: chybí řádek 1."},
      {"t\r\n2\r\n6\r\n", "chybí řádek 4."},
      {head + "6\r\n6\r\n000000\r\n", "chybí řádek 6."},
      {head + "\r\n6\r\n", "šířka na řádku 3"},
      {head + "abc\r\n6\r\n", "šířka na řádku 3"},
      {head + "0\r\n6\r\n", "šířka na řádku 3"},
      {head + "51\r\n6\r\n", "šířka na řádku 3"},
      {head + "255\r\n6\r\n", "šířka na řádku 3"},
      {head + "99999999999999\r\n6\r\n", "šířka na řádku 3"},
      {head + "6\r\n-6\r\n", "výška na řádku 4"},
      {head + "6\r\n256\r\n", "výška na řádku 4"},
      {"t\r\n5\r\n1\r\n1\r\n0\r\n", "počet hráčů na řádku 2"},
      {"t\r\nx\r\n1\r\n1\r\n0\r\n", "počet hráčů na řádku 2"},
      {"t\r\n-1\r\n1\r\n1\r\n0\r\n", "počet hráčů na řádku 2"},
      {head + "3\r\n2\r\n100\r\n017\r\n", "neplatná hodnota '7' na řádku 6."},
      {head + "1\r\n1\r\n9\r\n", "neplatná hodnota '9' na řádku 5."},
      {std::string("t\r\n2\r\n1\r\n1\r\n\0\r\n", 13), "Deska 'x.ulm' není textový soubor."},
      {head + "1\r\n1\r\n1" + std::string(kMaxBoardFileBytes, '0'), "Deska 'x.ulm' je příliš velká"},
  };
  for (const auto& c : cases) {
    // The path includes folders, yet every expected message names only 'x.ulm'.
    const auto b = ParseBoard(c.bytes, "/some/folder/x.ulm", BoardReader::Game);
    ASSERT_FALSE(b) << c.message;
    EXPECT_NE(b.error().find(c.message), std::string::npos) << b.error();
  }
}

// The extension test ignores case. "x.u" and a bare "ulm" get .ulm appended, and ".ulm" alone
// counts as missing it.
TEST(BoardFileName, AppendsTheExtensionOnlyWhenItIsMissing) {
  const std::pair<std::string, std::string> cases[] = {
      {"deska", "deska.ulm"}, {"deska.ULM", "deska.ULM"}, {"x.u", "x.u.ulm"}, {".ulm", ".ulm.ulm"},
      {"a.UlM", "a.UlM"},     {"/d/b.ulm", "/d/b.ulm"},   {"ulm", "ulm.ulm"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(BoardFileName(in), out) << in;
}

// With pieces 1, 2 and 4 the written count is 4, the highest piece number, not the three players
// present. Cell 5 is not counted. With no pieces the count line is empty and reads back as 0.
TEST(FormatBoard, DerivesThePlayerCountFromThePieces) {
  BoardData b{"t", 0, 3, 2, {1, 2, 5, 4, 0, 0}};
  EXPECT_EQ(*FormatBoard(b), "t\r\n4\r\n3\r\n2\r\n125\r\n400\r\n");
  b.cells = {0, 5, 0, 0, 5, 0};
  EXPECT_EQ(*FormatBoard(b), "t\r\n\r\n3\r\n2\r\n050\r\n050\r\n");
  EXPECT_EQ(ParseBoard(*FormatBoard(b), "a", BoardReader::Game)->player_count, 0);
}

// A title character the file cannot encode is refused with that character quoted, and a line break
// in the title is refused too.
TEST(FormatBoard, RefusesTitlesTheFileCannotHold) {
  BoardData b{"Šipka →", 0, 1, 1, {0}};
  const auto out = FormatBoard(b);
  ASSERT_FALSE(out);
  EXPECT_NE(out.error().find("'→'"), std::string::npos) << out.error();
  b.title = "dva\nřádky";
  EXPECT_FALSE(FormatBoard(b));
}

// The save appends .ulm and returns the full path. The file starts with the expected encoded title
// and header, both readers return equal data, and the folder holds just one file, so nothing
// temporary remains.
TEST_F(TempDir, SaveAndReadRoundTripWithCzechTitle) {
  BoardData b{"Žluťoučká deska, č. 1", 3, 6, 7, {}};
  b.cells.assign(42, 0);
  b.At(0, 0) = 1;
  b.At(5, 6) = 3;
  b.At(2, 3) = 5;
  const auto saved = SaveBoard((dir_ / "zlutá").string(), b);
  ASSERT_TRUE(saved) << saved.error();
  EXPECT_EQ(*saved, (dir_ / "zlutá.ulm").string());
  const std::string bytes = ReadWholeFile(*saved);
  const std::string head = "\x8Elu\x9Dou\xE8k\xE1 deska, \xE8. 1\r\n3\r\n6\r\n7\r\n100000\r\n";
  EXPECT_EQ(bytes.substr(0, head.size()), head);
  for (auto reader : {BoardReader::Game, BoardReader::Editor}) {
    const auto back = ReadBoard(*saved, reader);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, b);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// A folder named like a board cannot be read or saved over, and an empty path cannot be saved. The
// message names the file only.
TEST_F(TempDir, ReadRefusesMissingFilesAndFolders) {
  fs::create_directory(dir_ / "deska.ulm");
  for (const char* name : {"deska.ulm", "nic.ulm"}) {
    const auto b = ReadBoard((dir_ / name).string());
    ASSERT_FALSE(b);
    EXPECT_EQ(b.error(), std::string("Desku '") + name + "' nelze otevřít.");
  }
  EXPECT_FALSE(SaveBoard((dir_ / "deska.ulm").string(), BoardData{"t", 0, 1, 1, {0}}));
  EXPECT_FALSE(SaveBoard("", BoardData{"t", 0, 1, 1, {0}}));
}

TEST_F(TempDir, FailedSaveIntoReadOnlyFolderKeepsTheOldFile) {
  // Root ignores folder permissions, so the save would succeed and the test would mean nothing.
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const fs::path file = dir_ / "b.ulm";
  WriteWholeFile(file, kSmall);
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  const auto saved = SaveBoard(file.string(), BoardData{"nová", 0, 2, 2, {0, 0, 0, 0}});
  ASSERT_FALSE(saved);
  EXPECT_EQ(saved.error(), "Desku 'b.ulm' nelze uložit: chybí oprávnění k zápisu.");
  EXPECT_EQ(ReadWholeFile(file), kSmall);
}

// Limits file size to 1000 bytes, while the 50 by 50 board needs over 2500. SIGXFSZ is ignored so
// the write returns an error instead of ending the process. Both settings are restored before any
// ASSERT, so a failure cannot leave them changed for later tests.
TEST_F(TempDir, FailedWriteMidwayKeepsTheOldFileAndLeavesNoTemporary) {
  // A file size limit makes the write fail halfway, as a full disk would; it works for root too.
  const fs::path file = dir_ / "b.ulm";
  WriteWholeFile(file, kSmall);
  BoardData big{"velká", 0, 50, 50, std::vector<std::uint8_t>(2500, 0)};
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  const auto old_handler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 1000;
  setrlimit(RLIMIT_FSIZE, &small);
  const auto saved = SaveBoard(file.string(), big);
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, old_handler);
  ASSERT_FALSE(saved);
  EXPECT_EQ(ReadWholeFile(file), kSmall);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// Every file in the Boards folder must read with the default reader, and its stored player count
// must equal BoardPlayerCount. The pattern file is read with the Editor reader and must be an
// empty 10 by 10 board.
TEST(ShippedBoards, AllReadAndThePatternIsAnEmptyTenByTen) {
  int boards = 0;
  for (const auto& e : fs::directory_iterator(fs::path(ULMIR_DATA_DIR) / "Boards")) {
    const auto b = ReadBoard(e.path().string());
    ASSERT_TRUE(b) << b.error();
    EXPECT_EQ(b->player_count, BoardPlayerCount(*b)) << e.path();
    ++boards;
  }
  EXPECT_GE(boards, 2);
  const auto pattern = ReadBoard(std::string(ULMIR_DATA_DIR) + "/Boards/pattern.ulmE", BoardReader::Editor);
  ASSERT_TRUE(pattern);
  EXPECT_EQ(pattern->title, "Nová deska");
  EXPECT_EQ(pattern->width, 10);
  EXPECT_EQ(pattern->height, 10);
  EXPECT_EQ(BoardPlayerCount(*pattern), 0);
}

}  // namespace
}  // namespace ulmir
