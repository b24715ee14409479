// ulmir-arena: plays computer matches on a board and prints who wins how often.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/arena/arena.h"

namespace {

// Written to standard output for --help, and to standard error before an argument failure.
const char kUsage[] =
    "usage: ulmir-arena BOARD.ulm [--type ulmir|dessavar] [--kinds 5,5,3,2] [--games N] [--seed S]\n"
    "                   [--rotate] [--random-kinds] [--random-kinds-to K] [--check] [--trace FILE]\n"
    "                   [--nodes N]\n"
    "kinds: 2 PC Začátečník, 3 PC Pokročilý, 4 PC Profesionál, 5 PC Génius, 6 PC Mistr, which looks\n"
    "at --nodes positions per move (default 300000: about what half a second buys)\n"
    "--random-kinds draws every seat's kind from 2..5 for each game, --random-kinds-to K from 2..K\n";

// Exit code 2 covers bad arguments and errors from the match; a broken invariant exits with 1
// instead, and success with 0.
int Fail(const std::string& message) {
  std::cerr << "ulmir-arena: " << message << '\n';
  return 2;
}

// Only plain digits, at most 10 of them, so stoll cannot overflow and signs or spaces are refused.
// For --seed, 4294967295 passes, while 4294967296 has 10 digits too but fails the range.
bool ParseInt(const std::string& text, long long low, long long high, long long& out) {
  if (text.empty() || text.size() > 10) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  out = std::stoll(text);
  return out >= low && out <= high;
}

}  // namespace

int main(int argc, char** argv) {
  ulmir::ArenaOptions o;
  // The clock count is cut to 32 bits; the seed is printed both with the results and with a broken
  // invariant, so that run can be repeated with --seed.
  o.seed = static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
  std::string trace_file;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option that needs a value but comes last falls through to the final branch and is
    // reported as unexpected.
    const bool has_value = i + 1 < argc;
    long long n = 0;
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (a == "--rotate") {
      o.rotate = true;
    } else if (a == "--random-kinds") {
      o.random_kinds = true;
    } else if (a == "--random-kinds-to" && has_value) {
      // Giving a top kind also turns random kinds on.
      if (!ParseInt(argv[++i], 2, 6, n)) return Fail("--random-kinds-to takes a kind 2..6");
      o.random_kinds = true;
      o.random_top_kind = static_cast<int>(n);
    } else if (a == "--check") {
      o.check = true;
    } else if (a == "--type" && has_value) {
      const std::string t = argv[++i];
      if (t == "ulmir") {
        o.type = ulmir::GameType::Ulmir;
      } else if (t == "dessavar") {
        o.type = ulmir::GameType::Dessavar;
      } else {
        return Fail("--type is ulmir or dessavar, not '" + t + "'");
      }
    } else if (a == "--kinds" && has_value) {
      // Each comma-separated item must be 2..6; PlayMatch later checks that there is exactly one
      // per slot of the board.
      std::stringstream list(argv[++i]);
      std::string item;
      while (std::getline(list, item, ',')) {
        if (!ParseInt(item, 2, 6, n)) return Fail("--kinds takes computer kinds 2..6, not '" + item + "'");
        o.kinds.push_back(static_cast<int>(n));
      }
    } else if (a == "--games" && has_value) {
      if (!ParseInt(argv[++i], 1, 100000000, n)) return Fail("--games takes a number from 1");
      o.games = static_cast<int>(n);
    } else if (a == "--seed" && has_value) {
      if (!ParseInt(argv[++i], 0, 4294967295LL, n)) return Fail("--seed takes a number 0..4294967295");
      o.seed = static_cast<std::uint32_t>(n);
    } else if (a == "--nodes" && has_value) {
      if (!ParseInt(argv[++i], 1, 1000000000, n)) return Fail("--nodes takes a number 1..1000000000");
      o.nodes = n;
    } else if (a == "--trace" && has_value) {
      trace_file = argv[++i];
    } else if (!a.empty() && a[0] != '-' && o.board.empty()) {
      o.board = a;
    } else {
      std::cerr << kUsage;
      return Fail("unexpected argument '" + a + "'");
    }
  }
  if (o.board.empty()) {
    std::cerr << kUsage;
    return Fail("no board file given");
  }

  std::ofstream trace_out;
  // Opened before the match, so an unwritable path fails at once instead of after all the games.
  if (!trace_file.empty()) {
    trace_out.open(trace_file);
    if (!trace_out) return Fail("cannot write the trace file '" + trace_file + "'");
  }
  std::string error;
  std::string broken;
  const auto start = std::chrono::steady_clock::now();
  const ulmir::ArenaResult r = ulmir::PlayMatch(o, trace_file.empty() ? nullptr : &trace_out, error, broken);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // An error is reported before a broken invariant; the broken message already names the game and
  // the move.
  if (!error.empty()) return Fail(error);
  if (!broken.empty()) {
    std::cerr << "ulmir-arena: " << o.board << " seed " << o.seed << ": invariant broken in " << broken << '\n';
    return 1;
  }

  std::printf("%s: %d slots, type %s, %d games, seed %u%s\n", r.title.c_str(), r.slots,
              o.type == ulmir::GameType::Ulmir ? "ulmir" : "dessavar", r.games, o.seed,
              o.rotate ? ", kinds rotated over the seats" : "");
  // The divisions by r.games are safe here: --games is at least 1, and PlayMatch only returns
  // without error or break after playing them all.
  auto table = [&](const char* what, const std::array<ulmir::SeatTally, ulmir::kSeats>& t, bool with_kind) {
    std::printf("%-6s %4s %7s %7s %10s\n", what, with_kind ? "kind" : "", "wins", "wins %", "avg score");
    for (int i = 0; i < r.slots; ++i) {
      // With no --kinds this shows 3, the all-3 default that ArenaOptions describes for an empty
      // list.
      const int kind = o.kinds.empty() ? 3 : o.kinds[static_cast<std::size_t>(i)];
      std::printf("%-6d %4s %7d %6.1f%% %10.2f\n", i, with_kind ? std::to_string(kind).c_str() : "", t[i].wins,
                  100.0 * t[i].wins / r.games, static_cast<double>(t[i].score_sum) / r.games);
    }
  };
  // The seat table shows kinds only when each seat keeps one kind for the whole match; rotation
  // moves kinds across seats, so a second table then gives the tallies per line-up entry, where
  // the kinds stay fixed.
  table("seat", r.by_seat, !o.rotate && !o.random_kinds);
  if (o.rotate) table("entry", r.by_entry, true);
  // The seconds cover the whole PlayMatch call, board reading included.
  std::printf("moves per game: %.1f, games per second: %.1f\n", static_cast<double>(r.moves) / r.games,
              seconds > 0 ? r.games / seconds : 0.0);
  return 0;
}
