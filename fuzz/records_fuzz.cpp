// The records of finished games from any bytes: every line read is written back as a line that
// reads the same, no line is lost in the count, and the statistics and their texts hold together.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_records.h"
#include "core/player_stats.h"
#include "fuzz/fuzz_check.h"

namespace {

// Keeps each run linear: the look-ups below go through a table of every name.
constexpr std::size_t kLookedUp = 16;

void CheckRoundTrip(const ulmir::GameRecord& r) {
  const std::string line = ulmir::FormatGameRecord(r);
  FUZZ_CHECK(line.find('\n') == std::string::npos);
  const auto back = ulmir::ParseGameRecord(line);
  FUZZ_CHECK(back.has_value());
  FUZZ_CHECK(back->date == r.date && back->type == r.type && back->title == r.title && back->seats == r.seats);
  FUZZ_CHECK(ulmir::FormatGameRecord(*back) == line);
}

void CheckStats(const ulmir::GameRecords& records) {
  const ulmir::PlayerStatsTable table(records.games);
  std::size_t looked_up = 0;
  for (const ulmir::GameRecord& r : records.games) {
    for (const ulmir::SeatRecord& seat : r.seats) {
      if (++looked_up > kLookedUp) return;
      const ulmir::PlayerStats s = table.Of(seat.name);
      FUZZ_CHECK(s.wins >= 0 && s.wins <= s.games && s.best_score >= 0);
      FUZZ_CHECK(s.games <= static_cast<int>(records.games.size()) * ulmir::kSeats);
      FUZZ_CHECK(ulmir::StatsText(s).empty() == (s.games == 0));
      FUZZ_CHECK(ulmir::ResultRecordText(s, s.wins > 0).empty() == (s.games == 0));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ulmir::GameRecords records = ulmir::ParseGameRecords(bytes);
  FUZZ_CHECK(!records.read_failed);
  const auto lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
  FUZZ_CHECK(records.games.size() + static_cast<std::size_t>(records.damaged) <= lines);
  for (const ulmir::GameRecord& r : records.games) {
    FUZZ_CHECK(r.seats.size() >= 2 && r.seats.size() <= ulmir::kSeats);
    CheckRoundTrip(r);
  }
  CheckStats(records);
  return 0;
}
