// Writes the seeds of messages_fuzz: one payload of each message type, and a stream of frames.
// Usage: message_seeds SAVED_GAME_FILE OUT_FOLDER (the game goes into Start and Snapshot).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "net/frames.h"
#include "net/messages.h"

namespace {

using namespace ulmir::net;

// The result is the stream's state after the write, so a folder that cannot be written makes main
// exit with 1.
bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out);
}

}  // namespace

// Exits with 2 on a wrong argument count, with 1 when a seed is refused or a file is not written,
// and with 0 once all files are written.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: message_seeds SAVED_GAME_FILE OUT_FOLDER\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string saved_game((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string folder = argv[2];

  LineUp line_up{"Kříž", ulmir::GameType::Dessavar, {}};
  // The seats mix local, joined and free remote states and include an empty name, so the seed
  // carries more than one case of each field.
  line_up.seats = {SeatLineUp{ulmir::kHuman, 0, "Žofie", SeatState::Local},
                   SeatLineUp{kRemoteHuman, 1, "Adam", SeatState::Joined},
                   SeatLineUp{kRemoteHuman, 2, "", SeatState::FreeRemote},
                   SeatLineUp{ulmir::kGenius, 3, "PC Génius", SeatState::Local}};
  const std::vector<std::pair<std::string, Message>> seeds = {
      {"hello", Hello{}},
      {"join", Join{"012345", "Eva", -1}},
      {"welcome", Welcome{2}},
      {"refused", Refused{RefusalReason::NameTaken}},
      {"line_up", line_up},
      {"start", Start{saved_game}},
      {"move_request", MoveRequest{3, 4, 5, 6}},
      {"move_played", MovePlayed{1, 49, 0, 47, 2, 0x0123456789abcdefu}},
      {"snapshot_request", SnapshotRequest{}},
      {"snapshot", Snapshot{saved_game}},
      {"leave", Leave{"Hostitel ukončil hru."}},
      {"announce", Announce{kProtocolVersion, "Ostrovy", "Eva", 45123, 3}},
  };
  std::string stream;
  for (const auto& [name, message] : seeds) {
    // Each seed first passes the same check a sender applies; one it refuses stops the run,
    // leaving the files written so far.
    if (const std::string fault = MessageFault(message); !fault.empty()) {
      std::fprintf(stderr, "message_seeds: %s\n", fault.c_str());
      return 1;
    }
    const std::string payload = EncodeMessage(message);
    if (!WriteFile(folder + "/" + name + ".cbor", payload)) return 1;
    // Start and Snapshot, which carry the saved game, stay out of the stream, so it holds the
    // frames of the other ten messages in order.
    if (name != "start" && name != "snapshot") stream += *Frame(payload);
  }
  return WriteFile(folder + "/stream.frames", stream) ? 0 : 1;
}
