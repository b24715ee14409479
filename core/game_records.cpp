/*
 * Reads, checks, writes and builds the lines of the finished-games file. A line is split on tabs,
 * and each field is checked in turn: the date's shape, the type word, then each seat's four
 * numbers against their ranges and its place against the seat count. A line that fails any check
 * is counted as damaged and skipped, and the rest of the file is still read. Rewriting first reads
 * the whole file through ReadWhole and never writes when that fails. It then replaces or appends
 * one line in memory and hands the complete bytes to WriteFileAtomically.
 */
#include "core/game_records.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/atomic_file.h"
#include "core/game_result.h"
#include "core/text_1250.h"

namespace ulmir {
namespace {

// The highest score ParseSeat accepts: the cell count of a board of the largest side.
constexpr int kMaxScore = kMaxBoardSide * kMaxBoardSide;

// A title or a name as one field: the characters that split fields and lines become spaces.
std::string FieldText(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return out;
}

// Every separator starts a new part, so empty parts survive: "a\t\tb" gives three parts, "" gives
// one empty part, and a trailing separator gives a trailing empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

// A whole number of digits alone within lowest..highest.
std::optional<int> Number(std::string_view text, int lowest, int highest) {
  // Six digits at most keep n far below int overflow: 999999 is the largest value reached before
  // the range check.
  if (text.empty() || text.size() > 6) return std::nullopt;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < lowest || n > highest) return std::nullopt;
  return n;
}

// "YYYY-MM-DDTHH:MM:SS", digits where the digits go.
bool IsDate(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00T00:00:00";
  if (text.size() != kShape.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    // A '0' in the shape asks for any digit; every other position must match exactly, so
    // "2026-12-13 20:41:05" fails at the space.
    if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return false;
  }
  return true;
}

// "kind figure score place name"; a name left empty may have lost its space to a text editor.
std::optional<SeatRecord> ParseSeat(std::string_view field) {
  std::string_view rest = field;
  std::array<int, 4> n{};
  constexpr std::array<std::pair<int, int>, 4> kRanges{
      {{kHuman, kRemoteHuman}, {0, kFigures - 1}, {0, kMaxScore}, {1, kSeats}}};
  // Each of the four numbers ends at a space, and the name is everything after the fourth space,
  // spaces included. "1 2 30 1" with no space after the place still parses, leaving an empty name.
  for (std::size_t i = 0; i < n.size(); ++i) {
    const std::size_t end = rest.find(' ');
    const auto value = Number(rest.substr(0, end), kRanges[i].first, kRanges[i].second);
    if (!value) return std::nullopt;
    n[i] = *value;
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    // Only the fourth number may end the field; "1 2 30" runs out at i = 2 and is refused.
    if (end == std::string_view::npos && i + 1 < n.size()) return std::nullopt;
  }
  return SeatRecord{n[0], n[1], n[2], n[3], std::string(rest)};
}

}  // namespace

std::string FormatGameRecord(const GameRecord& record) {
  std::string line = record.date;
  line += record.type == GameType::Dessavar ? "\tdessavar\t" : "\tulmir\t";
  line += FieldText(record.title);
  for (const SeatRecord& seat : record.seats) {
    line += '\t' + std::to_string(seat.kind) + ' ' + std::to_string(seat.figure) + ' ' + std::to_string(seat.score) +
            ' ' + std::to_string(seat.place) + ' ' + FieldText(seat.name);
  }
  return line;
}

std::optional<GameRecord> ParseGameRecord(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // A CR anywhere else was not written by us: the line is not ours to trust.
  if (!IsValidUtf8(line) || line.find('\r') != std::string_view::npos) return std::nullopt;
  const std::vector<std::string_view> fields = Split(line, '\t');
  // Date, type, title and two to four seats.
  if (fields.size() < 5 || fields.size() > 3 + kSeats) return std::nullopt;
  GameRecord r;
  if (!IsDate(fields[0])) return std::nullopt;
  r.date = fields[0];
  if (fields[1] == "ulmir") {
    r.type = GameType::Ulmir;
  } else if (fields[1] == "dessavar") {
    r.type = GameType::Dessavar;
  } else {
    return std::nullopt;
  }
  r.title = fields[2];
  for (std::size_t i = 3; i < fields.size(); ++i) {
    std::optional<SeatRecord> seat = ParseSeat(fields[i]);
    // Place is already at least 1, but it may not exceed the line's seat count: with three seats,
    // place 4 makes the line damaged.
    if (!seat || seat->place > static_cast<int>(fields.size() - 3)) return std::nullopt;
    r.seats.push_back(std::move(*seat));
  }
  return r;
}

