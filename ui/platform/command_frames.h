// The one-pixel double frame the setup window draws around each of its text commands, shared by
// every window in its look.
#pragma once

class QPainter;

namespace ulmir {

class TextLabel;

// Paints the two frames around `command` in the coordinates of its parent, fitted to its text:
// at least `least_width` wide, centred on the command. A dimmed command gets dimmed frames; a
// hidden one none.
void PaintCommandFrames(QPainter& p, const TextLabel& command, int least_width);

}  // namespace ulmir
