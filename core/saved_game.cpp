/*
 * Turns a SavedGame into line-based text and back. FormatSavedGame writes the header lines, each
 * distinct random generator once, the current position, an optional memory line and the history,
 * with positions naming their generator by index. ParseSavedGame reads the same lines in the same
 * order through Lines, which stops at the first fault and keeps its message with the line number.
 * Every number is range-checked, and every position is checked against the seats that play.
 * MakeRemoteSeatsLocal turns remote seats into local humans in every position.
 */
#include "core/saved_game.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <sstream>

#include "core/pacing.h"
#include "core/search.h"
#include "core/text_1250.h"
#include "core/utf8.h"

namespace ulmir {
namespace {

// The key of the first line; its value is the format version.
constexpr std::string_view kMagic = "ulmir-hra";
// Far beyond any game: a 50 x 50 board has 2,500 cells, a game fewer moves than that many times four.
constexpr int kMaxMoves = 100000;
// Caps both the history length and the number of generators a file may declare.
constexpr std::size_t kMaxPositions = 100000;

// A piece of the file in a message, not too long to read.
std::string Quoted(std::string_view text) {
  // Cuts the text to the prefix Utf8PrefixLength allows, and marks a cut with an ellipsis inside
  // the quotes.
  const std::size_t keep = Utf8PrefixLength(text, 40);
  return "'" + std::string(text.substr(0, keep)) + (keep < text.size() ? "…'" : "'");
}

const char* TypeName(GameType t) { return t == GameType::Ulmir ? "ulmir" : "dessavar"; }

// The text of a position; its generator given as an index into the file's "random" lines.
std::string FormatPosition(const Position& p, std::size_t random_index) {
  std::ostringstream out;
  // Field order: seat on turn, moves made, the finished and waiting flags, four kinds, four
  // scores, four out_after_move values, generator index. The board follows as one character per
  // cell, '0' plus its code. ReadPosition reads exactly this order.
  out << int{p.current_player} << ' ' << p.moves_made << ' ' << p.finished << ' ' << p.waits_for_human;
  for (int k : p.kinds) out << ' ' << k;
  for (int s : p.scores) out << ' ' << s;
  for (int o : p.out_after_move) out << ' ' << o;
  out << ' ' << random_index << ' ';
  for (std::uint8_t c : p.cells) out << static_cast<char>('0' + c);
  return out.str();
}

// Reads the lines of a saved game in their order, each "key value".
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}

  // The value of the next line, which must have `key`; the fault in `error` otherwise.
  bool Next(std::string_view key, std::string& value) {
    // Once a fault is recorded, every later Next fails quietly. The parser can therefore run its
    // reads in a row and report only the first fault.
    if (!error.empty()) return false;
    if (at_ >= text_.size()) return Fail(std::string("chybí řádek '") + std::string(key) + "'");
    std::size_t end = text_.find('\n', at_);
    if (end == std::string_view::npos) end = text_.size();
    std::string_view line = text_.substr(at_, end - at_);
    // On a last line with no line break, at_ moves one past the text. AtEnd uses >= and NextIs
    // clamps with min, so both still work.
    at_ = end + 1;
    ++number_;
    // Drops a carriage return, so files with CRLF line ends read the same.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The key runs up to the first space; a line without a space has an empty value.
    const std::size_t space = line.find(' ');
    const std::string_view found = line.substr(0, space);
    if (found != key) return Fail("čekal jsem '" + std::string(key) + "', je tam " + Quoted(found));
    value = space == std::string_view::npos ? std::string() : std::string(line.substr(space + 1));
    return true;
  }

  bool Fail(const std::string& why) {
    // Only the first fault is kept, with the number of the line read last.
    if (error.empty()) error = "řádek " + std::to_string(number_) + ": " + why;
    return false;
  }

  bool AtEnd() const { return at_ >= text_.size(); }
  // Whether the next line has `key`: for a line a file may leave out.
  bool NextIs(std::string_view key) const {
    const std::string_view rest = text_.substr(std::min(at_, text_.size()));
    // The key must be followed by a space or the end of the line, so a longer key that merely
    // starts with it does not match.
    return rest.substr(0, key.size()) == key && (rest.size() == key.size() || rest[key.size()] == ' ' ||
                                                 rest[key.size()] == '\n' || rest[key.size()] == '\r');
  }

