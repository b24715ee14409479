/*
 * Plays soak games one after another from one Random seeded from the options, so a seed gives the
 * same sequence of draws. GameArguments draws a board, game type, seat kinds and join code as a
 * server command line. PlayGame hosts that line with GameServer, joins a RemotePlayer for each
 * remote seat and waits on the event loop through RunUntil. Every game must end in time, every
 * player must see the end connected, and each player's StateHash must equal the server's; the
 * first failure stops the run and is reported with that game's line.
 */
#include "tools/net_soak/net_soak.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "core/board_file.h"
#include "core/random.h"
#include "core/rounding.h"
#include "core/state_hash.h"
#include "server/game_server.h"
#include "server/server_options.h"
#include "tools/net_soak/remote_player.h"
#include "tools/net_soak/run_until.h"

namespace ulmir {
namespace {

const char* const kNames[kSeats] = {"Alena", "Bohouš", "Cyril", "Dana"};

// If Next stays below 1, the result lies in least..most; e.g. least 2, most 4 and Next 0.7 give 2
// + FloorToInt(2.1) = 4.
int Draw(Random& random, int least, int most) { return least + FloorToInt(random.Next() * (most - least + 1)); }

// The command line of one game: a board, a type, two to four remote seats among the board's slots
// and computers of every level in the rest.
std::vector<std::string> GameArguments(const NetSoakOptions& o, Random& random, std::string& failure) {
  const std::string& board = o.boards[static_cast<std::size_t>(Draw(random, 0, static_cast<int>(o.boards.size()) - 1))];
  const Result<BoardData> data = ReadBoard(board);
  // The caller checks `failure`, not the empty vector.
  if (!data) {
    failure = board + ": " + data.error();
    return {};
  }
  const int slot_count = data->player_count;
  std::vector<int> kinds(static_cast<std::size_t>(slot_count));
  // Every slot first gets a computer level; the remote seats overwrite some below.
  for (int& kind : kinds) kind = Draw(random, kBeginner, kMaster);
  std::vector<int> order(kinds.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // Shuffles the slot indices, so the first `remote` entries of `order` are a random set of slots.
  for (std::size_t i = order.size(); i > 1; --i)
    std::swap(order[i - 1], order[static_cast<std::size_t>(Draw(random, 0, static_cast<int>(i) - 1))]);
  // Two up to all slots: with 4 slots, 2, 3 or 4 remote seats.
  const int remote = Draw(random, 2, slot_count);
  for (int i = 0; i < remote; ++i) kinds[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = kRemoteHuman;
  std::string list;
  // Kinds joined by commas in slot order.
  for (const int kind : kinds) list += (list.empty() ? "" : ",") + std::to_string(kind);
  std::string code;
  for (int i = 0; i < 6; ++i) code += static_cast<char>('0' + Draw(random, 0, 9));
  // Port 0 lets the server take a free port, which the players read from server.port().
  return {board, "--type", random.Next() < 0.5 ? "ulmir" : "dessavar", "--kinds", list, "--port", "0", "--code", code};
}

std::string Describe(const std::vector<std::string>& args) {
  std::string text;
  // Arguments joined by spaces, for the progress and failure lines.
  for (const std::string& a : args) text += (text.empty() ? "" : " ") + a;
  return text;
}

// One game; what went wrong, or nothing.
std::string PlayGame(const NetSoakOptions& o, Random& random, NetSoakResult& result, std::string& line) {
  std::string failure;
  const std::vector<std::string> args = GameArguments(o, random, failure);
  if (!failure.empty()) return failure;
  line = Describe(args);
  const Result<ServerOptions> options = ReadServerOptions(args);
  // The arguments go through the server's own option parsing, as a command line would.
  if (!options) return "the soak's own arguments: " + options.error();

  GameServer server(*options);
  server.set_search_nodes(o.master_nodes);
  if (!server.Start()) return "the server cannot listen";
  bool ended = false;
  // The connection belongs to `server`, which dies at the end of this function, so the lambda
  // never outlives `ended`.
  QObject::connect(&server, &GameServer::gameEnded, &server, [&] { ended = true; });
  std::vector<std::unique_ptr<RemotePlayer>> players;
  for (const int kind : options->kinds) {
    if (kind != kRemoteHuman) continue;
    auto player =
        std::make_unique<RemotePlayer>(kNames[players.size()], static_cast<std::uint32_t>(random.Next() * 4e9));
    player->set_drops(o.drop_chance, o.max_away_ms);
    player->set_strength(Draw(random, 1, 3));
    player->Join(server.port(), options->code);
    players.push_back(std::move(player));
  }
  const auto someone_left = [&] {
    return std::any_of(players.begin(), players.end(), [](const auto& p) { return p->left(); });
  };
  const auto left_why = [&] {
    for (const auto& p : players) {
      if (p->left()) return p->name() + " was sent away: " + p->last_end().toStdString();
    }
    return std::string();
  };
  // Stops early when a player is sent away, so that cause is reported rather than a timeout.
  if (!RunUntil([&] { return ended || someone_left(); }, o.game_timeout_ms)) {
    return "the game did not end within " + std::to_string(o.game_timeout_ms / 1000) + " s";
  }
  if (someone_left()) return left_why();
  // A player away at the end comes back to it.
  const auto all_at_the_end = [&] {
    return std::all_of(players.begin(), players.end(), [](const auto& p) { return p->connected() && p->game_over(); });
  };
  // Allows ten seconds for players away at the end to rejoin and get the final position; each one
  // not there yet is listed.
  if (!RunUntil([&] { return all_at_the_end() || someone_left(); }, 10'000)) {
    std::string who;
    for (const auto& p : players) {
      if (!p->connected() || !p->game_over()) who += "; " + p->Describe();
    }
    return "players did not see the end of the game after " + std::to_string(server.game().state().moves_made) +
           " moves" + who;
  }
  if (someone_left()) return left_why();
  // One hash of the server's final state, compared with every player's.
  const std::uint64_t server_hash = StateHash(server.game().state());
  for (const auto& p : players) {
    if (StateHash(p->game().state()) != server_hash) return p->name() + "'s final game differs from the server's";
    // Counts are added player by player, so a mismatch later in this loop leaves earlier players'
    // counts in the result.
    result.drops += p->drops;
    result.rejoins += p->rejoins;
    result.snapshots += p->snapshots_asked;
  }
  result.moves += server.game().state().moves_made;
  bool finished = false;
  // Connected before Shutdown so the signal cannot be missed.
  QObject::connect(&server, &GameServer::finished, &server, [&] { finished = true; });
  server.Shutdown("the soak's game is over");
  // The players' connections go first; the server's finished signal is then awaited.
  players.clear();
  if (!RunUntil([&] { return finished; }, 10'000)) return "the server's connections did not close";
  return {};
}

}  // namespace

NetSoakResult RunNetSoak(const NetSoakOptions& options, const std::function<void(const std::string&)>& progress) {
  NetSoakResult result;
  Random random(options.seed);
  for (int game = 1; game <= options.games; ++game) {
    std::string line;
    const std::string failure = PlayGame(options, random, result, line);
    if (!failure.empty()) {
      // result.games still counts only the games before this one.
      result.failure = "game " + std::to_string(game) + " (" + line + "): " + failure;
      return result;
    }
    ++result.games;
    // `progress` may be empty.
    if (progress) progress("game " + std::to_string(game) + " ended alike everywhere: " + line);
  }
  return result;
}

}  // namespace ulmir
