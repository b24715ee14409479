// ulmir-server's command line: a good one read whole, and every kind of mistake refused with a
// message that names it.
#include "server/server_options.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "tests/support/whole_file.h"

namespace ulmir {
namespace {

const std::string kBoard = ULMIR_DATA_DIR "/Boards/mala.ulm";  // two slots

TEST(ServerOptions, AGoodCommandLineIsReadWhole) {
  // Options come in any order; here the board file follows --type.
  const Result<ServerOptions> o = ReadServerOptions(
      {"--type", "dessavar", kBoard, "--kinds", "7,5", "--port", "5077", "--repeat", "--code", "012345"});
  ASSERT_TRUE(o) << o.error();
  EXPECT_EQ(o->board, kBoard);
  EXPECT_EQ(o->type, GameType::Dessavar);
  EXPECT_EQ(o->kinds, (std::vector<int>{kRemoteHuman, kGenius}));
  EXPECT_EQ(o->port, 5077);
  EXPECT_TRUE(o->repeat);
  EXPECT_EQ(o->code, "012345");
  // The title is not on the command line, so it comes from the board file.
  EXPECT_EQ(o->title, "Malá deska");

  // Without --repeat and --code, repeat is off and the code is empty.
  const Result<ServerOptions> plain = ReadServerOptions({kBoard, "--type", "ulmir", "--kinds", "7,7", "--port", "0"});
  ASSERT_TRUE(plain) << plain.error();
  EXPECT_FALSE(plain->repeat);
  EXPECT_EQ(plain->code, "");
  EXPECT_EQ(plain->port, 0);
}

TEST(ServerOptions, MistakesAreRefusedWithWhatIsWrong) {
  testing::TempFolder folder("server-options");
  const std::string garbage = (folder.path() / "garbage.ulm").string();
  testing::WriteWholeFile(garbage, "no board\x01\x02");
  // Each case below changes one thing about this line, so its message names exactly that mistake.
  const std::vector<std::string> good = {kBoard, "--type", "ulmir", "--kinds", "7,5", "--port", "5077"};
  // The good line with `option`'s value replaced, or with `extra` added at the end.
  const auto with = [&](const std::string& option, const std::string& value) {
    std::vector<std::string> args = good;
    // Replaces the value after each occurrence of `option`. An option that `good` does not hold
    // leaves the line unchanged.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
      if (args[i] == option) args[i + 1] = value;
    }
    return args;
  };
  // Appends after the good line, which gives a repeated option or an unknown or extra argument.
  const auto plus = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = good;
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  };
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Messages are compared whole, so each must match the reader's text exactly, quotes included.
  const Case cases[] = {
      {{}, "no board file given"},
      {{kBoard, "--kinds", "7,5", "--port", "1"}, "--type is missing"},
      {{kBoard, "--type", "ulmir", "--port", "1"}, "--kinds is missing"},
      {{kBoard, "--type", "ulmir", "--kinds", "7,5"}, "--port is missing"},
      {{kBoard, "--type"}, "--type needs a value"},
      {with("--type", "chess"), "--type is ulmir or dessavar, not 'chess'"},
      {with("--kinds", "7,1"), "--kinds takes kinds 2..7, not '1'"},
      {with("--kinds", "7,8"), "--kinds takes kinds 2..7, not '8'"},
      {with("--kinds", "7,,5"), "--kinds takes kinds 2..7, not ''"},
      {with("--kinds", "7,5,5"), "--kinds needs 2 entries, one per slot of the board"},
      {with("--kinds", "7"), "--kinds needs 2 entries, one per slot of the board"},
      {with("--kinds", "5,6"), "--kinds has no 7: nobody could join the game"},
      {with("--port", "65536"), "--port takes a number 0..65535, not '65536'"},
      {with("--port", "-1"), "--port takes a number 0..65535, not '-1'"},
      {with("--port", "80x"), "--port takes a number 0..65535, not '80x'"},
      {plus({"--code", "12345"}), "--code takes six digits, not '12345'"},
      {plus({"--code", "12345a"}), "--code takes six digits, not '12345a'"},
      {plus({"--port", "1"}), "--port given twice"},
      {plus({"--verbose"}), "unexpected argument '--verbose'"},
      {plus({kBoard}), "unexpected argument '" + kBoard + "'"},
  };
  for (const Case& c : cases) {
    const Result<ServerOptions> o = ReadServerOptions(c.args);
    // ASSERT_FALSE stops the test at the first case that is read as good, before error() is asked
    // of it.
    ASSERT_FALSE(o) << c.message;
    EXPECT_EQ(o.error(), c.message);
  }
  // A board that cannot be played says so, with the reader's own reason.
  for (const std::string& board : {std::string(ULMIR_DATA_DIR "/Boards/none.ulm"), garbage}) {
    std::vector<std::string> args = good;
    args[0] = board;
    const Result<ServerOptions> o = ReadServerOptions(args);
    ASSERT_FALSE(o) << board;
    // rfind from position 0 checks that the message starts with the prefix. The size check then
    // demands a reason after it.
    EXPECT_EQ(o.error().rfind("the board cannot be played: ", 0), 0u) << o.error();
    EXPECT_GT(o.error().size(), std::string("the board cannot be played: ").size());
  }
}

}  // namespace
}  // namespace ulmir