  std::string error;

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int number_ = 0;
};

// Whole numbers separated by single spaces, each within [low, high].
bool ReadNumbers(std::istringstream& in, int count, long low, long high, std::vector<long>& out) {
  for (int i = 0; i < count; ++i) {
    std::string word;
    if (!(in >> word)) return false;
    long v = 0;
    // from_chars must consume the whole word, so "5x" and "+5" are refused. Values are appended,
    // so callers chain several reads into one vector and index it by position.
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size() || v < low || v > high) return false;
    out.push_back(v);
  }
  return true;
}

bool ReadNumber(const std::string& text, long low, long high, long& value) {
  std::istringstream in(text);
  std::vector<long> v;
  std::string rest;
  // Anything after the number makes the value invalid.
  if (!ReadNumbers(in, 1, low, high, v) || (in >> rest)) return false;
  value = v[0];
  return true;
}

// The keys of the positions "PC Mistr" players moved to, at most kSearchMemory of them.
bool ReadMemory(const std::string& text, std::vector<std::uint64_t>& keys) {
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    std::uint64_t key = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), key);
    // Fails as soon as a key arrives beyond kSearchMemory. Empty text gives no keys and succeeds.
    if (ec != std::errc() || end != word.data() + word.size() || keys.size() == kSearchMemory) return false;
    keys.push_back(key);
  }
  return true;
}

// A position of a board of `cells` cells for `players` seats; its generator from `randoms`.
bool ReadPosition(const std::string& text, std::size_t cells, int players,
                  const std::vector<std::shared_ptr<const Random>>& randoms, Position& p) {
  std::istringstream in(text);
  std::vector<long> n;
  // The reads fill n in order: 0 seat on turn, 1 moves, 2 to 3 flags, 4 to 7 kinds, 8 to 11
  // scores, 12 to 15 out_after_move, 16 generator index. With no generators read, the index's
  // upper bound is -1, so the position fails.
  if (!ReadNumbers(in, 1, 0, players - 1, n) || !ReadNumbers(in, 1, 0, kMaxMoves, n) || !ReadNumbers(in, 2, 0, 1, n) ||
      !ReadNumbers(in, kSeats, kNobody, kMaster, n) || !ReadNumbers(in, kSeats, 0, kMaxBoardSide * kMaxBoardSide, n) ||
      !ReadNumbers(in, kSeats, -1, kMaxMoves, n) || !ReadNumbers(in, 1, 0, static_cast<long>(randoms.size()) - 1, n)) {
    return false;
  }
  std::string board;
  std::string rest;
  // The board must be a single word of exactly width times height characters, with nothing after
  // it.
  if (!(in >> board) || (in >> rest) || board.size() != cells) return false;
  p.current_player = static_cast<std::uint8_t>(n[0]);
  p.moves_made = static_cast<int>(n[1]);
  p.finished = n[2] != 0;
  p.waits_for_human = n[3] != 0;
  for (int i = 0; i < kSeats; ++i) {
    p.kinds[i] = static_cast<std::int32_t>(n[4 + i]);
    p.scores[i] = static_cast<std::int16_t>(n[8 + i]);
    p.out_after_move[i] = static_cast<int>(n[12 + i]);
  }
  // Positions that name the same index share one generator object.
  p.random = randoms[static_cast<std::size_t>(n[16])];
  // The seat on turn plays, unless the game is over: then every seat is out.
  if (!p.finished && p.kinds[p.current_player] == kNobody) return false;
  p.cells.clear();
  for (char c : board) {
    // Pieces of the seats that play, holes, and the cells knocked-out seats left (kBlocked + code).
    const int code = c - '0';
    const bool piece = code >= 1 && code <= players;
    const bool left = code > kBlocked && code <= kBlocked + players;
    if (code != kEmpty && code != kBlocked && !piece && !left) return false;
    // Only a seat that is out leaves blocked cells behind; a seat that is out has no pieces.
    if (left && p.kinds[code - kBlocked - 1] != kNobody) return false;
    if (piece && p.kinds[code - 1] == kNobody) return false;
    p.cells.push_back(static_cast<std::uint8_t>(code));
  }
  return true;
}

}  // namespace

