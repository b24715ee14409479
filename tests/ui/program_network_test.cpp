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
#include "tests/music/fake_device.h"
#include "tests/ui/network_waits.h"
#include "tests/ui/setup_program_dir.h"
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
  ASSERT_EQ(waiting->seat_list()->lines().size(), 1u);
  EXPECT_EQ(waiting->seat_list()->lines()[0].seat, 1);

  Click(waiting->cancel_command());
  EXPECT_TRUE(setup.isVisible());
  EXPECT_TRUE(WaitUntil([&] { return program.waiting_window() == nullptr; })) << "the window goes once closed";
}

TEST_F(ProgramNetworkTest, SeatsBeyondTheBoardGoToTheHostEmpty) {
  fs::copy_file(fs::path(ULMIR_DATA_DIR) / "Boards" / "mala.ulm", dir_ / "Boards" / "mala.ulm");
  SetupWindow setup;
  setup.Load(Dir());
  // A four-player line-up chosen first, then the two-player board.
  Click(setup.new_game_command());
  setup.board_list()->setCurrentRow(0);
  for (SymbolCombo* box : setup.kind_boxes()) box->setCurrentIndex(kRemoteHuman);
  setup.kind_boxes()[0]->setCurrentIndex(kHuman);
  setup.kinds = {kHuman, kRemoteHuman, kRemoteHuman, kGenius};  // left from a game before
  setup.board_list()->setCurrentRow(1);
  ASSERT_EQ(setup.SelectedCount(), 2);
  std::optional<SetupChoices> hosted;
  std::string title;
  setup.host_game = [&](const SetupChoices& choices, const std::string& board_title) {
    hosted = choices;
    title = board_title;
    return std::string();
  };
  setup.PressStart();
  ASSERT_TRUE(hosted);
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
  auto program = std::make_unique<Program>(std::make_unique<FakeDevice>(music_));
  program->Start(Dir());
  Click(program->setup().join_command());
  const QPointer<JoinWindow> join = program->join_window();
  ASSERT_FALSE(join.isNull());
  program.reset();
  EXPECT_TRUE(join.isNull());
}

}  // namespace
}  // namespace ulmir
