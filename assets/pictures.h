// Every picture of the program, drawn in code at the size it is shown and cached per kind,
// index and size.
//
// Sizes are in device pixels: a caller on a high-density screen asks for its logical size
// times the device pixel ratio and sets that ratio on the result. Pictures are vector drawings
// rendered straight at the requested size, so a cell is as sharp at 35 px as at 255 px, and
// cells need not be square. All functions run on the user-interface thread only.
//
// Board cells (see tiling.h for the geometry the board input relies on): shape 0 is the small
// square cell, shape 1 the eight-sided (or "Dessavar") cell. In a small square picture the
// inner square spans 1/6 .. 5/6 of the cell in both directions and the four trapezoids around
// it, parted along the lines from its corners to the cell's corners, are the rims of the
// neighbouring eight-sided cells. An eight-sided picture fills its whole cell.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "core/board_pictures.h"

namespace ulmir {

enum class Pic {
  Empty,              // index shape. Empty cell. 100 x 100
  Hole,               // index shape. Shape 0: the small square with a black inner square;
                      //   shape 1: the eight-sided plate with a black face, which keeps the
                      //   tiling whole where a hole lies on an eight-sided cell.
  Piece,              // index PictureNumber(FigurePicture): a player's piece
  Grey,               // index PictureNumber(FigurePicture): the knocked-out figure
  Highlight,          // index PictureNumber(FigurePicture): the piece in full glowing colour
  TakeOver,           // index PictureNumber(TakeOverPicture): a frame of a piece changing owner;
                      //   the final state is the Piece picture.
  Frame,              // 0: the left and right rims of the small square, 1: the top and bottom
                      //   rims, black elsewhere. Only the outer fifths are painted.
  Band,               // figure: name band, black at the left to the figure's colour. 256 x 64
  BandEnd,            // figure: the band's rounded end. 32 x 64
  Bar,                // figure: score bar cap. 100 x 50. Pixel (0, 0) black, the last
                      //   row coloured across the full width.
  Cursor,             // 0..5 human, 6..11 computer, by figure. 32 x 32; see CursorHotSpot
  Button,             // art::ButtonIndex: 0 close pressed, 1 close, 2 minimise pressed, 3 minimise,
                      //   4..9 undo, redo, hint likewise, 10..14 greyed. 54 x 54
  SetupClose,         // 0 at rest, 1 pressed. 27 x 27
  Title,              // "Ulmir", transparent ground. 708 x 209 (also shown at 288 x 85)
  SetupBackground,    // grey eight-sided plate on black. 550 x 550
  PanelBackground,    // bevelled frame, black square 280 x 280 at (66, 66). 412 x 412
  Splash,             // 240 x 241, its middle 189 x 189 from (27, 23) is what the window shows
  ChooserBackground,  // the six figures on a 3 x 2 chequer of plates. 332 x 232
  EditorTile,         // cell code 0..5. 20 x 20
  AppIcon,            // 256 x 256
};
inline constexpr int kPicKinds = static_cast<int>(Pic::AppIcon) + 1;

// The size the picture is designed at (the proportions to keep).
QSize ReferenceSize(Pic kind);
// Every index of a kind, in increasing order.
std::vector<int> PictureIndices(Pic kind);
// A short name for file names, e.g. "piece", "take_over".
const char* PicName(Pic kind);

// The picture, or a null image when the index does not exist for the kind (e.g. a take-over
// between equal figures) or the size is empty.
QImage Picture(Pic kind, int index, QSize size);
inline QImage Picture(Pic kind, int index = 0) { return Picture(kind, index, ReferenceSize(kind)); }
// A figure as a piece (Pic::Piece), grey (Pic::Grey) or lit up (Pic::Highlight).
inline QImage Picture(Pic kind, FigurePicture figure, QSize size) { return Picture(kind, PictureNumber(figure), size); }
inline QImage Picture(TakeOverPicture frame, QSize size) { return Picture(Pic::TakeOver, PictureNumber(frame), size); }

// The cell animations by one number: 0..11 grey figures, 12 the hole, 13 the highlight strip
// (the twelve lit figures side by side, in the order of their numbers), 101..654 take-over
// frames. `tile` is the size of one cell.
QImage AnimPicture(int index, QSize tile);
QImage HighlightStrip(QSize tile);

// The hot spot of cursor `index` drawn at `size`: the arrow's tip for a human, the middle of
// the hourglass for a computer.
QPoint CursorHotSpot(int index, QSize size);

// Starts drawing these pictures on worker threads, so that the first Picture() of one of them,
// on the user-interface thread, only waits for what is left of it. For what a window shows first,
// while the program is still starting up.
struct PictureRequest {
  Pic kind;
  int index;
  QSize size;
};
void PrerenderPictures(std::initializer_list<PictureRequest> requests);

void ClearPictureCache();
// Drops the cached pictures of these kinds, of every size: for pictures whose user keeps its own
// copies, such as the game window's cell pictures.
void ForgetPictures(std::initializer_list<Pic> kinds);
std::size_t CachedPictureCount();

}  // namespace ulmir