std::string FormatSavedGame(const SavedGame& g) {
  // Each generator once, in the order the positions first use it.
  std::map<const Random*, std::size_t> index;
  std::vector<const Random*> randoms;
  const auto index_of = [&](const Position& p) {
    const auto [it, added] = index.emplace(p.random.get(), randoms.size());
    if (added) randoms.push_back(p.random.get());
    return it->second;
  };
  // The current position is indexed first, so its generator is always written first.
  const std::size_t now_random = index_of(g.now);
  std::vector<std::size_t> history_random;
  for (const Position& p : g.history) history_random.push_back(index_of(p));

  std::ostringstream out;
  out << kMagic << ' ' << kSavedGameVersion << '\n';
  out << "board_file " << g.setup.board_path << '\n';
  out << "title " << g.title << '\n';
  out << "type " << TypeName(g.setup.type) << '\n';
  out << "width " << g.width << '\n' << "height " << g.height << '\n' << "players " << g.player_count << '\n';
  out << "speed " << g.speed << '\n';
  for (int i = 0; i < kSeats; ++i) {
    out << "seat" << i << ' ' << g.setup.kinds[i] << ' ' << int{g.setup.figures[i]} << ' ' << g.setup.names[i] << '\n';
  }
  out << "randoms " << randoms.size() << '\n';
  for (const Random* r : randoms) out << "random " << r->State() << '\n';
  out << "now " << FormatPosition(g.now, now_random) << '\n';
  // The memory line is written only when there are keys. On reading, its absence leaves
  // searched_from as it was constructed.
  if (g.now.searched_from && !g.now.searched_from->empty()) {
    out << "memory";
    for (std::uint64_t key : *g.now.searched_from) out << ' ' << key;
    out << '\n';
  }
  // History header: the number of positions, the current index and the recorded flag as 0 or 1.
  out << "history " << g.history.size() << ' ' << g.history_current << ' ' << g.history_at_recorded << '\n';
  for (std::size_t i = 0; i < g.history.size(); ++i) {
    out << "position " << FormatPosition(g.history[i], history_random[i]) << '\n';
  }
  return out.str();
}

