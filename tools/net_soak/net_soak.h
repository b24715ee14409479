// The network soak: games hosted by ulmir-server's own code on this computer, two to four remote
// players on each (RemotePlayer, dropping and coming back at random) beside the server's computer
// players. Every game must end, and every player's final game must be the server's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ulmir {

struct NetSoakOptions {
  int games = 10;
  std::uint32_t seed = 1;
  std::vector<std::string> boards;  // chosen at random for each game
  double drop_chance = 0.03;        // at each move a player sees
  int max_away_ms = 30;
  std::int64_t master_nodes = 500;  // a "PC Mistr" on the server looks at this many positions
  int game_timeout_ms = 120'000;
};

struct NetSoakResult {
  int games = 0;
  long long moves = 0;
  int drops = 0;
  int rejoins = 0;
  int snapshots = 0;
  std::string failure;  // empty when every game ended alike everywhere
};

// Plays the games one after another inside the running QCoreApplication; `progress` gets a line
// after each game.
NetSoakResult RunNetSoak(const NetSoakOptions& options, const std::function<void(const std::string&)>& progress);

}  // namespace ulmir
