// "Čekám na hráče": the code, the addresses and the seats for friends, who join over this
// computer's loopback; "Začít" only once every such seat is taken.
#include "ui/network/waiting_window.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "net/client_session.h"
#include "net/lan_game_finder.h"
#include "tests/ui/network_waits.h"
#include "tests/ui/setup_program_dir.h"
#include "ui/network/seat_list.h"
#include "ui/platform/text_label.h"

namespace ulmir {
namespace {

using testing::Click;
using testing::WaitUntil;

// Eva at this computer, a friend's seat, a "PC Génius", and another friend's seat.
SetupChoices TwoFriends() {
  // Seats 1 and 3 are remote, so two seats wait for friends. Seat 2 is a computer player whose
  // name the line-up replaces with "PC Génius".
  SetupChoices c;
  c.kinds = {kHuman, kRemoteHuman, kGenius, kRemoteHuman};
  c.figures = {0, 4, 2, 5};
  c.names = {"Eva", "Hráč", "Hráč", "Pepa"};
  c.board_path = "Boards/kriz.ulm";
  c.type = GameType::Dessavar;
  return c;
}

class WaitingWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fixed addresses make the addresses label predictable: the two are joined by a newline.
    window_.own_addresses = [] { return QList<QHostAddress>{QHostAddress("192.168.1.23"), QHostAddress("10.0.0.5")}; };
    // Announced to this computer only, where nobody listens.
    window_.announcer().SetTarget(QHostAddress::LocalHost, 9);
    window_.on_closed = [this] { ++closed_; };
    // Open returns an empty string when the session has started.
    ASSERT_EQ(window_.Open(0), QString());
    window_.show();
  }

  // A friend joins; true once the window shows them at `seat`.
  bool Join(net::ClientSession& friend_session, const std::string& name, int seat) {
    friend_session.Connect("127.0.0.1", window_.session()->port(), net::Join{window_.session()->join_code(), name, -1});
    // Polls until the seat list shows `seat` with this name. A line for that seat with any other
    // name counts as not yet, so the wait goes on.
    return WaitUntil([&] {
      for (const SeatLine& line : window_.seat_list()->lines()) {
        if (line.seat == seat) return line.name == QString::fromStdString(name);
      }
      return false;
    });
  }

  WaitingWindow window_{TwoFriends(), "Kříž"};
  int closed_ = 0;
};

TEST_F(WaitingWindowTest, ShowsTheCodeTheAddressesAndEachSeatForAFriend) {
  net::HostSession& host = *window_.session();
  // The join code shown is six digits and is the host session's own code.
  EXPECT_TRUE(QRegularExpression("^[0-9]{6}$").match(window_.code_label()->text()).hasMatch());
  EXPECT_EQ(window_.code_label()->text().toStdString(), host.join_code());
  EXPECT_EQ(window_.addresses_label()->text(), "192.168.1.23\n10.0.0.5");
  EXPECT_EQ(window_.port_label()->text(), QString::number(host.port()));
  const QColor free_ink(160, 160, 160);
  // Only the friends' seats are listed: seat 1 with figure 4 and seat 3 with figure 5, both
  // "volno" in grey until taken.
  EXPECT_EQ(window_.seat_list()->lines(),
            (std::vector<SeatLine>{{1, 4, "volno", "", free_ink}, {3, 5, "volno", "", free_ink}}));
  EXPECT_FALSE(window_.start_command()->isEnabled());

  // The friends see the seats at this computer as the game will show them.
  const net::LineUp& line_up = host.line_up();
  EXPECT_EQ(line_up.title, "Kříž");
  EXPECT_EQ(line_up.type, GameType::Dessavar);
  EXPECT_EQ(line_up.seats[0], (net::SeatLineUp{kHuman, 0, "Eva", net::SeatState::Local}));
  EXPECT_EQ(line_up.seats[2], (net::SeatLineUp{kGenius, 2, "PC Génius", net::SeatState::Local}));
  EXPECT_EQ(line_up.seats[3], (net::SeatLineUp{kRemoteHuman, 5, "Pepa", net::SeatState::FreeRemote}));
}

