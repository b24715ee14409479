// The join window against a host in this process, over this computer's loopback: connecting by
// address, the line-up and the seat while waiting, refusals said in the window with the fields
// kept, a host that goes away, the start, and the games announced on the local network.
#include "ui/network/join_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTcpServer>

#include "net/host_session.h"
#include "net/lan_announcer.h"
#include "tests/net/sample_saved_game.h"
#include "tests/ui/network_waits.h"
#include "tests/ui/setup_program_dir.h"
#include "ui/network/found_games_list.h"
#include "ui/network/join_messages.h"
#include "ui/network/seat_list.h"
#include "ui/platform/text_label.h"

namespace ulmir {
namespace {

using testing::Click;
using testing::WaitUntil;

// Six digits, as the join window requires of any code.
constexpr char kCode[] = "314159";

class JoinWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A host in this process: seat 0 is the local Eva, seat 1 is offered with figure 3 under "Hráč
    // 2", seat 2 is a computer; Listen(0) takes any free port.
    host_ = std::make_unique<net::HostSession>();
    host_->SetJoinCode(kCode);
    host_->SetGame("Kříž", GameType::Ulmir);
    host_->SetLocalSeat(0, kHuman, 0, "Eva");
    host_->OpenSeat(1, 3, "Hráč 2");
    host_->SetLocalSeat(2, kMaster, 2, "PC Mistr");
    ASSERT_TRUE(host_->Listen(0));
    // Names file lines carry a figure prefix; the window offers the names without it.
    names_.entries.push_back("4-Adam");
    names_.entries.push_back("X-Bohouš");
    window_ = std::make_unique<JoinWindow>(names_, QStringLiteral("Adam"));
    // Counts the returns to the setup, so a test can tell closing from handing a game on.
    window_->on_closed = [this] { ++closed_; };
    window_->show_message = [this](const QString& text) { messages_.push_back(text); };
    window_->show();
  }

  void Type(const QString& address, quint16 port, const QString& code) {
    window_->address_edit()->setText(address);
    window_->port_edit()->setText(QString::number(port));
    window_->code_edit()->setText(code);
  }

  // Returns false if the host has not given a seat within the network wait.
  bool ConnectAndWaitForSeat() {
    Type(QStringLiteral("127.0.0.1"), host_->port(), kCode);
    Click(window_->connect_command());
    return WaitUntil([&] { return window_->stage() == JoinWindow::Stage::Waiting; });
  }

  PlayerNames names_;
  std::unique_ptr<net::HostSession> host_;
  std::unique_ptr<JoinWindow> window_;
  int closed_ = 0;
  std::vector<QString> messages_;
};

TEST_F(JoinWindowTest, NamesFromTheNamesFileAndThePlayersOwnFirst) {
  QComboBox* names = window_->name_box();
  ASSERT_EQ(names->count(), 3);
  EXPECT_EQ(names->itemText(0), "Hráč");
  EXPECT_EQ(names->itemText(1), "Adam");
  EXPECT_EQ(names->itemText(2), "Bohouš");
  EXPECT_EQ(names->currentText(), "Adam");
  EXPECT_TRUE(names->isEditable());
  // With no port typed, the window offers 47474.
  EXPECT_EQ(window_->port_edit()->text(), "47474");
}

TEST_F(JoinWindowTest, ConnectsByAddressAndShowsTheLineUpAndItsSeat) {
  ASSERT_TRUE(ConnectAndWaitForSeat());
  // The seat label keeps the name the host gave the seat, though the line-up below already shows
  // the player's own name.
  EXPECT_EQ(window_->seat_label()->text(), "Tvoje místo : Hráč 2");
  EXPECT_FALSE(window_->connect_command()->isEnabled());
  ASSERT_TRUE(WaitUntil([&] { return window_->seat_list()->lines().size() == 3; }));
  EXPECT_EQ(window_->game_label()->text(), "Kříž – Ulmir");
  // The joined seat keeps the host's figure 3, shows "Adam" with the note "ty" and is drawn
  // yellow; other seats are white.
  EXPECT_EQ(window_->seat_list()->lines(), (std::vector<SeatLine>{{0, 0, "Eva", "Člověk", Qt::white},
                                                                  {1, 3, "Adam", "ty", QColor(255, 255, 0)},
                                                                  {2, 2, "PC Mistr", "PC Mistr", Qt::white}}));
  EXPECT_EQ(host_->line_up().seats[1].name, "Adam");

  // The line-up follows the host's changes while the player waits.
  host_->SetLocalSeat(2, kBeginner, 5, "PC Začátečník");
  ASSERT_TRUE(WaitUntil([&] { return window_->seat_list()->lines()[2].note == "PC Začátečník"; }));
  EXPECT_EQ(window_->seat_list()->lines()[2].figure, 5);
}

