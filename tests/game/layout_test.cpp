#include "ui/game/layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <utility>

#include "ui/game/player_panel.h"

namespace ulmir {
namespace {

TEST(LayoutBoard, CellsFollowTheScreenHeight) {
  const struct {
    int w, h, cell_width, cell_height;
    double surface_width, surface_height;
  } cases[] = {
      {10, 10, 70, 70, 728, 728},
      {15, 10, 45, 70, 693, 728},
      {10, 15, 65, 45, 676, 693},
      {6, 6, 120, 120, 768, 768},
  };
  for (const auto& c : cases) {
    const BoardLayout l = LayoutBoard(768, 1024, 740, c.w, c.h);
    EXPECT_EQ(l.cell_width, c.cell_width) << c.w << "x" << c.h;
    EXPECT_EQ(l.cell_height, c.cell_height) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(l.board.width, c.surface_width);
    EXPECT_DOUBLE_EQ(l.board.height, c.surface_height);
  }
  const BoardLayout six = LayoutBoard(768, 1024, 740, 6, 6);
  EXPECT_LT(six.board.top, 0);  // taller than the window: cut at the top and bottom
  // Cell (9, 9) of the 10 x 10 board stands at (644, 644) on the surface.
  const BoardLayout ten = LayoutBoard(768, 1024, 768, 10, 10);
  EXPECT_EQ(9 * ten.cell_width + 14, 644);
  EXPECT_DOUBLE_EQ(ten.board.left, 1024 - 728 - 20 / 2);
}

TEST(LayoutBoard, CellsNeverExceed255Pixels) {
  const BoardLayout l = LayoutBoard(2160, 3840, 2160, 6, 6);
  EXPECT_EQ(l.cell_width, 255);
  EXPECT_EQ(l.cell_height, 255);
}

// Text 0.6 pixels wide per character and point, and lines of 1.5 pixels per point.
const MeasureText kFakeMeasure{
    [](const std::string& text, double size) { return static_cast<double>(text.size()) * size * 0.6; },
    [](double size) { return size * 1.5; }};

TEST(LayoutPanel, EntriesStackAndNamesFit) {
  BoardLayout board;
  board.cell_width = board.cell_height = 35;
  board.board = {500, 20, 300, 300};
  const std::string long_name(300, 'W');
  const PanelLayout p = LayoutPanel(board, 740, 3, {"Eva", long_name, "Adam", ""}, kFakeMeasure);
  EXPECT_DOUBLE_EQ(p.names[0].box.height, 49);
  EXPECT_DOUBLE_EQ(p.names[0].name_left, 56);
  EXPECT_DOUBLE_EQ(p.names[2].box.top, 98);
  EXPECT_NEAR(p.names[0].font_size, 16.9, 1e-9);
  EXPECT_DOUBLE_EQ(p.names[1].font_size, 8);
  EXPECT_DOUBLE_EQ(p.players.width, 500 - 8 - 10);
  EXPECT_DOUBLE_EQ(p.players.height, 147);
  EXPECT_DOUBLE_EQ(p.players.top, (740 - 147) / 2.0);
  EXPECT_DOUBLE_EQ(p.columns[1].left, p.score.width / 3);
  EXPECT_DOUBLE_EQ(p.score.top + p.score.height, 740);
  EXPECT_DOUBLE_EQ(p.minimise_button.left, 4 + 54 + 4);
  EXPECT_DOUBLE_EQ(p.names[0].band_end.right(), p.players.width);
  // The status line fills the gap between the list and the score box.
  EXPECT_DOUBLE_EQ(p.status.top, p.players.bottom());
  EXPECT_DOUBLE_EQ(p.status.bottom(), p.score.top);
  EXPECT_DOUBLE_EQ(p.status.width, p.players.width);
}

TEST(LayoutPanel, SmallButtonsJoinTheWindowButtonsWhereTheColumnHasRoom) {
  // Close and minimise take 4 + 54 + 4 + 54, the three small buttons 3 x (4 + 36) beside them.
  const struct {
    double panel_width;
    bool one_row;
  } cases[] = {{482, true}, {232, true}, {231, false}, {120, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel_width);
    BoardLayout board;
    board.cell_width = board.cell_height = 35;
    board.board = {c.panel_width + 8, 0, 300, 300};
    const PanelLayout p = LayoutPanel(board, 740, 2, {"Eva", "Adam", "", ""}, kFakeMeasure);
    ASSERT_DOUBLE_EQ(p.players.width, c.panel_width);
    const Rect& undo = p.undo_button;
    EXPECT_DOUBLE_EQ(undo.width, 36);
    EXPECT_DOUBLE_EQ(undo.height, 36);
    EXPECT_DOUBLE_EQ(p.redo_button.left, undo.right() + 4);
    EXPECT_DOUBLE_EQ(p.hint_button.left, p.redo_button.right() + 4);
    EXPECT_DOUBLE_EQ(p.hint_button.top, undo.top);
    if (c.one_row) {
      EXPECT_DOUBLE_EQ(undo.left, p.minimise_button.right() + 4);
      EXPECT_DOUBLE_EQ(undo.top + 18, p.minimise_button.top + 27);  // centred on it
      EXPECT_DOUBLE_EQ(ButtonsBottom(p), p.close_button.bottom());
    } else {
      EXPECT_DOUBLE_EQ(undo.left, 4);
      EXPECT_DOUBLE_EQ(undo.top, p.close_button.bottom() + 4);
      EXPECT_DOUBLE_EQ(ButtonsBottom(p), undo.bottom());
    }
    EXPECT_LE(p.hint_button.right(), p.players.right());
    EXPECT_GE(p.players.top, ButtonsBottom(p) + 8);
  }
}

TEST(LayoutPanel, StatusTypeFitsItsLine) {
  // "Pauza" is 3 pixels wide a point, its line 1.5 pixels high; one name box 49 high.
  const struct {
    double panel_width;
    int inner_height;
    double line_height, point;
  } cases[] = {
      {400, 1000, 158.5, 24},  // capped: a status line is not a headline
      {400, 332, 30.3, 20},    // the list pushed under the buttons leaves a low line
      {45, 1000, 158.5, 15},   // a narrow column
      {400, 244, 1, 9},        // no room: the smallest readable size, which the layout then rejects
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.panel_width << " x " << c.inner_height);
    BoardLayout board;
    board.cell_width = board.cell_height = 35;
    board.board = {c.panel_width + 8, 0, 300, 300};
    const PanelLayout p = LayoutPanel(board, c.inner_height, 1, {"E", "", "", ""}, kFakeMeasure);
    ASSERT_NEAR(p.status.height, c.line_height, 0.5);
    EXPECT_DOUBLE_EQ(p.status_font_size, c.point);
  }
}

struct Screen {
  int width, height;
};
struct Board {
  int width, height;
};

// What a player needs of the window, whatever the screen, the board and the names: the whole name
// of every seat readable on the screen, the list clear of the buttons, a score box worth reading.
void ExpectReadable(const WindowLayout& w, Screen screen, Board b, int players, const std::array<std::string, 4>& names,
                    const MeasureText& type) {
  const BoardLayout& board = w.board;
  const PanelLayout& p = w.panel;
  SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height << ", board " << b.width << "x" << b.height
                                  << ", " << players << " players, " << names[0]);
  EXPECT_EQ(board.cell_width % 5, 0);
  EXPECT_EQ(board.cell_height % 5, 0);
  // Cells shrink for the panel, but not below what a piece can be told on.
  const BoardLayout first = LayoutBoard(screen.height, screen.width, screen.height, b.width, b.height);
  EXPECT_GE(board.cell_width, std::min(10, first.cell_width));
  EXPECT_GE(board.cell_height, std::min(10, first.cell_height));
  EXPECT_LE(board.board.right(), screen.width + 1e-6);
  EXPECT_LE(board.board.height, screen.height);
  EXPECT_GE(p.players.left, 0);
  EXPECT_LE(p.players.right(), board.board.left);
  EXPECT_GE(p.players.top, ButtonsBottom(p));
  EXPECT_LE(p.players.bottom(), p.score.top + 1e-6);
  EXPECT_LE(p.score.right(), board.board.left);
  EXPECT_GE(p.score.height, screen.height / 10.0 - 0.5);
  EXPECT_LE(p.score.bottom(), screen.height + 1e-6);
  EXPECT_GE(p.score_font_size, kMinReadablePoint);
  EXPECT_LE(type.width("00000", p.score_font_size), p.columns[0].width);
  // Nothing in the column overlaps, and all of it stays in the column.
  const std::pair<const char*, Rect> parts[] = {
      {"title", p.title},      {"close", p.close_button}, {"minimise", p.minimise_button},
      {"undo", p.undo_button}, {"redo", p.redo_button},   {"hint", p.hint_button},
      {"players", p.players},  {"status", p.status},      {"score", p.score}};
  for (std::size_t i = 0; i < std::size(parts); ++i) {
    const Rect& a = parts[i].second;
    EXPECT_GE(a.left, 0) << parts[i].first;
    EXPECT_GE(a.top, 0) << parts[i].first;
    EXPECT_LE(a.right(), p.players.right() + 1e-6) << parts[i].first;
    EXPECT_LE(a.bottom(), screen.height + 1e-6) << parts[i].first;
    for (std::size_t j = i + 1; j < std::size(parts); ++j) {
      const Rect& b = parts[j].second;
      const bool apart = a.right() <= b.left + 1e-6 || b.right() <= a.left + 1e-6 || a.bottom() <= b.top + 1e-6 ||
                         b.bottom() <= a.top + 1e-6;
      EXPECT_TRUE(apart) << parts[i].first << " overlaps " << parts[j].first;
    }
  }
  // "Pauza" fits its line, readably.
  EXPECT_GE(p.status_font_size, kMinReadablePoint);
  EXPECT_LE(p.status_font_size, 24);
  EXPECT_LE(type.width("Pauza", p.status_font_size), p.status.width);
  EXPECT_LE(type.line_height(p.status_font_size), p.status.height);
  for (int i = 0; i < players; ++i) {
    const NameEntry& e = p.names[static_cast<std::size_t>(i)];
    SCOPED_TRACE(i);
    EXPECT_EQ(e.text, names[static_cast<std::size_t>(i)]);
    EXPECT_GE(e.font_size, kMinReadablePoint);
    // Bold, as on its player's turn, with the glow band's margin to the box's edge.
    EXPECT_LE(e.name_left + type.width(e.text, e.font_size) + 32, e.box.width);
    EXPECT_LE(type.line_height(e.font_size), e.box.height);
    EXPECT_LE(e.box.right(), p.players.width);
    EXPECT_GT(e.band.width, 16);
  }
}

