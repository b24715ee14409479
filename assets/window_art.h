// Pictures of the windows: buttons, backgrounds, splash, figure chooser, editor tiles, icon.
#pragma once

#include <QImage>
#include <QSize>

namespace ulmir::art {

// The game window's buttons: their signs (and plates), each drawn in three looks.
enum class ButtonSign {
  Close,     // red plate, white cross
  Minimise,  // blue plate, white down arrow
  Undo,      // amber plate, white arrow turning back to the left
  Redo,      // amber plate, the same arrow mirrored
  Hint,      // green plate, white question mark
};
enum class ButtonLook { Pressed, AtRest, Greyed };
inline constexpr int kButtonSigns = 5;
inline constexpr int kButtonPictures = 3 * kButtonSigns;

// The index of RenderButton (and of Pic::Button): 2 * sign for pressed, 2 * sign + 1 at rest
// (so 0 close pressed, 1 close, 2 minimise pressed, 3 minimise, ... 9 hint), then 10 + sign for
// the greyed look of a button that cannot be used now (dull grey plate, dim sign).
constexpr int ButtonIndex(ButtonSign sign, ButtonLook look) {
  const int s = static_cast<int>(sign);
  return look == ButtonLook::Greyed ? 2 * kButtonSigns + s : 2 * s + (look == ButtonLook::AtRest ? 1 : 0);
}

// Game window button `index` (see ButtonIndex): an eight-sided bevelled plate with a sign,
// transparent outside; a null image for an index out of range.
QImage RenderButton(int index, QSize size);
// The setup window's close button: 0 at rest, 1 pressed.
QImage RenderSetupClose(int index, QSize size);
// "Ulmir" in bevelled gold letters on a transparent ground, the top sixth left free.
QImage RenderTitle(QSize size);
// Grey bevelled eight-sided plate on black, its outline the setup window's.
QImage RenderSetupBackground(QSize size);
// Bevelled eight-sided frame around a black square (280 / 412 of the side at 66 / 412),
// transparent in the cut corners.
QImage RenderPanelBackground(QSize size);
// The splash: the six figures in a ring around a free band for the loading text.
QImage RenderSplash(QSize size);
// The figure chooser: the six figures on a 3 x 2 chequer of eight-sided and small square
// plates, cells of 100 / 332 of the width, the grid starting at a sixth of a cell.
QImage RenderChooserBackground(QSize size);
// Editor tile of cell code 0..5: grey, blue, orange, green, yellow, nearly black.
QImage RenderEditorTile(int code, QSize size);
// The application's icon: a blue gem on a steel eight-sided plate.
QImage RenderAppIcon(QSize size);

}  // namespace ulmir::art
