/*
 * Draws two nested one-pixel rectangles around a text label, sized from its text width and centred
 * on it, between a save and a restore of the painter's state.
 */
#include "ui/platform/command_frames.h"

#include <QPainter>
#include <algorithm>

#include "ui/platform/text_label.h"

namespace ulmir {

void PaintCommandFrames(QPainter& p, const TextLabel& command, int least_width) {
  if (command.isHidden()) return;
  const int text_width = command.fontMetrics().horizontalAdvance(command.text());
  // Example: a 60 px text with least_width 100 gives max(100, 76) / 2 = 50, so the box is 100
  // wide.
  const int half = std::max(least_width, text_width + 16) / 2;
  const QRect box(command.geometry().center().x() + 1 - half, command.y(), 2 * half, command.height());
  p.save();
  p.setPen(command.isEnabled() ? QColor(224, 224, 224) : QColor(96, 96, 96));
  p.setBrush(Qt::NoBrush);
  for (const QRect& r : {box.adjusted(-3, -2, 3, 6), box.adjusted(-5, -4, 5, 8)}) p.drawRect(r.adjusted(0, 0, -1, -1));
  p.restore();
}

}  // namespace ulmir
