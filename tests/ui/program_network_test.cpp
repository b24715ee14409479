// The network windows in the program: a line-up with a friend's seat opens "Čekám na hráče" in the
// setup window's place, "Připojit se ke hře" the join window, and "Zrušit" returns to the setup.
// Without those hooks the setup starts such a line-up like any other.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <filesystem>

#include "app/program.h"
#include "core/computer.h"
#include "core/state_hash.h"
#include "net/host_session.h"
#include "tests/music/fake_device.h"
#include "tests/ui/network_waits.h"
#include "tests/ui/setup_program_dir.h"
#include "ui/game/game_window.h"
#include "ui/network/join_window.h"
#include "ui/network/seat_list.h"
#include "ui/network/waiting_window.h"
#include "ui/platform/symbol_combo.h"
#include "ui/platform/text_label.h"
#include "ui/setup/figure_badge.h"
#include "ui/setup/setup_window.h"

namespace ulmir {
namespace {

namespace fs = std::filesystem;
using testing::Click;
using testing::WaitUntil;

// Only kriz.ulm is copied here, so row 0 of the board list is "Kříž".
class ProgramNetworkTest : public testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    fs::copy_file(fs::path(ULMIR_DATA_DIR) / "Boards" / "kriz.ulm", dir_ / "Boards" / "kriz.ulm");
    fs::create_directories(dir_ / "Music");
  }

  // "Kříž" with a human, a friend's seat, "PC Génius" and nobody.
  static void ChooseAFriendsSeat(SetupWindow& setup) {
    Click(setup.new_game_command());
    setup.board_list()->setCurrentRow(0);
    Click(setup.next_page_arrow());
    const std::array<int, kSeats> kinds{kHuman, kRemoteHuman, kGenius, kNobody};
    for (int k = 0; k < kSeats; ++k) setup.kind_boxes()[k]->setCurrentIndex(kinds[k]);
  }

  FakeDeviceState music_;
};

TEST_F(ProgramNetworkTest, AFriendsSeatKeepsItsNameBoxAndFigure) {
  SetupWindow setup;
  setup.Load(Dir());
  setup.kind_boxes()[1]->setCurrentIndex(kRemoteHuman);
  // A friend's seat keeps its name box and figure controls, unlike a computer's seat.
  EXPECT_TRUE(setup.name_boxes()[1]->isEnabled());
  EXPECT_TRUE(setup.figure_buttons()[1]->isEnabled());
  EXPECT_TRUE(setup.figure_badges()[1]->isEnabled());
  EXPECT_FALSE(setup.figure_badges()[1]->grey());
}

TEST_F(ProgramNetworkTest, TheStartWithAFriendsSeatWaitsForThemAndCancelReturnsToTheSetup) {
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  SetupWindow& setup = program.setup();
  bool local_game = false;
  // Replaces the local start, so a call here would show the friend's seat was ignored.
  setup.start_game = [&](const SetupChoices&) {
    local_game = true;
    return std::string();
  };
  ChooseAFriendsSeat(setup);
  setup.name_boxes()[0]->setEditText(QStringLiteral("Eva"));
  Click(setup.start_check());
  EXPECT_FALSE(local_game);
  WaitingWindow* waiting = program.waiting_window();
  ASSERT_NE(waiting, nullptr);
  EXPECT_TRUE(waiting->isVisible());
  EXPECT_FALSE(setup.isVisible());
  EXPECT_EQ(waiting->choices().kinds, (std::array<std::int32_t, kSeats>{kHuman, kRemoteHuman, kGenius, kNobody}));
  EXPECT_EQ(waiting->session()->line_up().title, "Kříž");
  // The waiting window lists only seats to be filled by friends: here one, seat 1.
  ASSERT_EQ(waiting->seat_list()->lines().size(), 1u);
  EXPECT_EQ(waiting->seat_list()->lines()[0].seat, 1);

  Click(waiting->cancel_command());
  EXPECT_TRUE(setup.isVisible());
  // The closed window is deleted later, so the program's pointer is awaited rather than checked at
  // once.
  EXPECT_TRUE(WaitUntil([&] { return program.waiting_window() == nullptr; })) << "the window goes once closed";
}

