// ulmir-net-soak: games through ulmir-server's code with remote players that drop and come back;
// every game must end, and every player's final game must be the server's.
#include <QCoreApplication>
#include <QLoggingCategory>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "tools/net_soak/net_soak.h"

namespace {

const char kUsage[] =
    "usage: ulmir-net-soak [--games N] [--seed S] [--drop-chance X] [--log] BOARD.ulm...\n"
    "--drop-chance: of a player dropping at each move it sees (default 0.03); --log shows the\n"
    "sessions' warnings\n";

// Exit status 2 marks a usage error; a failed soak returns 1.
int Fail(const std::string& message) {
  std::cerr << "ulmir-net-soak: " << message << '\n' << kUsage;
  return 2;
}

template <typename T>
bool Read(const std::string& text, T& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ulmir::NetSoakOptions o;
  bool log = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // A flag given last with no value falls through to the unexpected-argument error.
    const bool has_value = i + 1 < argc;
    if (a == "--games" && has_value) {
      if (!Read(argv[++i], o.games) || o.games < 1) return Fail("--games takes a number from 1");
    } else if (a == "--seed" && has_value) {
      if (!Read(argv[++i], o.seed)) return Fail("--seed takes a number 0..4294967295");
    } else if (a == "--drop-chance" && has_value) {
      // atof gives 0 for text that is not a number, so that text means no drops.
      o.drop_chance = std::atof(argv[++i]);
      if (o.drop_chance < 0 || o.drop_chance > 1) return Fail("--drop-chance takes 0..1");
    } else if (a == "--log") {
      log = true;
    } else if (!a.empty() && a[0] != '-') {
      o.boards.push_back(a);
    } else {
      return Fail("unexpected argument '" + a + "'");
    }
  }
  if (o.boards.empty()) return Fail("no board file given");
  // Dropped players are refused and closed all the time here; that is the soak, not its fault.
  if (!log) QLoggingCategory::setFilterRules("ulmir.network.info=false\nulmir.network.warning=false");

  const auto start = std::chrono::steady_clock::now();
  // Progress lines are flushed at once so they appear while the soak runs, even when stdout is
  // piped.
  const ulmir::NetSoakResult r = ulmir::RunNetSoak(o, [](const std::string& line) {
    std::printf("net soak: %s\n", line.c_str());
    std::fflush(stdout);
  });
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
  // The seed is printed so that a failing run can be repeated with --seed.
  std::printf("net soak: %d games, %lld moves, %d drops, %d rejoins, %d snapshots asked, seed %u, %lld s\n", r.games,
              r.moves, r.drops, r.rejoins, r.snapshots, o.seed, static_cast<long long>(seconds));
  // A non-empty failure string names where the soak broke and turns the run into exit status 1.
  if (!r.failure.empty()) {
    std::printf("net soak: FAILED in %s\n", r.failure.c_str());
    return 1;
  }
  return 0;
}
