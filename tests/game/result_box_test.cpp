#include "ui/game/result_box.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <string>
#include <vector>

namespace ulmir {
namespace {

struct Seat {
  std::string name;  // empty: the setup left the seat empty
  int score = 0;
  int out_after_move = -1;
};

// The result of a game with these seats, through the core's own ranking.
GameResult ResultFor(const std::vector<Seat>& seats) {
  GameState s;
  s.player_count = static_cast<int>(seats.size());
  for (std::size_t i = 0; i < seats.size(); ++i) {
    s.took_part[i] = !seats[i].name.empty();
    s.players[i].name = seats[i].name;
    s.players[i].score = static_cast<std::int16_t>(seats[i].score);
    s.figures[i] = static_cast<std::uint8_t>(i + 2);
    s.players[i].hue = kFigureHues[i + 2];
    s.out_after_move[i] = seats[i].out_after_move;
  }
  return ResultOf(s);
}

// A row as one line of text: "1. Eva 30", with " (vyřazen v tahu N)" for a knocked-out player.
std::vector<std::string> Lines(const ResultBox& box) {
  std::vector<std::string> lines;
  for (const ResultBox::ShownRow& r : box.rows()) {
    QString line = r.place + " " + r.name + " " + r.score;
    if (!r.note.isEmpty()) line += " (" + r.note + ")";
    lines.push_back(line.toStdString());
  }
  return lines;
}

struct ShownCase {
  const char* what;
  std::vector<Seat> seats;
  std::string winner;
  std::vector<std::string> lines;
};

TEST(ResultBox, ShowsTheWinnerAndEveryPlayerRankedByScore) {
  const std::vector<ShownCase> cases = {
      {"two players", {{"Eva", 12}, {"Adam", 30}}, "Vítěz: Adam", {"1. Adam 30", "2. Eva 12"}},
      {"a tie for first",
       {{"Eva", 20}, {"Adam", 5, 41}, {"Karel", 20}, {"Jana", 9}},
       "Vítěz: Eva",
       {"1. Eva 20", "1. Karel 20", "3. Jana 9", "4. Adam 5 (vyřazen v tahu 41)"}},
      {"a tie for second, one out before any move",
       {{"Eva", 0, 0}, {"Adam", 7}, {"Karel", 40}, {"Jana", 7, 12}},
       "Vítěz: Karel",
       {"1. Karel 40", "2. Adam 7", "2. Jana 7 (vyřazen v tahu 12)", "4. Eva 0 (vyřazen v tahu 1)"}},
      {"a seat left empty", {{"Eva", 3}, {"", 0}, {"Karel", 8}}, "Vítěz: Karel", {"1. Karel 8", "2. Eva 3"}},
  };
  QWidget window;
  window.resize(1366, 768);
  for (const ShownCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResultBox box(&window);
    box.ShowResult(ResultFor(c.seats), QRect(40, 20, 700, 700));
    EXPECT_TRUE(box.isVisibleTo(&window));
    EXPECT_EQ(box.heading(), QStringLiteral("Konec hry"));
    EXPECT_EQ(box.winner_text().toStdString(), c.winner);
    EXPECT_EQ(Lines(box), c.lines);
  }
}

// Each player's record stands under the name, below a knock-out note, and the box still fits the
// smallest board with four players who have both.
TEST(ResultBox, ShowsEachPlayersRecordUnderTheName) {
  QWidget window;
  window.resize(1366, 768);
  const std::vector<Seat> seats = {{"Eva", 20}, {"Adam", 5, 41}, {"Karel", 30}, {"Jana", 2, 7}};
  const std::vector<QString> records = {QStringLiteral("5. výhra z 12 her"), QStringLiteral("žádná výhra z 4 her"),
                                        QString(), QStringLiteral("první hra")};
  for (const QRect& area : {QRect(0, 0, 700, 700), QRect(0, 0, 240, 200)}) {
    ResultBox box(&window);
    box.ShowResult(ResultFor(seats), area, records);
    ASSERT_EQ(box.rows().size(), 4u);
    // Ranked: Karel 30, Eva 20, Adam 5, Jana 2; the records follow the ranking's order.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(box.rows()[i].record, records[i]) << i;
    EXPECT_EQ(box.rows()[3].note, QStringLiteral("vyřazen v tahu 7"));
    EXPECT_EQ(box.rows()[3].small_lines(), 2);
    EXPECT_EQ(box.rows()[2].small_lines(), 1);  // knocked out, no record
    EXPECT_EQ(box.rows()[0].small_lines(), 1);
    EXPECT_TRUE(area.contains(box.geometry()));
    EXPECT_TRUE(QRectF(0, 0, box.width(), box.height()).contains(box.new_game_rect()));
  }
  // Without records nothing is added.
  ResultBox plain(&window);
  plain.ShowResult(ResultFor(seats), QRect(0, 0, 700, 700));
  for (const ResultBox::ShownRow& row : plain.rows()) EXPECT_TRUE(row.record.isEmpty());
}

TEST(ResultBox, ShortensLongNamesWithAnEllipsis) {
  QWidget window;
  window.resize(1366, 768);
  ResultBox box(&window);
  const std::string long_name = "Bartoloměj Maximilián Kostelecký z Horní Lhoty nad Vltavou";
  box.ShowResult(ResultFor({{long_name, 50}, {"Eva", 10}}), QRect(0, 0, 700, 700));
  const QString shown = box.rows().front().name;
  EXPECT_TRUE(shown.endsWith(QStringLiteral("…")));
  EXPECT_TRUE(QString::fromStdString(long_name).startsWith(shown.chopped(1)));
  EXPECT_TRUE(box.winner_text().endsWith(QStringLiteral("…")));
  EXPECT_EQ(box.rows().back().name, QStringLiteral("Eva"));
}

// From the board of the smallest screen to one of a 4K screen, and boards squeezed in one
// direction: the box stays inside the board, centred, its commands inside it, its text growing
// with the board and readable wherever the board itself is.
TEST(ResultBox, FitsTheBoardAtEverySize) {
  const std::vector<Seat> seats = {
      {"Bartoloměj Kostelecký", 130, 200}, {"Eva", 1450}, {"Adam", 0, 0}, {"Jana", 1450, 999}};
  struct SizeCase {
    QRect area;
    int min_text;
  };
  const std::vector<SizeCase> sizes = {{QRect(8, 8, 520, 520), 16},
                                       {QRect(200, 30, 2000, 2000), 64},
                                       {QRect(0, 0, 1400, 420), 12},
                                       {QRect(10, 0, 330, 900), 12},
                                       {QRect(0, 0, 240, 200), 6}};
  QWidget window;
  window.resize(2400, 2200);
  int previous_text = 0;
  for (const SizeCase& c : sizes) {
    SCOPED_TRACE(testing::Message() << c.area.width() << "x" << c.area.height());
    ResultBox box(&window);
    box.ShowResult(ResultFor(seats), c.area);
    const QRect g = box.geometry();
    EXPECT_TRUE(c.area.contains(g)) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
    EXPECT_LE(std::abs(g.center().x() - c.area.center().x()), 1);
    EXPECT_LE(std::abs(g.center().y() - c.area.center().y()), 1);
    EXPECT_GE(box.text_size(), c.min_text);
    const QRectF inside(0, 0, g.width(), g.height());
    EXPECT_TRUE(inside.contains(box.play_again_rect()));
    EXPECT_TRUE(inside.contains(box.new_game_rect()));
    EXPECT_FALSE(box.play_again_rect().intersects(box.new_game_rect()));
    EXPECT_EQ(box.rows().size(), 4u);
    if (c.area.height() == 2000) {
      EXPECT_GT(box.text_size(), 2 * previous_text);
    }
    previous_text = box.text_size();
  }
}

void Mouse(QWidget* w, QEvent::Type type, QPointF at) {
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

// The window under the box, counting the presses that reach it.
class Window : public QWidget {
 public:
  int presses = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// A click on a command emits its signal; a click elsewhere on the plate does nothing, and one in
// its cut corners, where the board shows, is the window's.
TEST(ResultBox, EachCommandEmitsItsSignalOnAClick) {
  Window window;
  window.resize(1366, 768);
  ResultBox box(&window);
  box.ShowResult(ResultFor({{"Eva", 3}, {"Adam", 9}}), QRect(0, 0, 700, 700));
  int again = 0;
  int fresh = 0;
  QObject::connect(&box, &ResultBox::playAgain, [&] { ++again; });
  QObject::connect(&box, &ResultBox::newGame, [&] { ++fresh; });
  const QPointF play = box.play_again_rect().center();
  const QPointF next = box.new_game_rect().center();
  struct Click {
    const char* what;
    QPointF press, release;
    int again, fresh, window_presses;
  };
  const std::vector<Click> clicks = {
      {"Hrát znovu", play, play, 1, 0, 0},
      {"Nová hra", next, next, 0, 1, 0},
      {"pressed on one, released on the other", play, next, 0, 0, 0},
      {"on the table", QPointF(box.width() / 2.0, box.height() / 2.0), QPointF(box.width() / 2.0, box.height() / 2.0),
       0, 0, 0},
      {"in a cut corner", QPointF(1, 1), QPointF(1, 1), 0, 0, 1},
  };
  for (const Click& c : clicks) {
    SCOPED_TRACE(c.what);
    again = 0;
    fresh = 0;
    window.presses = 0;
    Mouse(&box, QEvent::MouseButtonPress, c.press);
    Mouse(&box, QEvent::MouseButtonRelease, c.release);
    EXPECT_EQ(again, c.again);
    EXPECT_EQ(fresh, c.fresh);
    EXPECT_EQ(window.presses, c.window_presses);
  }
}

}  // namespace
}  // namespace ulmir
