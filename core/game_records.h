// The finished games: "Players/games.txt", UTF-8 text, one game a line. A line is fields split by
// tabs: the local date and time ("2026-12-13T20:41:05"), the game type ("ulmir" or "dessavar"), the
// board's title, then one field per seat that took part, best place first: the kind as the setup
// chose it, the figure, the final score and the place, split by spaces, and the name last, so that
// any name reads back whole. Tabs and line breaks in a title or a name are written as spaces.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"

namespace ulmir {

// The records file's own name, in its Players folder.
inline constexpr char kGamesFile[] = "games.txt";

struct SeatRecord {
  std::int32_t kind = kHuman;  // as the setup chose it: an empty seat that played as a human is not here
  int figure = 0;
  int score = 0;
  int place = 1;  // 1 for the best score; equal scores share a place
  std::string name;

  bool operator==(const SeatRecord&) const = default;
};

struct GameRecord {
  std::string date;  // local time, "YYYY-MM-DDTHH:MM:SS"
  GameType type = GameType::Ulmir;
  std::string title;
  std::vector<SeatRecord> seats;  // best place first
};

struct GameRecords {
  std::vector<GameRecord> games;  // the readable lines, in the file's order
  int damaged = 0;                // lines skipped (they stay in the file)
  // The file exists but could not be read: writing it would throw away records never seen.
  bool read_failed = false;
};

// The line of `record`, without its line end.
std::string FormatGameRecord(const GameRecord& record);

// The record on `line` (a CR at its end is ignored); nothing for a line that is damaged: a field
// missing or out of range, a date of another shape, fewer than two seats, text that is not UTF-8,
// a CR within it.
std::optional<GameRecord> ParseGameRecord(std::string_view line);

// Every readable line of a records file's bytes.
GameRecords ParseGameRecords(std::string_view bytes);

// Reads the file; a missing one holds no games.
GameRecords ReadGameRecords(const std::string& path);

// Puts `line` in place of the last line that equals `old_line`, or at the end when no line does
// (or `old_line` is empty). Every other byte of the file stays as it was, damaged lines included,
// and the file is replaced only by a complete new one. Returns an empty string or a short Czech
// reason; a file that exists but cannot be read is left alone.
std::string PutRecordLine(const std::string& path, std::string_view old_line, const std::string& line);

// The record of the finished game in `s`: every seat that took part, ranked, with the kinds the
// setup chose (`kinds`), which the state no longer holds for seats knocked out or played on by
// the computer.
GameRecord RecordOfGame(const GameState& s, const std::array<std::int32_t, kSeats>& kinds, std::string title,
                        GameType type, std::string date);

// The local date and time now, as a record holds it.
std::string LocalDateTimeNow();

}  // namespace ulmir
