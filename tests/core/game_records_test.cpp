/*
 * Checks the one-line text form of a finished game and the file that holds such lines. A test
 * builds a GameRecord with Sample, turns it into a line with FormatGameRecord and reads it back
 * with ParseGameRecord. ParseGameRecords splits a whole file into lines, keeping the good ones and
 * counting the damaged. PutRecordLine adds a line, or replaces one equal to a given old line, and
 * keeps every other byte of the file. ReadGameRecords reports a file that exists but cannot be
 * read, and RecordOfGame builds a record from a finished GameState and the kinds chosen at setup.
 */
#include "core/game_records.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/game_setup.h"
#include "tests/support/temp_folder.h"
#include "tests/support/whole_file.h"

namespace ulmir {
namespace {

namespace fs = std::filesystem;
using testing::ReadWholeFile;
using testing::TempFolder;
using testing::WriteWholeFile;

// Every record made here shares one fixed date and the Ulmir type, so cases differ only in their
// title and seats.
GameRecord Sample(std::vector<SeatRecord> seats, std::string title = "Malá deska") {
  return GameRecord{"2026-12-13T20:41:05", GameType::Ulmir, std::move(title), std::move(seats)};
}

TEST(GameRecordLine, IsTabSeparatedWithTheNameLastInEachSeat) {
  // A seat holds kind, figure, score, place and name, in that order; the expected line shows
  // kHuman written as 1 and kGenius as 5.
  GameRecord r = Sample({{kHuman, 3, 431, 1, "Petr Novák"}, {kGenius, 0, 12, 2, "PC Génius"}});
  r.type = GameType::Dessavar;
  // Fields are joined by tabs and the type is written in lower case. Within a seat the four
  // numbers and the name are joined by single spaces, so a name may hold spaces of its own.
  EXPECT_EQ(FormatGameRecord(r), "2026-12-13T20:41:05\tdessavar\tMalá deska\t1 3 431 1 Petr Novák\t5 0 12 2 PC Génius");
}

// Whatever a name or a title holds, the line reads back as it was written; only the characters
// that would split a field or the line become spaces.
TEST(GameRecordLine, ReadsBackWhatItWrote) {
  // title_back and names_back are what a parse should give; they differ from the input only where
  // tabs or line breaks had to be replaced.
  struct Case {
    const char* what;
    std::string title;
    std::vector<SeatRecord> seats;
    std::string title_back;
    std::vector<std::string> names_back;
  };
  const std::vector<Case> cases = {
      {"plain", "Kříž", {{1, 0, 20, 1, "Eva"}, {3, 1, 20, 1, "PC Pokročilý"}}, "Kříž", {"Eva", "PC Pokročilý"}},
      {"a player at another computer",
       "Kříž",
       {{kRemoteHuman, 2, 25, 1, "Adam"}, {kHuman, 0, 20, 2, "Eva"}},
       "Kříž",
       {"Adam", "Eva"}},
      {"spaces, digits and dashes in names",
       "Velká aréna",
       {{1, 5, 2304, 1, "  12 3 -4 "}, {1, 4, 0, 2, "Jan Novák st."}, {2, 2, 0, 2, "x"}, {4, 3, 0, 2, "y"}},
       "Velká aréna",
       {"  12 3 -4 ", "Jan Novák st.", "x", "y"}},
      {"an empty name and an empty title", "", {{1, 0, 3, 1, ""}, {1, 1, 2, 2, "Ö"}}, "", {"", "Ö"}},
      {"tabs and line breaks",
       "a\tb\nc",
       {{1, 0, 3, 1, "Eva\tAdam"}, {1, 1, 2, 2, "Ka\r\nrel"}},
       "a b c",
       {"Eva Adam", "Ka  rel"}},
      {"characters beyond Windows-1250",
       "☺ deska",
       {{1, 0, 3, 1, "李"}, {1, 1, 2, 2, "🙂"}},
       "☺ deska",
       {"李", "🙂"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GameRecord r = Sample(c.seats, c.title);
    const std::string line = FormatGameRecord(r);
    // Even a title or name that holds a line break must not split the record over two lines.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const std::optional<GameRecord> back = ParseGameRecord(line);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->date, r.date);
    EXPECT_EQ(back->type, r.type);
    EXPECT_EQ(back->title, c.title_back);
    ASSERT_EQ(back->seats.size(), c.seats.size());
    for (std::size_t i = 0; i < c.seats.size(); ++i) {
      // Only the name may change on the way back; kind, figure, score and place must come back
      // exactly.
      SeatRecord expected = c.seats[i];
      expected.name = c.names_back[i];
      EXPECT_EQ(back->seats[i], expected) << i;
    }
    // A line ended CR LF by an editor on another system reads the same.
    ASSERT_TRUE(ParseGameRecord(line + "\r"));
    // One trailing CR is dropped before the last seat's name is read; the "two CRs at the end"
    // case below shows that a second one is not dropped.
    EXPECT_EQ(ParseGameRecord(line + "\r")->seats.back().name, c.names_back.back());
  }
}

TEST(GameRecordLine, DamagedLinesAreNotRead) {
  const std::string good = "2026-12-13T20:41:05\tulmir\tT\t1 0 5 1 Eva\t2 1 3 2 PC Začátečník";
  ASSERT_TRUE(ParseGameRecord(good));
  // Each case breaks one rule that the good line above keeps. The date must have its exact shape,
  // and the type name is matched case by case. A line needs two to four seats. Kinds 0 and 8 fail,
  // and so does figure 6. A score of 2501 fails while 2304 passes. A place must run from 1 to the
  // number of seats. Numbers need single spaces between them and must fit, and the text must be
  // UTF-8.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"text", "hello"},
      {"a date of another shape", "2026-12-13 20:41:05\tulmir\tT\t1 0 5 1 Eva\t2 1 3 2 B"},
      {"a date with a letter", "2026-12-1xT20:41:05\tulmir\tT\t1 0 5 1 Eva\t2 1 3 2 B"},
      {"an unknown game type", "2026-12-13T20:41:05\tUlmir\tT\t1 0 5 1 Eva\t2 1 3 2 B"},
      {"one seat", "2026-12-13T20:41:05\tulmir\tT\t1 0 5 1 Eva"},
      {"five seats", "2026-12-13T20:41:05\tulmir\tT\t1 0 5 1 A\t1 1 5 1 B\t1 2 5 1 C\t1 3 5 1 D\t1 4 5 1 E"},
      {"kind 0", "2026-12-13T20:41:05\tulmir\tT\t0 0 5 1 Eva\t2 1 3 2 B"},
      {"kind 8", "2026-12-13T20:41:05\tulmir\tT\t8 0 5 1 Eva\t2 1 3 2 B"},
      {"figure 6", "2026-12-13T20:41:05\tulmir\tT\t1 6 5 1 Eva\t2 1 3 2 B"},
      {"a score beyond any board", "2026-12-13T20:41:05\tulmir\tT\t1 0 2501 1 Eva\t2 1 3 2 B"},
      {"a negative score", "2026-12-13T20:41:05\tulmir\tT\t1 0 -5 1 Eva\t2 1 3 2 B"},
      {"place 0", "2026-12-13T20:41:05\tulmir\tT\t1 0 5 0 Eva\t2 1 3 2 B"},
      {"a place beyond the seats", "2026-12-13T20:41:05\tulmir\tT\t1 0 5 1 Eva\t2 1 3 3 B"},
      {"a seat field cut short", "2026-12-13T20:41:05\tulmir\tT\t1 0 5\t2 1 3 2 B"},
      {"two spaces between numbers", "2026-12-13T20:41:05\tulmir\tT\t1  0 5 1 Eva\t2 1 3 2 B"},
      {"a huge number", "2026-12-13T20:41:05\tulmir\tT\t1 0 99999999999999999999 1 Eva\t2 1 3 2 B"},
      {"not UTF-8", "2026-12-13T20:41:05\tulmir\tT\t1 0 5 1 \xe9va\t2 1 3 2 B"},
      {"a CR within", "2026-12-13T20:41:05\tulmir\tT\t1 0 5 1 Eva\r\t2 1 3 2 B"},
      {"two CRs at the end", "2026-12-13T20:41:05\tulmir\tT\t1 0 5 1 Eva\t2 1 3 2 B\r\r"},
  };
  for (const auto& [what, line] : cases) EXPECT_FALSE(ParseGameRecord(line)) << what;
}

// With an empty name the space after the place may be missing: four numbers alone still read,
// while three ("a seat field cut short") do not.
TEST(GameRecordLine, AnEmptyNameMayHaveLostItsSpace) {
  const std::optional<GameRecord> r = ParseGameRecord("2026-12-13T20:41:05\tulmir\tT\t1 0 5 1\t2 1 3 2 B");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->seats[0].name, "");
}

TEST(GameRecordsFile, SkipsDamagedLinesAndCountsThem) {
  const std::string a = FormatGameRecord(Sample({{1, 0, 9, 1, "Eva"}, {1, 1, 3, 2, "Adam"}}));
  const std::string b = FormatGameRecord(Sample({{1, 0, 2, 2, "Eva"}, {5, 1, 7, 1, "PC Génius"}}));
  // Traced: line a reads, and "nonsense\r" is damaged. The empty line is skipped without being
  // counted, and the 30-byte cut of b is damaged. b then reads with no final line end, giving two
  // games and two damaged lines.
  const GameRecords r = ParseGameRecords(a + "\nnonsense\r\n\n" + b.substr(0, 30) + "\n" + b);  // no last line end
  ASSERT_EQ(r.games.size(), 2u);
  EXPECT_EQ(r.games[0].seats[0].score, 9);
  EXPECT_EQ(r.games[1].seats[1].name, "PC Génius");
  EXPECT_EQ(r.damaged, 2);
  EXPECT_FALSE(r.read_failed);
}

// Each test gets its own temporary folder. The records file sits in a Players subfolder that does
// not exist until a test or PutRecordLine makes it.
class RecordsFile : public ::testing::Test {
 protected:
  TempFolder folder_{"ulmir-records"};
  fs::path path_ = folder_.path() / "Players" / "games.txt";
  std::string line_a_ = FormatGameRecord(Sample({{1, 0, 9, 1, "Eva"}, {1, 1, 3, 2, "Adam"}}));
  std::string line_b_ = FormatGameRecord(Sample({{1, 0, 2, 2, "Eva"}, {5, 1, 7, 1, "PC Génius"}}));
};

TEST_F(RecordsFile, AMissingFileHoldsNoGamesAndIsMadeWithItsFolder) {
  const GameRecords none = ReadGameRecords(path_.string());
  EXPECT_TRUE(none.games.empty());
  EXPECT_FALSE(none.read_failed);
  // An empty old line means add: the missing Players folder is created, and the new line gets its
  // line end.
  EXPECT_EQ(PutRecordLine(path_.string(), "", line_a_), "");
  EXPECT_EQ(ReadWholeFile(path_), line_a_ + "\n");
}

// Each byte already there stays: damaged lines, CR LF ends, a last line without an end.
TEST_F(RecordsFile, AddingOrReplacingALineKeepsEveryOtherByte) {
  fs::create_directories(path_.parent_path());
  struct Case {
    const char* what;
    std::string before;
    std::string old_line;
    std::string after;
  };
  // A line with a bad date, a byte that is not UTF-8 and a CR, which must be copied through
  // untouched.
  const std::string damaged = "2026-13-99 broken\t\xff\r";
  // Where line_a_ appears twice, only its last copy is replaced, and that copy keeps its CR LF
  // end. A replaced last line that had no end still has none. When the old line is not found, the
  // new one is added at the end.
  const std::vector<Case> cases = {
      {"added after a damaged line", line_a_ + "\n" + damaged + "\n", "",
       line_a_ + "\n" + damaged + "\n" + line_b_ + "\n"},
      {"added after a last line without its end", damaged, "", damaged + "\n" + line_b_ + "\n"},
      {"replacing the last of two equal lines", line_a_ + "\n" + damaged + "\n" + line_a_ + "\r\nx\n", line_a_,
       line_a_ + "\n" + damaged + "\n" + line_b_ + "\r\nx\n"},
      {"replacing a last line without its end", "x\n" + line_a_, line_a_, "x\n" + line_b_},
      {"the old line gone: added", "x\n", line_a_, "x\n" + line_b_ + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteWholeFile(path_, c.before);
    EXPECT_EQ(PutRecordLine(path_.string(), c.old_line, line_b_), "");
    EXPECT_EQ(ReadWholeFile(path_), c.after);
  }
}

TEST_F(RecordsFile, AFileThatCannotBeReadIsNeverOverwritten) {
  // A folder standing where the file should be makes the read fail, which is not the same as a
  // file that is only missing.
  fs::create_directories(path_);  // a folder in the file's place
  EXPECT_TRUE(ReadGameRecords(path_.string()).read_failed);
  // Since the file could not be read, the put reports an error and writes nothing, so the folder
  // stays as it was and empty.
  EXPECT_NE(PutRecordLine(path_.string(), "", line_a_), "");
  EXPECT_TRUE(fs::is_directory(path_));
  EXPECT_TRUE(fs::is_empty(path_));
}

TEST_F(RecordsFile, AFailedWriteKeepsTheOldFile) {
  // The check needs the folder's write permission to be enforced, and root is not held to it.
  if (geteuid() == 0) GTEST_SKIP() << "root may write into a read-only folder";
  fs::create_directories(path_.parent_path());
  WriteWholeFile(path_, line_a_ + "\n");
  chmod(path_.parent_path().c_str(), 0555);
  EXPECT_NE(PutRecordLine(path_.string(), "", line_b_), "");
  // Write permission comes back before the checks, so the file can be read and the temporary
  // folder removed.
  chmod(path_.parent_path().c_str(), 0755);
  EXPECT_EQ(ReadWholeFile(path_), line_a_ + "\n");
  EXPECT_EQ(fs::directory_iterator(path_.parent_path())->path(), path_);  // no temporary file left
}

// The seats that took part, ranked, with the kinds the setup chose: a seat knocked out has lost its
// kind in the state, and one that played on for the last player has another.
TEST(RecordOfGame, TakesTheRankedSeatsWithTheKindsTheSetupChose) {
  std::unique_ptr<GameState> s = testing::MakeState(GameType::Ulmir, {"12"}, {kNobody, kAdvanced, kNobody, kHuman}, 4);
  // The setup chose a Genius for seat 1 and a human for seat 0, while the state now holds
  // kAdvanced and kNobody there; the record must show the chosen kinds.
  const std::array<std::int32_t, kSeats> chosen{kHuman, kGenius, kNobody, kHuman};
  // Seat 2 took no part, so it is left out and three seats remain.
  s->took_part = {true, true, false, true};
  const std::array<int, kSeats> scores{7, 30, 0, 7};
  const std::array<const char*, kSeats> names{"Eva", "PC Génius", "", "Jana"};
  for (int i = 0; i < kSeats; ++i) {
    s->players[i].score = static_cast<std::int16_t>(scores[i]);
    s->players[i].name = names[i];
  }
  s->figures = {4, 1, 2, 0};
  const GameRecord r = RecordOfGame(*s, chosen, "Kříž", GameType::Dessavar, "2026-01-02T03:04:05");
  EXPECT_EQ(r.date, "2026-01-02T03:04:05");
  EXPECT_EQ(r.type, GameType::Dessavar);
  EXPECT_EQ(r.title, "Kříž");
  ASSERT_EQ(r.seats.size(), 3u);
  // Traced: seat 1 leads with 30 and takes place 1. Seats 0 and 3 tie on 7, share place 2 and keep
  // their seat order, with figures 4 and 0 taken from s->figures.
  EXPECT_EQ(r.seats[0], (SeatRecord{kGenius, 1, 30, 1, "PC Génius"}));
  EXPECT_EQ(r.seats[1], (SeatRecord{kHuman, 4, 7, 2, "Eva"}));
  EXPECT_EQ(r.seats[2], (SeatRecord{kHuman, 0, 7, 2, "Jana"}));
}

TEST(RecordOfGame, TheDateIsLocalTimeInTheRecordsShape) {
  const std::string now = LocalDateTimeNow();
  // The current time, followed by the rest of a valid line, must parse, so it has the date field's
  // exact shape.
  ASSERT_TRUE(ParseGameRecord(now + "\tulmir\tT\t1 0 5 1 Eva\t2 1 3 2 B")) << now;
  // Comparing the first four characters as text works because that shape puts a four-digit year
  // first.
  EXPECT_GE(now.substr(0, 4), "2024");
}

}  // namespace
}  // namespace ulmir
