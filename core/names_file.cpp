#include "core/names_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/atomic_file.h"
#include "core/text_1250.h"
#include "core/utf8.h"

namespace ulmir {
namespace {

// The first `n` characters of `s`, or all of it when it is shorter.
std::string_view FirstChars(std::string_view s, std::size_t n) { return s.substr(0, Utf8PrefixLength(s, n)); }

// Capitals for the letters Windows-1250 holds (ASCII, Latin-1 and Latin Extended-A); names can
// hold no others.
char32_t Upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  const bool even_upper = (c >= 0x100 && c <= 0x137 && c != 0x131) || (c >= 0x14A && c <= 0x177);
  const bool odd_upper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if (even_upper && c % 2 == 1) return c - 1;
  if (odd_upper && c % 2 == 0) return c - 1;
  return c;
}

std::u32string UpperCase(std::string_view s) {
  std::u32string out = Utf8CodePoints(s);
  for (char32_t& c : out) c = Upper(c);
  return out;
}

// Windows-1250 bytes of an entry; a character the code page lacks (only possible in a file saved
// as UTF-8) becomes "?" rather than costing the whole file.
std::string EntryBytes(std::string_view entry) {
  if (auto bytes = EncodeCp1250(entry)) return *bytes;
  std::string out;
  std::size_t pos = 0;
  while (pos < entry.size()) {
    const std::size_t n = Utf8Length(entry.substr(pos));
    const auto one = EncodeCp1250(entry.substr(pos, n));
    out += one ? *one : std::string("?");
    pos += n;
  }
  return out;
}

}  // namespace

std::string NamesFilePath(const std::string& program_dir) { return program_dir + "/Players/" + kNamesFile; }

PlayerNames ReadNames(const std::string& path) {
  PlayerNames names;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return names;
  std::string bytes;
  const auto size = std::filesystem::file_size(path, ec);
  std::ifstream in(path, std::ios::binary);
  if (!ec && in) {
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  if (ec || !in || static_cast<std::size_t>(in.gcount()) != bytes.size()) {
    names.read_failed = true;
    return names;
  }
  return ParseNames(bytes);
}

PlayerNames ParseNames(std::string_view bytes) {
  PlayerNames names;
  const std::string text = DecodeFileText(bytes);
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    names.entries.emplace_back(line);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return names;
}

std::string EntryName(std::string_view entry) { return std::string(entry.substr(FirstChars(entry, 2).size())); }

std::optional<std::uint8_t> NameFigure(const PlayerNames& names, std::string_view text, int row) {
  std::optional<std::uint8_t> figure;
  for (const std::string& entry : names.entries) {
    if (EntryName(entry) != text) continue;
    const char c = entry.empty() ? '\0' : entry[0];
    // A digit beyond the six figures counts as no figure of its own.
    if (c == 'X' || (c >= '6' && c <= '9')) {
      figure = static_cast<std::uint8_t>(row);
    } else if (c >= '0' && c <= '5') {
      figure = static_cast<std::uint8_t>(c - '0');
    } else {
      figure = 0;
    }
  }
  return figure;
}

std::u32string NameKey(std::string_view name) { return UpperCase(name); }

bool IsDefaultName(std::string_view name) {
  const std::u32string key = UpperCase(name);
  return key == U"HRÁČ" || key.starts_with(U"HRÁČ ");
}

void RecordName(PlayerNames& names, std::string_view name, int figure) {
  if (UpperCase(FirstChars(name, 5)) == U"HRÁČ ") return;
  const std::string entry = std::to_string(figure) + "-" + std::string(name);
  const std::u32string key = UpperCase(name);
  bool found = false;
  for (std::string& e : names.entries) {
    if (UpperCase(EntryName(e)) == key) {
      e = entry;
      found = true;
    }
  }
  if (!found) names.entries.push_back(entry);
}

std::string WriteNames(const PlayerNames& names, const std::string& path) {
  if (names.entries.size() <= 1) return {};
  if (names.read_failed) return "seznam jmen nešel přečíst, proto se nepřepisuje";
  // A removed Players folder comes back rather than losing every name from now on.
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  return WriteFileAtomically(path, FormatNames(names));
}

std::string FormatNames(const PlayerNames& names) {
  std::string bytes;
  for (std::size_t i = 1; i < names.entries.size(); ++i) bytes += EntryBytes(names.entries[i]) + "\r\n";
  // The file is read back as one text, so it is checked as one.
  return *EncodeFileText(DecodeCp1250(bytes));
}

}  // namespace ulmir
