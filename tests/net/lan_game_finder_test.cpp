// The announcement from a host to the list of a client, over UDP on this computer: the game
// appears, follows its changes, ignores what is not an announcement, and goes when it falls silent.
#include "net/lan_game_finder.h"

#include <gtest/gtest.h>

#include <QUdpSocket>
#include <QtTest/QTest>

#include "net/lan_announcer.h"
#include "tests/net/session_test_support.h"

namespace ulmir::net {
namespace {

TEST(LanGameFinder, ListsAnAnnouncedGameUntilItFallsSilent) {
  SessionTime now{};
  LanGameFinder finder;
  finder.SetClock([&now] { return now; });
  int changes = 0;
  QObject::connect(&finder, &LanGameFinder::gamesChanged, [&] { ++changes; });
  // Any free port: the broadcast port may be someone else's on a shared machine.
  ASSERT_TRUE(finder.Start(0));

  // Anyone may send to the port: none of this is a game.
  QUdpSocket stranger;
  const QHostAddress loopback(QHostAddress::LocalHost);
  for (const std::string& junk :
       {std::string("\xff\x01"), EncodeMessage(Hello{}), std::string(kMaxAnnounceBytes + 1, 'a')}) {
    stranger.writeDatagram(QByteArray::fromStdString(junk), loopback, finder.port());
  }

  LanAnnouncer announcer;
  announcer.SetTarget(loopback, finder.port());
  const Announce announce{kProtocolVersion, "Malá deska", "Eva", 5000, 2};
  announcer.SetAnnouncement(announce);
  announcer.Start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !finder.games().empty(); }, testing::kWaitMs));
  ASSERT_EQ(finder.games().size(), 1u);
  EXPECT_EQ(finder.games()[0].address, loopback);
  EXPECT_EQ(finder.games()[0].announce, announce);
  EXPECT_EQ(changes, 1);

  // A player joined: the next announcement tells, and the game is still one entry.
  Announce fuller = announce;
  fuller.free_seats = 1;
  announcer.SetAnnouncement(fuller);
  ASSERT_TRUE(QTest::qWaitFor([&] { return finder.games()[0].announce == fuller; }, testing::kWaitMs));
  EXPECT_EQ(finder.games().size(), 1u);
  EXPECT_EQ(changes, 2);

  // A second game at the same address, another port.
  LanAnnouncer second;
  second.SetTarget(loopback, finder.port());
  second.SetAnnouncement(Announce{kProtocolVersion, "Kříž", "Eva", 5001, 3});
  second.Start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return finder.games().size() == 2; }, testing::kWaitMs));

  // Silence: the clock runs on a second at every look, so a datagram still on its way is dropped too.
  announcer.Stop();
  second.Stop();
  finder.SetClock([&now] { return now += std::chrono::seconds(1); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return finder.games().empty(); }, testing::kWaitMs));
}

}  // namespace
}  // namespace ulmir::net
