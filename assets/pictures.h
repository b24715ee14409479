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

namespace ulmir {

enum class Pic {
  Empty,              // index shape. Empty cell. imPo(0), imPo(1). 100 x 100
  Hole,               // index shape. Shape 0: the small square with a black inner square,
                      //   imgAn(12); shape 1: the eight-sided plate with a black face, which
                      //   keeps the tiling whole where a hole lies on an eight-sided cell.
  Piece,              // index figure * 2 + shape: imTv1(f) = 2f, imTv2(f) = 2f + 1
  Grey,               // index figure * 2 + shape: the knocked-out figure, imgAn(0..11)
  Highlight,          // index figure * 2 + shape: the piece in full glowing colour, tile t of
                      //   imgAn(13)
  TakeOver,           // index 100 k + 300 s + 10 fo + fn, k = 1..3, s = shape, fo != fn: frame
                      //   k of figure fo turning into figure fn, imgAn(101..654). 1 is closest
                      //   to fo, 3 to fn; the final state is the Piece picture.
  Frame,              // 0: the left and right rims of the small square, 1: the top and bottom
                      //   rims, black elsewhere (imOkr). Only the outer fifths are painted.
  Band,               // figure: name band, black at the left to the figure's colour, imTv3. 256 x 64
  BandEnd,            // figure: the band's rounded end, imTv4. 32 x 64
  Bar,                // figure: score bar cap, imTv5. 100 x 50. Pixel (0, 0) black, the last
                      //   row coloured across the full width.
  Cursor,             // 0..5 human, 6..11 computer, by figure, imTv6. 32 x 32; see CursorHotSpot
  Button,             // Image2(0..3): 0 close pressed, 1 close, 2 minimise pressed, 3 minimise. 54 x 54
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

// By the game window's animation index: 0..11 grey figures, 12 the hole, 13 the highlight
// strip (12 tiles of `tile` side by side, tile t = figure * 2 + shape), 101..654 take-over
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
