// A rectangle of doubles: the layouts of the windows, the editor's tiles and the target markers
// the game asks a view to place. ui/platform/rect_qt.h turns it into a Qt rectangle.
#pragma once

namespace ulmir {

struct Rect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
};

}  // namespace ulmir