TEST_F(ProgramNetworkTest, SeatsBeyondTheBoardGoToTheHostEmpty) {
  // With two boards in the folder, row 1 of the list is "Malá deska", a board for two.
  fs::copy_file(fs::path(ULMIR_DATA_DIR) / "Boards" / "mala.ulm", dir_ / "Boards" / "mala.ulm");
  SetupWindow setup;
  setup.Load(Dir());
  // A four-player line-up chosen first, then the two-player board.
  Click(setup.new_game_command());
  setup.board_list()->setCurrentRow(0);
  for (SymbolCombo* box : setup.kind_boxes()) box->setCurrentIndex(kRemoteHuman);
  setup.kind_boxes()[0]->setCurrentIndex(kHuman);
  // Stale kinds for all four seats, as left by an earlier game, before the two-player board is
  // chosen.
  setup.kinds = {kHuman, kRemoteHuman, kRemoteHuman, kGenius};  // left from a game before
  setup.board_list()->setCurrentRow(1);
  ASSERT_EQ(setup.SelectedCount(), 2);
  std::optional<SetupChoices> hosted;
  std::string title;
  // The hook's empty return lets the start go on; a text, as in the next test, is shown and keeps
  // the setup open.
  setup.host_game = [&](const SetupChoices& choices, const std::string& board_title) {
    hosted = choices;
    title = board_title;
    return std::string();
  };
  setup.PressStart();
  ASSERT_TRUE(hosted);
  // Seats past the chosen board's two go to the host as nobody, whatever kinds were left in them.
  EXPECT_EQ(hosted->kinds, (std::array<std::int32_t, kSeats>{kHuman, kRemoteHuman, kNobody, kNobody}));
  EXPECT_EQ(title, "Malá deska");
}

TEST_F(ProgramNetworkTest, AHostThatCannotOfferTheGameKeepsTheSetupAndSaysWhy) {
  SetupWindow setup;
  setup.Load(Dir());
  std::vector<QString> messages;
  setup.show_message = [&](const QString& text) { messages.push_back(text); };
  setup.host_game = [](const SetupChoices&, const std::string&) { return std::string("Síť nejde."); };
  setup.show();
  ChooseAFriendsSeat(setup);
  Click(setup.start_check());
  EXPECT_TRUE(setup.isVisible());
  EXPECT_EQ(messages, std::vector<QString>{"Síť nejde."});
}

TEST_F(ProgramNetworkTest, JoinOpensTheJoinWindowInTheSetupsPlace) {
  Program program(std::make_unique<FakeDevice>(music_));
  program.Start(Dir());
  SetupWindow& setup = program.setup();
  setup.name_boxes()[0]->setEditText(QStringLiteral("Adam"));
  Click(setup.join_command());
  JoinWindow* join = program.join_window();
  ASSERT_NE(join, nullptr);
  EXPECT_TRUE(join->isVisible());
  EXPECT_FALSE(setup.isVisible());
  EXPECT_EQ(join->name_box()->currentText(), "Adam");
  Click(join->cancel_command());
  EXPECT_TRUE(setup.isVisible());
  EXPECT_TRUE(WaitUntil([&] { return program.join_window() == nullptr; }));
}

TEST_F(ProgramNetworkTest, AWindowStillOpenGoesWithTheProgram) {
  // Held in a unique_ptr so the program can be destroyed while its join window is still open.
  auto program = std::make_unique<Program>(std::make_unique<FakeDevice>(music_));
  program->Start(Dir());
  Click(program->setup().join_command());
  const QPointer<JoinWindow> join = program->join_window();
  ASSERT_FALSE(join.isNull());
  program.reset();
  // The QPointer goes null, so the join window was deleted together with the program.
  EXPECT_TRUE(join.isNull());
}

