// The small boards that illustrate the rules, drawn with the game's own cell pictures, frame and
// markers, so they look exactly like a corner of a real game. What a move or a knock-out does to
// such a board is worked out by the game's own rules, never written out by hand.
#pragma once

#include <QImage>
#include <QSize>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/rules.h"

namespace ulmir {

struct Diagram {
  GameType type = GameType::Ulmir;
  // One string a row, all of the same length: '.' an empty cell, 'h' a hole, '1'..'4' a piece of
  // that player, 'a'..'d' that player's grey figure (knocked out), 'A'..'D' that player's piece
  // selected. Player n shows figure n - 1, as the setup window starts.
  std::vector<std::string> rows;
  // What the game marks around the selected piece: nothing, its neighbours, or every target.
  enum class Marks { None, Steps, All };
  Marks marks = Marks::None;
  // A marked cell under the pointer: the pieces a move there takes over are outlined.
  std::optional<Cell> pointed;
};

// The board after the selected piece moved to `target` (one of its targets): the piece copied
// there or, on a jump, moved; the enemy pieces around the target taken over; nothing selected.
Diagram AfterMove(const Diagram& before, Cell target);
// The board after `player` (1..4) was knocked out: their pieces turn into their grey figure.
Diagram AfterKnockOut(const Diagram& before, int player);

// The game state the diagram shows: cell tables, cells, the blocked ring, the players' codes.
// Grey figures are blocked cells like a knocked-out player's pieces in a game.
void DiagramState(const Diagram& d, GameState& s);

// The picture's size in logical pixels for cells of `cell`: the cells and a frame of a fifth of
// a cell around them.
QSize DiagramSize(const Diagram& d, QSize cell);
// The picture at the device pixels of a screen of ratio `dpr` (the image carries that ratio).
QImage RenderDiagram(const Diagram& d, QSize cell, qreal dpr);

}  // namespace ulmir