TEST_F(JoinWindowTest, ARefusalIsSaidInTheWindowAndTheFieldsStayForAnotherTry) {
  Type(QStringLiteral("127.0.0.1"), host_->port(), QStringLiteral("999999"));
  window_->name_box()->setEditText(QStringLiteral("Bohouš"));
  Click(window_->connect_command());
  // A refused connection brings the window back to Typing with the host's reason in the status
  // line.
  ASSERT_TRUE(WaitUntil([&] { return window_->stage() == JoinWindow::Stage::Typing; }));
  EXPECT_EQ(window_->status_label()->text(), RefusalText(net::RefusalReason::WrongCode));
  EXPECT_EQ(window_->status_label()->text(), "Kód ke hře nesouhlasí. Zkontroluj ho a zkus to znovu.");
  EXPECT_EQ(window_->address_edit()->text(), "127.0.0.1");
  EXPECT_EQ(window_->port_edit()->text(), QString::number(host_->port()));
  EXPECT_EQ(window_->code_edit()->text(), "999999");
  EXPECT_EQ(window_->name_box()->currentText(), "Bohouš");
  EXPECT_TRUE(window_->connect_command()->isEnabled());
  EXPECT_EQ(closed_, 0);

  // The name of the host's own player is taken; then the right name gets in.
  window_->code_edit()->setText(kCode);
  // "eva" differs from the host's "Eva" only in case and is still refused as a taken name.
  window_->name_box()->setEditText(QStringLiteral("eva"));
  Click(window_->connect_command());
  // Waiting also for a null session makes sure the refused connection is gone before the next try.
  ASSERT_TRUE(
      WaitUntil([&] { return window_->stage() == JoinWindow::Stage::Typing && window_->session() == nullptr; }));
  EXPECT_EQ(window_->status_label()->text(), RefusalText(net::RefusalReason::NameTaken));
  window_->name_box()->setEditText(QStringLiteral("Bohouš"));
  Click(window_->connect_command());
  ASSERT_TRUE(WaitUntil([&] { return window_->stage() == JoinWindow::Stage::Waiting; }));
  EXPECT_EQ(host_->line_up().seats[1].name, "Bohouš");
}

TEST_F(JoinWindowTest, EveryRefusalHasItsOwnMessage) {
  std::set<QString> texts;
  for (int reason = 0; reason < net::kRefusalReasons; ++reason) {
    const QString text = RefusalText(static_cast<net::RefusalReason>(reason));
    EXPECT_FALSE(text.isEmpty());
    // insert returns false on a duplicate, so two reasons sharing one text fail here with that
    // text.
    EXPECT_TRUE(texts.insert(text).second) << text.toStdString();
  }
}

