// The saved game's text: what is written reads back the same, and every kind of damage is refused
// with a fault that says where.
#include "core/saved_game.h"

#include <gtest/gtest.h>

#include <memory>

namespace ulmir {
namespace {

Position MakePosition(std::vector<std::uint8_t> cells, std::shared_ptr<const Random> random) {
  Position p;
  p.cells = std::move(cells);
  p.kinds = {kHuman, kGenius, kNobody, kNobody};
  p.scores = {1, 1, 0, 0};
  p.out_after_move = {-1, -1, -1, -1};
  p.current_player = 0;
  p.moves_made = 0;
  p.waits_for_human = true;
  p.random = std::move(random);
  return p;
}

SavedGame Sample() {
  SavedGame g;
  g.setup.board_path = "/tmp/Boards/mala.ulm";
  g.setup.kinds = {kHuman, kGenius, kBeginner, kNobody};
  g.setup.figures = {0, 1, 2, 3};
  g.setup.names = {"Žofie Řeháková", "PC Génius", "PC Začátečník", ""};
  g.setup.type = GameType::Dessavar;
  g.title = "Malá deska";
  g.width = 3;
  g.height = 2;
  g.player_count = 3;
  g.speed = 94;
  auto first = std::make_shared<const Random>(7);
  Random later(7);
  later.Next();
  auto second = std::make_shared<const Random>(later);
  g.history = {MakePosition({1, 0, 0, 0, 5, 2}, first), MakePosition({1, 1, 0, 0, 5, 2}, second)};
  g.history[1].moves_made = 2;
  g.history[1].scores = {2, 1, 0, 0};
  g.now = g.history[1];
  g.now.cells = {1, 1, 2, 8, 5, 2};  // a cell seat 2 left behind when knocked out: kBlocked + code 3
  g.now.searched_from =
      std::make_shared<const std::vector<std::uint64_t>>(std::vector<std::uint64_t>{0, 42, 18446744073709551615u});
  g.history_current = 1;
  g.history_at_recorded = false;
  return g;
}

void ExpectSame(const SavedGame& a, const SavedGame& b) {
  EXPECT_EQ(a.setup.board_path, b.setup.board_path);
  EXPECT_EQ(a.setup.kinds, b.setup.kinds);
  EXPECT_EQ(a.setup.figures, b.setup.figures);
  EXPECT_EQ(a.setup.names, b.setup.names);
  EXPECT_EQ(a.setup.type, b.setup.type);
  EXPECT_EQ(a.title, b.title);
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  EXPECT_EQ(a.player_count, b.player_count);
  EXPECT_EQ(a.speed, b.speed);
  EXPECT_EQ(a.now, b.now);
  EXPECT_EQ(a.history, b.history);
  EXPECT_EQ(a.history_current, b.history_current);
  EXPECT_EQ(a.history_at_recorded, b.history_at_recorded);
}

TEST(SavedGame, WhatIsWrittenReadsBackTheSame) {
  const SavedGame g = Sample();
  const std::string text = FormatSavedGame(g);
  EXPECT_EQ(text.rfind("ulmir-hra 1\n", 0), 0u);
  const Result<SavedGame> read = ParseSavedGame(text);
  ASSERT_TRUE(read) << read.error();
  ExpectSame(*read, g);
  // A generator shared by positions is written once and shared again.
  EXPECT_EQ(read->now.random, read->history[1].random);
  // Lines ending in CR LF, as an editor on another system may leave them, read the same.
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  ASSERT_TRUE(ParseSavedGame(crlf));
  // A game without "PC Mistr" players has no memory line.
  SavedGame plain = g;
  plain.now.searched_from = nullptr;
  const std::string plain_text = FormatSavedGame(plain);
  EXPECT_EQ(plain_text.find("memory"), std::string::npos);
  const Result<SavedGame> plain_read = ParseSavedGame(plain_text);
  ASSERT_TRUE(plain_read) << plain_read.error();
  ExpectSame(*plain_read, plain);
}

TEST(SavedGame, AFinishedGameReadsBackWithEverySeatOut) {
  // A network client gets the game as it ended; every seat's pieces are blocked cells in its look.
  SavedGame g = Sample();
  g.history.clear();
  g.history_current = 0;
  g.now.kinds = {kNobody, kNobody, kNobody, kNobody};
  g.now.finished = true;
  g.now.waits_for_human = false;
  g.now.cells = {6, 6, 7, 8, 5, 7};
  const Result<SavedGame> read = ParseSavedGame(FormatSavedGame(g));
  ASSERT_TRUE(read) << read.error();
  ExpectSame(*read, g);
}

// Replaces the first line that starts with `key` by `line` ("" removes it).
std::string WithLine(std::string text, const std::string& key, const std::string& line) {
  const std::size_t at = text.find("\n" + key) + 1;
  const std::size_t end = text.find('\n', at) + 1;
  return text.replace(at, end - at, line.empty() ? "" : line + "\n");
}

TEST(SavedGame, DamageIsRefusedWithWhereAndWhy) {
  const std::string good = FormatSavedGame(Sample());
  struct Case {
    std::string text;
    const char* fault;
  };
  const Case cases[] = {
      {"", "není to uložená hra"},
      {"ulmir-hra 2\n", "neznámá verze"},
      {WithLine(good, "width", "width 51"), "šířka"},
      {WithLine(good, "players", "players 5"), "počet hráčů"},
      {WithLine(good, "speed", "speed 50"), "rychlost"},
      {WithLine(good, "type", "type sachy"), "typ hry"},
      {WithLine(good, "seat1", "seat1 9 1 X"), "hráč 2"},
      // A player at another computer: a game resumed here would wait for that seat for ever.
      {WithLine(good, "seat1", "seat1 7 1 X"), "hráč 2"},
      {WithLine(good, "random ", "random 1 2 3"), "generátoru"},
      {WithLine(good, "now", "now 0 2 0 1 1 5 0 0 2 1 0 0 -1 -1 -1 -1 0 113752"), "stav hry"},  // a piece of seat 3
      {WithLine(good, "now", "now 0 2 0 1 1 5 0 0 2 1 0 0 -1 -1 -1 -1 9 112752"), "stav hry"},  // no generator 9
      {WithLine(good, "now", "now 0 2 0 1 1 5 0 0 2 1 0 0 -1 -1 -1 -1 0 11275"), "stav hry"},   // a cell short
      // The seat on turn is out, and the game goes on.
      {WithLine(good, "now", "now 2 2 0 0 1 5 0 0 2 1 0 0 -1 -1 -1 -1 0 112852"), "stav hry"},
      {WithLine(good, "history", "history 2 2 0"), "historie"},
      {WithLine(good, "position", ""), "chybí řádek 'position'"},
      {WithLine(good, "title", ""), "čekal jsem 'title'"},
      {WithLine(good, "memory", "memory 1 x"), "paměť"},
      {WithLine(good, "memory", "memory 18446744073709551616"), "paměť"},
      {good + "navic 1\n", "za koncem"},
  };
  for (const Case& c : cases) {
    const Result<SavedGame> read = ParseSavedGame(c.text);
    ASSERT_FALSE(read) << c.fault;
    EXPECT_NE(read.error().find(c.fault), std::string::npos) << read.error();
    EXPECT_EQ(read.error().rfind("řádek", 0) == 0 || std::string(c.fault) == "neznámá verze" ||
                  std::string(c.fault) == "není to uložená hra",
              true)
        << read.error();
  }
}

}  // namespace
}  // namespace ulmir
