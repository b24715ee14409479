#include "core/board_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/atomic_file.h"
#include "core/game_state.h"
#include "core/text_1250.h"

namespace ulmir {
namespace {

std::string BaseName(std::string_view path) { return std::filesystem::path(std::string(path)).filename().string(); }

std::string Broken(std::string_view file, const std::string& fault) {
  return "Deska '" + BaseName(file) + "' je poškozená: " + fault + ".";
}

std::string LineNo(std::size_t index) { return std::to_string(index + 1); }

// Splits into lines at LF, dropping one CR before it. A final line without an end still counts.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// One comma-delimited field: leading blanks skipped, ends at a comma or the line's end;
// a field in double quotes ends at the closing quote.
std::string_view Field(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  if (!line.empty() && line.front() == '"') {
    line.remove_prefix(1);
    return line.substr(0, line.find('"'));
  }
  line = line.substr(0, line.find(','));
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return line;
}

// A decimal number without sign; nothing for any other text. An empty field is empty_value.
std::optional<int> Number(std::string_view field, std::optional<int> empty_value) {
  if (field.empty()) return empty_value;
  int v = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    v = std::min(v * 10 + (c - '0'), 1000000);
  }
  return v;
}

}  // namespace

Result<BoardData> ParseBoard(std::string_view bytes, std::string_view file_name, BoardReader reader) {
  using R = Result<BoardData>;
  if (bytes.size() > kMaxBoardFileBytes) {
    return R::Fail("Deska '" + BaseName(file_name) + "' je příliš velká (víc než 64 KiB).");
  }
  if (bytes.find('\0') != std::string_view::npos) {
    return R::Fail("Deska '" + BaseName(file_name) + "' není textový soubor.");
  }
  const std::vector<std::string_view> lines = SplitLines(bytes);
  auto missing = [&](std::size_t index) { return R::Fail(Broken(file_name, "chybí řádek " + LineNo(index))); };
  if (lines.size() < 4) return missing(lines.size());

  BoardData b;
  // The whole first line is the title, so a comma or a quote in it changes nothing.
  b.title = DecodeFileText(lines[0]);

  const auto count = Number(Field(lines[1]), 0);
  if (!count || *count > kSeats) return R::Fail(Broken(file_name, "počet hráčů na řádku 2 není číslo od 0 do 4"));
  const auto width = Number(Field(lines[2]), std::nullopt);
  if (!width || *width < 1 || *width > kMaxBoardSide) {
    return R::Fail(Broken(file_name, "šířka na řádku 3 není číslo od 1 do 50"));
  }
  const auto height = Number(Field(lines[3]), std::nullopt);
  if (!height || *height < 1 || *height > kMaxBoardSide) {
    return R::Fail(Broken(file_name, "výška na řádku 4 není číslo od 1 do 50"));
  }
  b.player_count = *count;
  b.width = *width;
  b.height = *height;
  b.cells.assign(static_cast<std::size_t>(b.width * b.height), kEmpty);

  for (int y = 0; y < b.height; ++y) {
    const std::size_t index = 4 + static_cast<std::size_t>(y);
    if (index >= lines.size()) return missing(index);
    const std::string_view row = reader == BoardReader::Game ? lines[index] : Field(lines[index]);
    // Characters past the width are ignored; a short row leaves the rest empty.
    for (int x = 0; x < b.width && static_cast<std::size_t>(x) < row.size(); ++x) {
      const char c = row[static_cast<std::size_t>(x)];
      if (c >= '6' && c <= '9') {
        return R::Fail(Broken(file_name, "neplatná hodnota '" + std::string(1, c) + "' na řádku " + LineNo(index)));
      }
      // Anything but a digit reads as 0, as a number read from text would.
      b.At(x, y) = c >= '0' && c <= '5' ? static_cast<std::uint8_t>(c - '0') : kEmpty;
    }
  }
  // The game gives turns to slots below the count only; a piece beyond it could never move.
  if (reader == BoardReader::Game && BoardPlayerCount(b) > b.player_count) {
    return R::Fail(Broken(file_name, "jsou na ní kameny hráče " + std::to_string(BoardPlayerCount(b)) +
                                         ", ale počet hráčů je " + std::to_string(b.player_count)));
  }
  return R::Ok(std::move(b));
}

Result<BoardData> ReadBoard(const std::string& path, BoardReader reader) {
  using R = Result<BoardData>;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return R::Fail("Desku '" + BaseName(path) + "' nelze otevřít.");
  std::ifstream in(path, std::ios::binary);
  if (!in) return R::Fail("Desku '" + BaseName(path) + "' nelze otevřít.");
  // Read one byte past the limit, so an oversized file is noticed without reading all of it.
  std::string bytes(kMaxBoardFileBytes + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return R::Fail("Desku '" + BaseName(path) + "' nelze přečíst.");
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return ParseBoard(bytes, path, reader);
}

int BoardPlayerCount(const BoardData& board) {
  int count = 0;
  for (std::uint8_t c : board.cells) {
    if (c != kBlocked && c > count) count = c;
  }
  return count;
}

std::string BoardFileName(std::string_view name) {
  std::string out(name);
  if (out.size() > 4) {
    std::string tail = out.substr(out.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    if (tail == ".ulm") return out;
  }
  return out + ".ulm";
}

Result<std::string> FormatBoard(const BoardData& board) {
  using R = Result<std::string>;
  if (board.title.find_first_of("\r\n") != std::string::npos) {
    return R::Fail("Název desky nesmí obsahovat konec řádku.");
  }
  if (const auto bad = FirstUnencodable(board.title)) {
    return R::Fail("Název desky obsahuje znak '" + *bad + "', který nelze uložit.");
  }
  if (board.width < 1 || board.height < 1 ||
      board.cells.size() != static_cast<std::size_t>(board.width * board.height)) {
    return R::Fail("Deska nemá platný rozměr.");
  }
  const int count = BoardPlayerCount(board);
  std::string out = *EncodeFileText(board.title) + "\r\n";
  out += (count > 0 ? std::to_string(count) : std::string()) + "\r\n";
  out += std::to_string(board.width) + "\r\n" + std::to_string(board.height) + "\r\n";
  for (int y = 0; y < board.height; ++y) {
    for (int x = 0; x < board.width; ++x) {
      const std::uint8_t c = board.At(x, y);
      if (c > kBlocked) return R::Fail("Deska obsahuje neplatné pole.");
      out += static_cast<char>('0' + c);
    }
    out += "\r\n";
  }
  return R::Ok(std::move(out));
}

Result<std::string> SaveBoard(const std::string& name, const BoardData& board) {
  using R = Result<std::string>;
  if (name.empty()) return R::Fail("Deska nemá jméno souboru.");
  const std::string path = BoardFileName(name);
  auto bytes = FormatBoard(board);
  if (!bytes) return R::Fail(bytes.error());
  const std::string failure = WriteFileAtomically(path, *bytes);
  if (!failure.empty()) return R::Fail("Desku '" + BaseName(path) + "' nelze uložit: " + failure + ".");
  return R::Ok(path);
}

}  // namespace ulmir