TEST_F(JoinWindowTest, FieldsToFixAreSaidBeforeAnyConnection) {
  struct Case {
    const char* what;
    QString address, port, code, name;
    QString said;
  } cases[] = {
      {"no address", "", "47474", "123456", "Adam", "Vyber hru ze seznamu, nebo zadej adresu."},
      {"no port", "10.0.0.5", "", "123456", "Adam", "Port je číslo od 1 do 65535."},
      {"port 0", "10.0.0.5", "0", "123456", "Adam", "Port je číslo od 1 do 65535."},
      {"a short code", "10.0.0.5", "47474", "12345", "Adam", "Kód ke hře má šest číslic."},
      {"no name", "10.0.0.5", "47474", "123456", "  ", "Napiš své jméno."},
      {"a name too long", "10.0.0.5", "47474", "123456", QString(33, QChar(u'ž')), "Jméno může mít nejvýš 32 znaků."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window_->address_edit()->setText(c.address);
    window_->port_edit()->setText(c.port);
    window_->code_edit()->setText(c.code);
    window_->name_box()->setEditText(c.name);
    Click(window_->connect_command());
    EXPECT_EQ(window_->status_label()->text(), c.said);
    EXPECT_EQ(window_->stage(), JoinWindow::Stage::Typing);
    // Each field error is shown without opening a session, so no host is ever contacted.
    EXPECT_EQ(window_->session(), nullptr);
  }
}

TEST_F(JoinWindowTest, NoGameAtTheAddress) {
  // A port the system gave out and then closed, so nothing listens there when the window connects.
  QTcpServer closed_port;
  ASSERT_TRUE(closed_port.listen(QHostAddress::LocalHost));
  const quint16 port = closed_port.serverPort();
  closed_port.close();
  Type(QStringLiteral("127.0.0.1"), port, kCode);
  Click(window_->connect_command());
  ASSERT_TRUE(WaitUntil([&] { return window_->stage() == JoinWindow::Stage::Typing; }));
  EXPECT_EQ(window_->status_label()->text(), QString::fromUtf8(kNoConnection));
}

TEST_F(JoinWindowTest, AHostThatGoesAwaySendsThePlayerBackToTheSetup) {
  ASSERT_TRUE(ConnectAndWaitForSeat());
  // Destroying the host drops the connection; the window says so through show_message and closes
  // back to the setup.
  host_.reset();
  ASSERT_TRUE(WaitUntil([&] { return !messages_.empty(); }));
  EXPECT_EQ(messages_, std::vector<QString>{"Spojení se hrou bylo přerušeno."});
  EXPECT_EQ(closed_, 1);
  EXPECT_FALSE(window_->isVisible());
}

TEST_F(JoinWindowTest, CancelLeavesTheHost) {
  ASSERT_TRUE(ConnectAndWaitForSeat());
  Click(window_->cancel_command());
  EXPECT_EQ(closed_, 1);
  // The seat is freed on the host once the leaving player's connection ends, hence the wait.
  ASSERT_TRUE(WaitUntil([&] { return host_->free_seats() == 1; }));
  EXPECT_TRUE(messages_.empty());
}

TEST_F(JoinWindowTest, TheHostsStartHandsTheSessionOn) {
  std::unique_ptr<net::ClientSession> session;
  std::string game;
  // The window hands over the session and the host's saved game through this hook and keeps
  // neither.
  window_->client_game_started = [&](std::unique_ptr<net::ClientSession> s, const std::string& saved_game) {
    session = std::move(s);
    game = saved_game;
  };
  ASSERT_TRUE(ConnectAndWaitForSeat());
  const std::string sample = net::testing::SampleSavedGameText();
  ASSERT_TRUE(host_->SendStart(sample));
  ASSERT_TRUE(WaitUntil([&] { return session != nullptr; }));
  EXPECT_EQ(game, sample);
  EXPECT_EQ(session->seat(), 1);
  EXPECT_TRUE(session->connected());
  EXPECT_EQ(window_->session(), nullptr);
  EXPECT_FALSE(window_->isVisible());
  // On a start on_closed is not called, unlike after a cancel or a lost host.
  EXPECT_EQ(closed_, 0) << "the game goes on elsewhere, not back to the setup";
}

TEST_F(JoinWindowTest, ListsTheGamesAnnouncedAndTakesTheChosenOnesAddress) {
  net::LanGameFinder probe;  // any free UDP port, for the window's finder to listen on
  ASSERT_TRUE(probe.Start(0));
  const quint16 lan_port = probe.port();
  // Stopping the probe frees the port for the finder the window starts next.
  probe.Stop();
  ASSERT_TRUE(window_->FindGames(lan_port));
  net::LanAnnouncer announcer;
  // Announcements go straight to loopback, so the test does not depend on the network's broadcast.
  announcer.SetTarget(QHostAddress::LocalHost, lan_port);
  announcer.SetAnnouncement(host_->Announcement("Eva"));
  announcer.Start();
  FoundGamesList* list = window_->games_list();
  ASSERT_TRUE(WaitUntil([&] { return list->count() == 1; }));
  EXPECT_EQ(list->item(0)->text(), "Kříž (Eva), volná místa: 1");
  // Choosing an announced game fills in its address and port; only the code remains to be typed.
  list->setCurrentRow(0);
  EXPECT_EQ(window_->address_edit()->text(), "127.0.0.1");
  EXPECT_EQ(window_->port_edit()->text(), QString::number(host_->port()));
  // A seat taken shows in the next announcement.
  window_->code_edit()->setText(kCode);
  Click(window_->connect_command());
  ASSERT_TRUE(WaitUntil([&] { return window_->stage() == JoinWindow::Stage::Waiting; }));
  // The announcement is built again after the join, so it now counts the taken seat.
  announcer.SetAnnouncement(host_->Announcement("Eva"));
  ASSERT_TRUE(WaitUntil([&] { return list->count() == 1 && list->item(0)->text().endsWith(": 0"); }, 5000));
}

}  // namespace
}  // namespace ulmir