GameRecords ParseGameRecords(std::string_view bytes) {
  GameRecords records;
  for (std::string_view line : Split(bytes, '\n')) {
    // A file ending in '\n' gives an empty last part, and a blank CRLF line gives "\r"; neither
    // counts as damaged.
    if (line.empty() || line == "\r") continue;
    if (std::optional<GameRecord> r = ParseGameRecord(line)) {
      records.games.push_back(std::move(*r));
    } else {
      ++records.damaged;
    }
  }
  return records;
}

namespace {

// The whole file; nothing for a missing one; false when it is there but cannot be read.
bool ReadWhole(const std::string& path, std::string& bytes) {
  bytes.clear();
  std::error_code ec;
  // If the existence check itself fails, control falls through to file_size, whose error reports
  // the file unreadable.
  if (!std::filesystem::exists(path, ec) && !ec) return true;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.resize(static_cast<std::size_t>(size));
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A short read, such as a file that shrank after file_size, counts as unreadable.
  return static_cast<std::size_t>(in.gcount()) == bytes.size();
}

}  // namespace

GameRecords ReadGameRecords(const std::string& path) {
  std::string bytes;
  if (!ReadWhole(path, bytes)) {
    GameRecords records;
    records.read_failed = true;
    return records;
  }
  return ParseGameRecords(bytes);
}

std::string PutRecordLine(const std::string& path, std::string_view old_line, const std::string& line) {
  std::string bytes;
  if (!ReadWhole(path, bytes)) return "záznamy her nešly přečíst, proto se nepřepisují";
  // The last line equal to `old_line`, with or without a CR of its own.
  std::size_t at = std::string::npos;
  std::size_t length = 0;
  if (!old_line.empty()) {
    std::size_t start = 0;
    while (start < bytes.size()) {
      std::size_t end = bytes.find('\n', start);
      if (end == std::string::npos) end = bytes.size();
      std::string_view here(bytes.data() + start, end - start);
      if (!here.empty() && here.back() == '\r') here.remove_suffix(1);
      // Later matches overwrite earlier ones, so `at` ends on the last equal line.
      if (here == old_line) {
        at = start;
        length = here.size();
      }
      start = end + 1;
    }
  }
  if (at != std::string::npos) {
    // Only the line's text is replaced, since length leaves out its CR; that CR and the '\n' stay
    // after the new text.
    bytes.replace(at, length, line);
  } else {
    // A last line without its '\n' gets one first, so the appended line does not join it.
    if (!bytes.empty() && bytes.back() != '\n') bytes += '\n';
    bytes += line + '\n';
  }
  // A removed Players folder comes back rather than losing every record from now on.
  std::error_code ec;
  // A failure here is ignored; the atomic write then reports why the file could not be written.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  return WriteFileAtomically(path, bytes);
}

GameRecord RecordOfGame(const GameState& s, const std::array<std::int32_t, kSeats>& kinds, std::string title,
                        GameType type, std::string date) {
  GameRecord r;
  r.date = std::move(date);
  r.type = type;
  r.title = std::move(title);
  // Seats follow the result's ranking order, and each seat's chosen kind is looked up by its seat
  // index.
  for (const RankedPlayer& p : ResultOf(s).ranking) {
    r.seats.push_back({kinds[p.seat], p.figure, p.score, p.place, p.name});
  }
  return r;
}

std::string LocalDateTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  // The 19 characters of this format and the terminator fit well within the 32-byte buffer.
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

}  // namespace ulmir