// Two programs on this computer: one hosts "Malá deska" with "PC Génius" against a friend's seat,
// the other joins it, plays the friend's moves, and is sent back to its setup when the host leaves.
TEST_F(ProgramNetworkTest, AHostedGameIsPlayedAtBothComputersAndEndsForTheClientWithTheHost) {
  fs::copy_file(fs::path(ULMIR_DATA_DIR) / "Boards" / "mala.ulm", dir_ / "Boards" / "mala.ulm");
  Program host(std::make_unique<FakeDevice>(music_));
  host.Start(Dir());
  SetupWindow& host_setup = host.setup();
  Click(host_setup.new_game_command());
  host_setup.RefreshBoardList();
  // MatchContains, because a list item shows more than the board's title.
  const auto board = host_setup.board_list()->findItems(QStringLiteral("Malá deska"), Qt::MatchContains);
  ASSERT_EQ(board.size(), 1);
  host_setup.board_list()->setCurrentItem(board[0]);
  Click(host_setup.next_page_arrow());
  // The host's computer sits at seat 0 and the friend's seat is 1, so the host moves first.
  host_setup.kind_boxes()[0]->setCurrentIndex(kGenius);
  host_setup.kind_boxes()[1]->setCurrentIndex(kRemoteHuman);
  Click(host_setup.start_check());
  WaitingWindow* waiting = host.waiting_window();
  ASSERT_NE(waiting, nullptr);

  FakeDeviceState client_music;
  Program client(std::make_unique<FakeDevice>(client_music));
  // The client runs in the same program folder; only its connection goes over loopback.
  client.Start(Dir());
  std::vector<QString> client_messages;
  client.setup().show_message = [&](const QString& text) { client_messages.push_back(text); };
  Click(client.setup().join_command());
  JoinWindow* join = client.join_window();
  ASSERT_NE(join, nullptr);
  join->address_edit()->setText(QStringLiteral("127.0.0.1"));
  // Port and code are read from the host's session, as a friend would read them off the host's
  // screen.
  join->port_edit()->setText(QString::number(waiting->session()->port()));
  join->code_edit()->setText(QString::fromStdString(waiting->session()->join_code()));
  join->name_box()->setEditText(QStringLiteral("Bára"));
  Click(join->connect_command());
  // The host's start is enabled only once the friend's seat is taken.
  ASSERT_TRUE(WaitUntil([&] { return waiting->start_command()->isEnabled(); }));
  Click(waiting->start_command());

  // The host's computer moves first; the client's game follows it to the same position.
  Game& host_game = host.game();
  Game& client_game = client.game();
  // Waits until the host's computer has moved and both sides stand at seat 1's turn, with the
  // client ready to take a move.
  ASSERT_TRUE(WaitUntil([&] {
    return client.game_window().isVisible() && client_game.state().current_player == 1 &&
           host_game.state().current_player == 1 && client_game.TakesMoves();
  }));
  EXPECT_EQ(StateHash(client_game.state()), StateHash(host_game.state()));
  EXPECT_EQ(client_game.state().players[1].name, "Bára");
  EXPECT_EQ(host_game.state().players[1].name, "Bára");

  // The friend's move, as a click would send it, comes back played on both.
  const int moves_before = host_game.state().moves_made;
  // A fixed seed makes the chosen move the same on every run; the computer's chooser gives a legal
  // move for seat 1.
  Random random(3);
  const std::optional<Move> move = ChooseComputerMove(client_game.state(), 1, random);
  ASSERT_TRUE(move);
  client_game.send_move(move->sx, move->sy, move->tx, move->ty);
  // More than one move past the count: the friend's move and the host computer's reply, after
  // which both states must hash alike.
  ASSERT_TRUE(WaitUntil([&] {
    return host_game.state().moves_made > moves_before + 1 && client_game.state().current_player == 1 &&
           client_game.TakesMoves() && StateHash(client_game.state()) == StateHash(host_game.state());
  }));

  // The host leaves: the client is told and is back at its setup.
  host_game.Close();
  // Closing the host's game drops the connection; the client reports it once and returns to its
  // setup.
  ASSERT_TRUE(WaitUntil([&] { return !client_messages.empty(); }));
  EXPECT_EQ(client_messages, std::vector<QString>{QStringLiteral("Spojení se hrou bylo přerušeno.")});
  EXPECT_TRUE(WaitUntil([&] { return client.setup().isVisible() && !client.game_window().isVisible(); }));
}

}  // namespace
}  // namespace ulmir