TEST_F(WaitingWindowTest, AnnouncesTheGameByItsHostsPlayerWithItsFreeSeats) {
  net::LanGameFinder finder;
  ASSERT_TRUE(finder.Start(0));
  // The announcer is pointed at the finder's port on loopback.
  window_.announcer().SetTarget(QHostAddress::LocalHost, finder.port());
  // Waits until exactly one game is heard with the given number of free seats. It drops from 2 to
  // 1 once Alena joins.
  const auto heard = [&](int free_seats) {
    return WaitUntil([&] { return finder.games().size() == 1 && finder.games()[0].announce.free_seats == free_seats; });
  };
  ASSERT_TRUE(heard(2));
  const net::Announce& announce = finder.games()[0].announce;
  EXPECT_EQ(announce.title, "Kříž");
  // The host's name comes from the human at seat 0.
  EXPECT_EQ(announce.host_name, "Eva");
  EXPECT_EQ(announce.port, window_.session()->port());
  net::ClientSession alena;
  ASSERT_TRUE(Join(alena, "Alena", 1));
  EXPECT_TRUE(heard(1));
}

TEST_F(WaitingWindowTest, StartsOnlyWhenEveryFriendsSeatIsTaken) {
  std::unique_ptr<net::HostSession> started;
  SetupChoices started_choices;
  window_.start_hosted_game = [&](std::unique_ptr<net::HostSession> session, const SetupChoices& choices) {
    started = std::move(session);
    started_choices = choices;
  };
  net::ClientSession alena;
  ASSERT_TRUE(Join(alena, "Alena", 1));
  EXPECT_EQ(window_.seat_list()->lines()[0], (SeatLine{1, 4, "Alena", "připojen", Qt::white}));
  EXPECT_FALSE(window_.start_command()->isEnabled());
  Click(window_.start_command());
  EXPECT_FALSE(started);

  {
    net::ClientSession bohous;
    ASSERT_TRUE(Join(bohous, "Bohouš", 3));
    EXPECT_TRUE(window_.start_command()->isEnabled());
  }
  // Bohouš went away before the start: his seat waits again.
  ASSERT_TRUE(WaitUntil([&] { return !window_.start_command()->isEnabled(); }));
  EXPECT_EQ(window_.seat_list()->lines()[1].name, "volno");

  net::ClientSession karel;
  ASSERT_TRUE(Join(karel, "Karel", 3));
  ASSERT_TRUE(window_.start_command()->isEnabled());
  Click(window_.start_command());
  ASSERT_TRUE(started);
  // The handed-over session has both friends' seats filled. The choices carry the friends' names
  // in place of the defaults, and the kinds are unchanged.
  EXPECT_EQ(started->free_seats(), 0);
  EXPECT_EQ(started_choices.names, (std::array<std::string, kSeats>{"Eva", "Alena", "Hráč", "Karel"}));
  EXPECT_EQ(started_choices.kinds, TwoFriends().kinds);
  // The window gives up its session and hides without calling on_closed, since the game goes on
  // elsewhere.
  EXPECT_EQ(window_.session(), nullptr);
  EXPECT_FALSE(window_.isVisible());
  EXPECT_EQ(closed_, 0) << "the game goes on elsewhere, not back to the setup";
  // The session handed over still holds the friends.
  EXPECT_TRUE(alena.connected());
  EXPECT_TRUE(karel.connected());
}

TEST_F(WaitingWindowTest, CancelClosesTheSessionAndTellsTheFriends) {
  net::ClientSession alena;
  bool told = false;
  // Set before joining, so the disconnect that cancel causes is seen.
  QObject::connect(&alena, &net::ClientSession::disconnected, [&] { told = true; });
  ASSERT_TRUE(Join(alena, "Alena", 1));
  Click(window_.cancel_command());
  EXPECT_EQ(closed_, 1);
  EXPECT_FALSE(window_.isVisible());
  EXPECT_EQ(window_.session(), nullptr);
  EXPECT_TRUE(WaitUntil([&] { return told; }));
}

TEST_F(WaitingWindowTest, WithoutAGameToGoToStartClosesLikeCancel) {
  net::ClientSession alena;
  net::ClientSession bohous;
  ASSERT_TRUE(Join(alena, "Alena", 1));
  ASSERT_TRUE(Join(bohous, "Bohouš", 3));
  // With no start_hosted_game set, start behaves as cancel: on_closed runs once and the session is
  // dropped.
  Click(window_.start_command());
  EXPECT_EQ(closed_, 1);
  EXPECT_EQ(window_.session(), nullptr);
}

}  // namespace
}  // namespace ulmir
