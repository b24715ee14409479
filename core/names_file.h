// The remembered player names: "Players/names.txt", one entry a line, the figure digit (or "X" for
// no figure of its own), "-", and the name as typed. Windows-1250 with CR LF on disk, UTF-8 here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ulmir {

// Entry 0, always there and never written: the default name, which takes the row's own figure.
inline constexpr std::string_view kBuiltInEntry = "X-Hráč";

struct PlayerNames {
  // Entry 0 is kBuiltInEntry, then the file's lines, then the names recorded during this run.
  std::vector<std::string> entries{std::string(kBuiltInEntry)};
  // The file exists but could not be read. Writing it would throw away names we never saw.
  bool read_failed = false;
};

// The names file's own name, in its Players folder.
inline constexpr char kNamesFile[] = "names.txt";

// The path of the names file in the program's folder.
std::string NamesFilePath(const std::string& program_dir);

// Reads the file; a missing or unreadable one gives the built-in entry alone. LF alone ends a
// line too.
PlayerNames ReadNames(const std::string& path);

// The entries of a names file's bytes: the built-in entry, then one entry a line.
PlayerNames ParseNames(std::string_view bytes);

// The name part of an entry: everything from its third character on.
std::string EntryName(std::string_view entry);

// The figure the names list gives to `text` in row `row` (0..3): that of the last entry named
// exactly `text`; the row's own number when that entry has no figure of its own. Nothing when no
// entry has that name.
std::optional<std::uint8_t> NameFigure(const PlayerNames& names, std::string_view text, int row);

// Remembers `name` with `figure` (0..5): every entry of that name, in any letter case, is replaced;
// otherwise a new entry is added. Names beginning "Hráč " in any case are never remembered.
void RecordName(PlayerNames& names, std::string_view name, int figure);

// The form in which two spellings of a name are one player: letter case aside.
std::u32string NameKey(std::string_view name);

// The default name "Hráč", and names beginning "Hráč " ("Hráč 2"), in any letter case: they stand
// for whoever sits there and are never remembered.
bool IsDefaultName(std::string_view name);

// Rewrites the file from entries 1 onwards, replacing it only by a complete new file. With no
// entry beyond the built-in one the file is not touched. Returns an empty string or a short
// Czech reason.
std::string WriteNames(const PlayerNames& names, const std::string& path);

// The bytes WriteNames writes: entries 1 onwards, each ended by CR LF, stored as EncodeFileText
// stores text; a character Windows-1250 lacks becomes "?".
std::string FormatNames(const PlayerNames& names);

}  // namespace ulmir
