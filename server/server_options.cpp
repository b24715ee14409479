/*
 * Parses the server's arguments in a single pass: each option takes the next argument as its
 * value, and the first argument not starting with a dash is the board file. After the pass, the
 * required options are checked, then the board file is read so the kinds can be matched to its
 * slots and its title kept. Every fault comes back as a failed Result with an English message, and
 * nothing is printed here.
 */
#include "server/server_options.h"

#include <charconv>
#include <sstream>

#include "core/board_file.h"
#include "net/message_checks.h"

namespace ulmir {
namespace {

using Options = Result<ServerOptions>;

// from_chars must use up the whole text and the range is inclusive: "12x", "+80" and " 80" all
// fail, and for the port "65536" fails on the range.
bool ReadNumber(const std::string& text, int least, int most, int& out) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < least || value > most) return false;
  out = value;
  return true;
}

// The value after option `name`, or why there is none.
struct Values {
  const std::vector<std::string>& args;
  std::size_t at = 0;
  std::string error;

  // Moves at onto the value, so the loop's own increment then steps past it. It fails when the
  // option is the last argument.
  bool Next(const std::string& name, std::string& value) {
    if (at + 1 >= args.size()) {
      error = name + " needs a value";
      return false;
    }
    value = args[++at];
    return true;
  }
};

std::string ReadKinds(const std::string& list, std::vector<int>& kinds) {
  std::stringstream items(list);
  std::string item;
  // getline gives an empty item for "2,,7", and ReadNumber rejects it; a trailing comma as in
  // "2,7," adds no item.
  while (std::getline(items, item, ',')) {
    int kind = 0;
    if (!ReadNumber(item, kBeginner, kRemoteHuman, kind)) return "--kinds takes kinds 2..7, not '" + item + "'";
    kinds.push_back(kind);
  }
  // An empty list yields no items at all and is caught only here.
  if (kinds.empty()) return "--kinds takes kinds 2..7, not '" + list + "'";
  return {};
}

}  // namespace

Result<ServerOptions> ReadServerOptions(const std::vector<std::string>& args) {
  ServerOptions o;
  bool has_type = false;
  bool has_kinds = false;
  bool has_port = false;
  bool has_code = false;
  Values values{args, 0, {}};
  for (; values.at < args.size(); ++values.at) {
    const std::string& a = args[values.at];
    std::string value;
    // The option's value, once: a second one would leave the reader guessing which counts.
    const auto once = [&](bool& seen) {
      if (seen) values.error = a + " given twice";
      seen = true;
      return values.error.empty() && values.Next(a, value);
    };
    if (a == "--type") {
      if (!once(has_type)) return Options::Fail(values.error);
      if (value == "ulmir") {
        o.type = GameType::Ulmir;
      } else if (value == "dessavar") {
        o.type = GameType::Dessavar;
      } else {
        return Options::Fail("--type is ulmir or dessavar, not '" + value + "'");
      }
    } else if (a == "--kinds") {
      if (!once(has_kinds)) return Options::Fail(values.error);
      if (std::string fault = ReadKinds(value, o.kinds); !fault.empty()) return Options::Fail(fault);
    } else if (a == "--port") {
      if (!once(has_port)) return Options::Fail(values.error);
      if (!ReadNumber(value, 0, 65535, o.port))
        return Options::Fail("--port takes a number 0..65535, not '" + value + "'");
    } else if (a == "--code") {
      if (!once(has_code)) return Options::Fail(values.error);
      if (!net::JoinCodeFault(value).empty()) return Options::Fail("--code takes six digits, not '" + value + "'");
      o.code = value;
    } else if (a == "--repeat") {
      o.repeat = true;
    } else if (!a.empty() && a[0] != '-' && o.board.empty()) {
      o.board = a;
    } else {
      return Options::Fail("unexpected argument '" + a + "'");
    }
  }
  // --code and --repeat are optional; of the required ones, the first missing in this order is the
  // one reported.
  if (o.board.empty()) return Options::Fail("no board file given");
  if (!has_type) return Options::Fail("--type is missing");
  if (!has_kinds) return Options::Fail("--kinds is missing");
  if (!has_port) return Options::Fail("--port is missing");

  const Result<BoardData> board = ReadBoard(o.board);
  if (!board) return Options::Fail("the board cannot be played: " + board.error());
  if (board->player_count < 2) return Options::Fail("the board has fewer than two player slots");
  // Example: a board with four slots needs four kinds, such as 7,6,6,7.
  if (static_cast<int>(o.kinds.size()) != board->player_count) {
    return Options::Fail("--kinds needs " + std::to_string(board->player_count) +
                         " entries, one per slot of the board");
  }
  bool remote = false;
  // A line-up of computers alone is refused, because the server would have nobody to wait for.
  for (const int kind : o.kinds) remote = remote || kind == kRemoteHuman;
  if (!remote) return Options::Fail("--kinds has no 7: nobody could join the game");
  o.title = board->title;
  return Options::Ok(std::move(o));
}

}  // namespace ulmir