TEST(LayoutGameWindow, EveryScreenBoardAndLineUpIsReadable) {
  const MeasureText type = PanelType();
  const Screen screens[] = {{1024, 600}, {1024, 768},  {1280, 1024}, {1366, 768},
                            {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
  const Board boards[] = {{6, 6},   {7, 7},  {8, 8},  {9, 9},  {10, 10}, {13, 13}, {21, 21},
                          {48, 48}, {17, 7}, {7, 17}, {48, 6}, {50, 50}, {1, 50},  {50, 1}};
  const std::array<std::string, 4> line_ups[] = {
      {"PC Profesionál", "PC Začátečník", "PC Pokročilý", "PC Génius"},
      {"Maximilián Konstantin", "Bohumila Nováková", "WWWWWWWWWWWWWWWWWWWW", "Hráč 4"},
  };
  for (const Screen screen : screens) {
    for (const Board b : boards) {
      for (int players = 2; players <= 4; ++players) {
        for (const auto& names : line_ups) {
          const WindowLayout w =
              LayoutGameWindow(screen.height, screen.width, screen.height, b.width, b.height, players, names, type);
          ExpectReadable(w, screen, b, players, names, type);
        }
      }
    }
  }
}

TEST(LayoutGameWindow, KeepsTheBoardFirstLayoutWhereItIsReadable) {
  const MeasureText type = PanelType();
  const std::array<std::string, 4> names = {"Eva", "Adam", "Karel", "Jana"};
  const struct {
    Screen screen;
    Board board;
    int players;
  } cases[] = {{{1920, 1080}, {10, 10}, 2}, {{1366, 768}, {13, 13}, 2}, {{1920, 1080}, {21, 21}, 4}};
  for (const auto& c : cases) {
    const WindowLayout w = LayoutGameWindow(c.screen.height, c.screen.width, c.screen.height, c.board.width,
                                            c.board.height, c.players, names, type);
    const BoardLayout board =
        LayoutBoard(c.screen.height, c.screen.width, c.screen.height, c.board.width, c.board.height);
    EXPECT_FALSE(w.fitted);
    EXPECT_EQ(w.board.cell_width, board.cell_width);
    EXPECT_EQ(w.board.cell_height, board.cell_height);
    EXPECT_DOUBLE_EQ(w.panel.cell_height, board.cell_height);
    EXPECT_DOUBLE_EQ(w.panel.players.width, LayoutPanel(board, c.screen.height, c.players, names, type).players.width);
  }
}

TEST(LayoutGameWindow, SmallBoardsShrinkTheFigureCellsThenTheBoard) {
  const MeasureText type = PanelType();
  // A 6 x 6 board on 1280 x 1024 leaves the board-first panel narrower than its figure cells:
  // smaller figure cells make room for short names.
  const std::array<std::string, 4> couple = {"Eva", "Adam", "", ""};
  const WindowLayout small = LayoutGameWindow(1024, 1280, 1024, 6, 6, 2, couple, type);
  EXPECT_TRUE(small.fitted);
  EXPECT_EQ(small.board.cell_height, LayoutBoard(1024, 1280, 1024, 6, 6).cell_height);
  EXPECT_LT(small.panel.cell_height, small.board.cell_height);
  ExpectReadable(small, {1280, 1024}, {6, 6}, 2, couple, type);
  // Long names on a narrow screen take width from the board too, in whole steps of 5 pixels.
  const std::array<std::string, 4> computers = {"PC Profesionál", "PC Začátečník", "", ""};
  const WindowLayout narrow = LayoutGameWindow(768, 1024, 768, 6, 6, 2, computers, type);
  EXPECT_LT(narrow.board.cell_height, LayoutBoard(768, 1024, 768, 6, 6).cell_height);
  ExpectReadable(narrow, {1024, 768}, {6, 6}, 2, computers, type);
}

TEST(LayoutGameWindow, ANameNoWidthCanHoldIsShortenedWhole) {
  const MeasureText type = PanelType();
  const std::string endless = "Příliš žluťoučký kůň úpěl ďábelské ódy " + std::string(200, 'W');
  const std::array<std::string, 4> names = {endless, "Adam", "", ""};
  const WindowLayout w = LayoutGameWindow(768, 1024, 768, 10, 10, 2, names, type);
  const NameEntry& e = w.panel.names[0];
  ASSERT_LT(e.text.size(), endless.size());
  EXPECT_EQ(e.text.substr(0, 20), endless.substr(0, 20));
  EXPECT_EQ(e.text.substr(e.text.size() - 3), "…");
  EXPECT_GE(e.font_size, kMinReadablePoint);
  EXPECT_LE(e.name_left + type.width(e.text, e.font_size) + 32, e.box.width);
  EXPECT_EQ(w.panel.names[1].text, "Adam");
  // The cut falls between characters: the shown text is valid UTF-8 whatever the name.
  EXPECT_TRUE(QString::fromStdString(e.text).toStdString() == e.text);
}

}  // namespace
}  // namespace ulmir
