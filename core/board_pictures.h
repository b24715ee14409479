// The pictures the game asks a view to paint on a board cell, named by what they show. The
// view, the picture cache and the tools number them with PictureNumber, the one formula per kind.
#pragma once

#include <optional>

#include "core/game_state.h"

namespace ulmir {

// A cell as the board holds it: its code (kEmpty, a seat's code 1..4 or kBlocked) on a cell of
// `shape` (0 the small square, 1 the eight-sided cell).
struct CellPicture {
  int code = 0;
  int shape = 0;
  bool operator==(const CellPicture&) const = default;
};

// One of the six figures on a cell of `shape`: as a piece, grey (knocked out) or lit up.
struct FigurePicture {
  int figure = 0;
  int shape = 0;
  bool operator==(const FigurePicture&) const = default;
};

// Frame 1..3 of a piece on a cell of `shape` turning from one figure into another: frame 1 is
// closest to `from_figure`, frame 3 to `to_figure`; after them comes the piece itself.
struct TakeOverPicture {
  int frame = 0;
  int shape = 0;
  int from_figure = 0;
  int to_figure = 0;
  bool operator==(const TakeOverPicture&) const = default;
};

inline constexpr int kTakeOverFrames = 3;
// Cell pictures are numbered 0..11 and figure pictures 0..11: two shapes per code or figure.
inline constexpr int kCellPictures = 2 * (kBlocked + 1);
inline constexpr int kFigurePictures = 2 * kFigures;

// Numbers for tables, caches and file names, unique within a kind. A take-over's number keeps its
// parts readable as decimal digits: 100 * frame + 300 * shape + 10 * from + to, 101..654.
constexpr int PictureNumber(CellPicture p) { return p.code * 2 + p.shape; }
constexpr int PictureNumber(FigurePicture p) { return p.figure * 2 + p.shape; }
constexpr int PictureNumber(TakeOverPicture p) {
  return 100 * p.frame + 300 * p.shape + 10 * p.from_figure + p.to_figure;
}

constexpr FigurePicture FigurePictureNumbered(int number) { return {number / 2, number % 2}; }

// The take-over picture of a number, or none where the number names none: frames 1..3, shapes
// 0 and 1, figures 0..5, and two different figures.
constexpr std::optional<TakeOverPicture> TakeOverPictureNumbered(int number) {
  if (number < 100 || number >= 100 * (1 + 2 * kTakeOverFrames)) return std::nullopt;
  const int frame_and_shape = number / 100 - 1;  // frame - 1 + 3 * shape
  const TakeOverPicture p{frame_and_shape % kTakeOverFrames + 1, frame_and_shape / kTakeOverFrames, number % 100 / 10,
                          number % 10};
  if (p.from_figure >= kFigures || p.to_figure >= kFigures || p.from_figure == p.to_figure) return std::nullopt;
  return p;
}

}  // namespace ulmir
