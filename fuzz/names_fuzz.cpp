// The names file from any bytes: every name the file offers gives one of the six figures, a
// recorded name is found again with its figure, and what is saved reads back as it was.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/names_file.h"
#include "core/text_1250.h"
#include "fuzz/fuzz_check.h"

namespace {

using ulmir::PlayerNames;

// Keeps each run linear: the look-ups below go through the whole list each time.
constexpr std::size_t kLookedUp = 16;

void CheckEntries(const PlayerNames& names) {
  FUZZ_CHECK(!names.entries.empty() && !names.read_failed);
  for (const std::string& e : names.entries) {
    FUZZ_CHECK(ulmir::IsValidUtf8(e));
    FUZZ_CHECK(e.find('\n') == std::string::npos);
  }
}

void CheckFigures(const PlayerNames& names) {
  const std::size_t n = std::min(names.entries.size(), kLookedUp);
  for (std::size_t i = 0; i < n; ++i) {
    const std::string name = ulmir::EntryName(names.entries[i]);
    for (int row = 0; row < ulmir::kSeats; ++row) {
      const auto figure = ulmir::NameFigure(names, name, row);
      FUZZ_CHECK(figure.has_value() && *figure < ulmir::kFigures);
    }
  }
}

bool IsGeneric(std::string_view name) {
  // "Hráč " in any letter case: only the letters with diacritics need both cases spelled out.
  if (name.size() < 7) return false;
  std::string head(name.substr(0, 7));
  for (char& c : head) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
  return head == "HR\xC3\x81\xC4\x8C " || head == "HR\xC3\xA1\xC4\x8C " || head == "HR\xC3\x81\xC4\x8D " ||
         head == "HR\xC3\xA1\xC4\x8D ";
}

void CheckRecord(PlayerNames& names, const std::string& name, int figure) {
  const PlayerNames before = names;
  ulmir::RecordName(names, name, figure);
  if (IsGeneric(name)) {
    FUZZ_CHECK(names.entries == before.entries);
    return;
  }
  FUZZ_CHECK(names.entries.size() == before.entries.size() || names.entries.size() == before.entries.size() + 1);
  for (int row = 0; row < ulmir::kSeats; ++row) FUZZ_CHECK(ulmir::NameFigure(names, name, row) == figure);
}

void CheckRoundTrip(const PlayerNames& names) {
  const PlayerNames back = ulmir::ParseNames(ulmir::FormatNames(names));
  FUZZ_CHECK(back.entries.size() == names.entries.size());
  for (std::size_t i = 1; i < names.entries.size(); ++i) {
    // A character the code page lacks is saved as "?"; every other entry comes back whole.
    if (!ulmir::FirstUnencodable(names.entries[i])) FUZZ_CHECK(back.entries[i] == names.entries[i]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  PlayerNames names = ulmir::ParseNames(bytes);
  FUZZ_CHECK(names.entries[0] == ulmir::kBuiltInEntry);
  CheckEntries(names);
  CheckFigures(names);
  CheckRoundTrip(names);

  // The names the file offers are recorded again, each with another figure, as a game start does.
  const std::size_t n = std::min(names.entries.size(), kLookedUp);
  for (std::size_t i = 0; i < n; ++i) {
    CheckRecord(names, ulmir::EntryName(names.entries[i]), static_cast<int>((i + size) % ulmir::kFigures));
  }
  CheckEntries(names);
  CheckRoundTrip(names);

  // Raw bytes never reach RecordName from the windows, but must not upset it either.
  PlayerNames raw = ulmir::ParseNames(bytes);
  ulmir::RecordName(raw, bytes.substr(0, bytes.find('\n')), 5);
  (void)ulmir::FormatNames(raw);
  return 0;
}
