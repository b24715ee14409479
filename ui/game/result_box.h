// The result of a finished game, shown over the board: a dark eight-sided plate with the heading,
// the winner, every player ranked by final score, and the two commands that follow a game.
// Everything is drawn as vectors and text at the screen's own pixels, sized from the board's
// rectangle, so it reads the same on a small laptop and on a large dense screen.
#pragma once

#include <QFont>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <vector>

#include "core/game_result.h"

namespace ulmir {

class ResultBox : public QWidget {
  Q_OBJECT

 public:
  // One ranked player as the box shows them.
  struct ShownRow {
    QString place;  // "1."
    QString name;   // whole, or shortened with "…" to its column
    QString score;
    QString note;    // "vyřazen v tahu N" for a knocked-out player, else empty
    QString record;  // the player's record with this game, "5. výhra z 12 her", or empty
    int figure = 0;
    bool out = false;

    // The small lines under the name: the note and the record, where there are.
    int small_lines() const { return (note.isEmpty() ? 0 : 1) + (record.isEmpty() ? 0 : 1); }
  };

  explicit ResultBox(QWidget* parent = nullptr);

  // Lays out `result` at a size that fits it, centred in `area` (in the parent's coordinates) and
  // never larger than it, and shows the box. `records` gives each ranked player's record line, in
  // the ranking's order; missing or empty lines show nothing.
  void ShowResult(const GameResult& result, const QRect& area, const std::vector<QString>& records = {});

  QString heading() const { return QStringLiteral("Konec hry"); }
  // "Vítěz: NAME", empty when the game has no winner.
  const QString& winner_text() const { return winner_text_; }
  const std::vector<ShownRow>& rows() const { return rows_; }
  // Where the two commands stand, in the box's coordinates.
  const QRectF& play_again_rect() const { return play_again_rect_; }
  const QRectF& new_game_rect() const { return new_game_rect_; }
  // The pixel size of the rows' text, the smallest text but the notes.
  int text_size() const { return row_font_.pixelSize(); }

 signals:
  // "Hrát znovu": the same board, game type and line-up again.
  void playAgain();
  // "Nová hra": back to the setup window.
  void newGame();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  enum class Command { None, PlayAgain, NewGame };

  // Sizes of everything for rows of `unit` pixels, names shortened to a box at most `max_width`
  // wide; returns the box's size.
  QSizeF Measure(double unit, double max_width);
  Command CommandAt(QPointF at) const;
  double OutlineWidth() const;
  // The eight-sided edge of the plate; outside it, in the cut corners, the board shows.
  QPolygonF Outline() const;
  void PaintRow(QPainter& p, std::size_t i, double top) const;
  void PaintCommand(QPainter& p, const QRectF& box, const QString& text, bool pressed) const;

  GameResult result_;
  QString winner_text_;
  std::vector<ShownRow> rows_;
  int winner_figure_ = -1;
  QFont heading_font_;
  QFont winner_font_;
  QFont row_font_;
  QFont note_font_;
  QFont command_font_;
  double unit_ = 0;
  double heading_height_ = 0;
  double winner_height_ = 0;
  double rows_top_ = 0;
  double name_width_ = 0;
  QRectF play_again_rect_;
  QRectF new_game_rect_;
  Command pressed_ = Command::None;
};

}  // namespace ulmir
