// The messages as they travel: every one comes back as it was sent, at the edges of its ranges
// too, stays within its size, and a sender learns what the other side would refuse.
#include "net/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/frames.h"
#include "tests/net/sample_saved_game.h"

namespace ulmir::net {
namespace {

// Characters that take three bytes in UTF-8 yet are in Windows-1250: the longest texts in bytes.
std::string Repeated(const std::string& piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

const std::string kLongestName = Repeated("€", kMaxNameChars);
const std::string kLongestTitle = Repeated("„", kMaxTitleChars);

LineUp FullLineUp() {
  LineUp line_up;
  line_up.title = "Kříž";
  line_up.type = GameType::Dessavar;
  line_up.seats = {SeatLineUp{kHuman, 0, "Žofie Řeháková", SeatState::Local},
                   SeatLineUp{kRemoteHuman, 5, kLongestName, SeatState::Joined},
                   SeatLineUp{kRemoteHuman, 2, "", SeatState::FreeRemote},
                   SeatLineUp{kMaster, 3, "PC Mistr", SeatState::Local}};
  return line_up;
}

std::vector<Message> SampleMessages() {
  LineUp disconnected = FullLineUp();
  disconnected.title = kLongestTitle;
  disconnected.type = GameType::Ulmir;
  disconnected.seats[1].state = SeatState::Disconnected;
  disconnected.seats[3] = SeatLineUp{kNobody, 4, "", SeatState::Local};
  return {
      Hello{},
      Hello{65535},
      Join{"000000", "Eva", -1},
      Join{"987654", kLongestName, kSeats - 1},
      Welcome{0},
      Welcome{kSeats - 1},
      Refused{RefusalReason::WrongCode},
      Refused{RefusalReason::GameRunning},
      FullLineUp(),
      disconnected,
      Start{testing::SampleSavedGameText()},
      MoveRequest{0, 0, 1, 1},
      MoveRequest{kMaxBoardSide - 1, kMaxBoardSide - 1, kMaxBoardSide - 3, kMaxBoardSide - 1},
      MovePlayed{0, 0, 0, 0, 2, 0},
      MovePlayed{kSeats - 1, kMaxBoardSide - 1, 48, 47, kMaxBoardSide - 1, 18446744073709551615u},
      SnapshotRequest{},
      Snapshot{testing::SampleSavedGameText()},
      Leave{""},
      Leave{"Hostitel ukončil hru."},
      Announce{kProtocolVersion, "Malá deska", "Eva", 1, 0},
      Announce{65535, kLongestTitle, kLongestName, 65535, kSeats},
  };
}

TEST(Messages, EveryMessageComesBackAsItWasSent) {
  const std::vector<Message> messages = SampleMessages();
  std::vector<bool> types_seen(std::variant_size_v<Message>);
  for (const Message& message : messages) {
    types_seen[message.index()] = true;
    EXPECT_EQ(MessageFault(message), "") << MessageName(message);
    const std::string payload = EncodeMessage(message);
    const Result<Message> back = DecodeMessage(payload);
    ASSERT_TRUE(back) << MessageName(message) << ": " << back.error();
    EXPECT_EQ(*back, message) << MessageName(message);
    // The same message always makes the same bytes.
    EXPECT_EQ(EncodeMessage(*back), payload) << MessageName(message);
  }
  for (std::size_t type = 0; type < types_seen.size(); ++type) EXPECT_TRUE(types_seen[type]) << "type " << type;
}

TEST(Messages, StayWithinTheirSizes) {
  // A move goes out after every turn; it must cost next to nothing.
  const Message move = MovePlayed{kSeats - 1, 49, 49, 47, 49, 18446744073709551615u};
  EXPECT_LT(Frame(EncodeMessage(move))->size(), 64u);
  EXPECT_LT(Frame(EncodeMessage(MoveRequest{49, 49, 47, 47}))->size(), 64u);

  // The longest texts an announcement may carry still fit one datagram.
  const Message announce = Announce{65535, kLongestTitle, kLongestName, 65535, kSeats};
  const std::string datagram = EncodeMessage(announce);
  EXPECT_LE(datagram.size(), kMaxAnnounceBytes);
  EXPECT_TRUE(DecodeAnnouncement(datagram));

  // So does the largest saved game in a frame.
  const Message start = Start{std::string(kMaxSavedGameBytes, 'x')};
  EXPECT_TRUE(Frame(EncodeMessage(start)));
  EXPECT_NE(MessageFault(Start{std::string(kMaxSavedGameBytes + 1, 'x')}).find("at most"), std::string::npos);
}

TEST(Messages, TheSenderLearnsWhatTheOtherSideWouldRefuse) {
  const struct {
    Message message;
    const char* fault;
  } cases[] = {
      {Join{"123456", Repeated("a", kMaxNameChars + 1), 0}, "Join name: 33 characters, at most 32"},
      {Join{"123456", "Eva☃", 0}, "Join name: U+2603"},
      {Join{"12345", "Eva", 0}, "Join code: not 6 ASCII digits"},
      {Welcome{kSeats}, "Welcome seat: 4 is not in 0..3"},
      {Refused{static_cast<RefusalReason>(kRefusalReasons)}, "Refused reason: 7 is not in 0..6"},
      {MoveRequest{0, kMaxBoardSide, 0, 0}, "MoveRequest from y: 50 is not in 0..49"},
      {Start{"ulmir-hra 1\n"}, "Start saved game: not a saved game the program reads"},
      {Announce{1, "", "Eva", 0, 1}, "Announce port: 0 is not in 1..65535"},
      {Leave{"a\nb"}, "Leave reason: a control character (U+000A)"},
  };
  for (const auto& c : cases) EXPECT_EQ(MessageFault(c.message).find(c.fault), 0u) << MessageFault(c.message);

  LineUp line_up = FullLineUp();
  line_up.seats[2].kind = kHuman;  // a remote seat's state with a local kind
  EXPECT_EQ(MessageFault(line_up), "LineUp seats 2: kind 1 with state 1");
}

TEST(Messages, AnAnnouncementIsAnAnnounceInOneSmallDatagram) {
  const Announce announce{kProtocolVersion, "Ostrovy", "Adam", 45123, 2};
  const Result<Announce> back = DecodeAnnouncement(EncodeMessage(announce));
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(*back, announce);

  const Result<Announce> hello = DecodeAnnouncement(EncodeMessage(Hello{}));
  ASSERT_FALSE(hello);
  EXPECT_EQ(hello.error(), "Hello where an announcement belongs");

  // A datagram beyond the limit is refused before it is read.
  const Result<Announce> padded = DecodeAnnouncement(EncodeMessage(announce) + std::string(kMaxAnnounceBytes, '\0'));
  ASSERT_FALSE(padded);
  EXPECT_NE(padded.error().find("at most 512"), std::string::npos) << padded.error();
}

}  // namespace
}  // namespace ulmir::net