Result<SavedGame> ParseSavedGame(std::string_view text) {
  using R = Result<SavedGame>;
  Lines lines(text);
  SavedGame g;
  std::string v;
  long n = 0;
  // Only a first line with the right key counts as a saved game; otherwise the fixed message
  // replaces the one Lines recorded.
  if (!lines.Next(kMagic, v)) return R::Fail("není to uložená hra");
  if (!IsValidUtf8(text)) return R::Fail("soubor není v kódování UTF-8");
  // The version must parse as a number in 1..1000000 and equal kSavedGameVersion.
  if (!ReadNumber(v, 1, 1000000, n) || n != kSavedGameVersion) return R::Fail("neznámá verze " + Quoted(v));

  // After a fault, later reads fail quietly and their fields keep defaults; the single recorded
  // error is returned at the end.
  if (lines.Next("board_file", v)) g.setup.board_path = v;
  if (lines.Next("title", v)) g.title = v;
  if (lines.Next("type", v)) {
    if (v == "ulmir") {
      g.setup.type = GameType::Ulmir;
    } else if (v == "dessavar") {
      g.setup.type = GameType::Dessavar;
    } else {
      lines.Fail("neznámý typ hry " + Quoted(v));
    }
  }
  if (lines.Next("width", v) && !ReadNumber(v, 1, kMaxBoardSide, n)) lines.Fail("šířka desky mimo 1..50");
  // Assigned even after a failed read; on any fault the whole result is discarded.
  g.width = static_cast<int>(n);
  if (lines.Next("height", v) && !ReadNumber(v, 1, kMaxBoardSide, n)) lines.Fail("výška desky mimo 1..50");
  g.height = static_cast<int>(n);
  if (lines.Next("players", v) && !ReadNumber(v, 2, kSeats, n)) lines.Fail("počet hráčů mimo 2..4");
  g.player_count = static_cast<int>(n);
  if (lines.Next("speed", v) && !(ReadNumber(v, 0, kFastestSpeed, n) && IsOnSpeedScale(static_cast<int>(n)))) {
    lines.Fail("rychlost " + Quoted(v) + " není na stupnici");
  }
  g.speed = static_cast<int>(n);
  for (int i = 0; i < kSeats && lines.error.empty(); ++i) {
    if (!lines.Next("seat" + std::to_string(i), v)) break;
    std::istringstream in(v);
    std::vector<long> kf;
    if (!ReadNumbers(in, 1, kNobody, kMaster, kf) || !ReadNumbers(in, 1, 0, kFigures - 1, kf)) {
      lines.Fail("hráč " + std::to_string(i + 1) + ": druh nebo figurka mimo rozsah");
      break;
    }
    g.setup.kinds[i] = static_cast<std::int32_t>(kf[0]);
    g.setup.figures[i] = static_cast<std::uint8_t>(kf[1]);
    std::string name;
    // The name is the rest of the line after the kind and figure, spaces included.
    std::getline(in >> std::ws, name);
    g.setup.names[i] = name;
  }

  std::vector<std::shared_ptr<const Random>> randoms;
  // The upper bound allows one generator for each history position plus one for the current
  // position.
  if (lines.Next("randoms", v) && !ReadNumber(v, 1, static_cast<long>(kMaxPositions) + 1, n)) {
    lines.Fail("počet generátorů mimo rozsah");
  }
  // If the count line failed, an error is already set and no generator line is read.
  for (long i = 0; i < n && lines.error.empty(); ++i) {
    if (!lines.Next("random", v)) break;
    Random r;
    // A default generator is still pushed on a bad state, but the recorded error fails the parse.
    if (!r.SetState(v)) lines.Fail("stav generátoru náhodných čísel je poškozený");
    randoms.push_back(std::make_shared<const Random>(r));
  }
  const std::size_t cells = static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height);
  // Positions are read after the generators, so that their indices can be resolved.
  if (lines.Next("now", v) && !ReadPosition(v, cells, g.player_count, randoms, g.now)) {
    lines.Fail("stav hry je poškozený");
  }
  // Files of games without "PC Mistr" have no such line.
  if (lines.error.empty() && lines.NextIs("memory") && lines.Next("memory", v)) {
    std::vector<std::uint64_t> keys;
    if (!ReadMemory(v, keys)) lines.Fail("paměť hráče PC Mistr je poškozená");
    g.now.searched_from = std::make_shared<const std::vector<std::uint64_t>>(std::move(keys));
  }
  if (lines.Next("history", v)) {
    std::istringstream in(v);
    std::vector<long> h;
    std::string rest;
    const long most = static_cast<long>(kMaxPositions);
    // A non-empty history must hold its current index: three positions allow 0..2. Nothing may
    // follow the flag.
    if (!ReadNumbers(in, 1, 0, most, h) || !ReadNumbers(in, 1, 0, most, h) || !ReadNumbers(in, 1, 0, 1, h) ||
        (in >> rest) || (h[0] > 0 && h[1] >= h[0])) {
      lines.Fail("záhlaví historie je poškozené");
    } else {
      g.history_current = static_cast<std::size_t>(h[1]);
      g.history_at_recorded = h[2] != 0;
      for (long i = 0; i < h[0] && lines.error.empty(); ++i) {
        if (!lines.Next("position", v)) break;
        Position p;
        if (!ReadPosition(v, cells, g.player_count, randoms, p)) {
          lines.Fail("tah v historii je poškozený");
          break;
        }
        g.history.push_back(std::move(p));
      }
    }
  }
  // Any line left after the history is a fault.
  if (lines.error.empty() && !lines.AtEnd()) lines.Fail("za koncem hry je ještě něco");
  if (!lines.error.empty()) return R::Fail(lines.error);
  return R::Ok(std::move(g));
}

// Applies to the setup, the current position and every history position.
void MakeRemoteSeatsLocal(SavedGame& game) {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (game.setup.kinds[seat] == kRemoteHuman) game.setup.kinds[seat] = kHuman;
    if (game.now.kinds[seat] == kRemoteHuman) game.now.kinds[seat] = kHuman;
    for (Position& p : game.history) {
      if (p.kinds[seat] == kRemoteHuman) p.kinds[seat] = kHuman;
    }
  }
}

}  // namespace ulmir
