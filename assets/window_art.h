// Pictures of the windows: buttons, backgrounds, splash, figure chooser, editor tiles, icon.
#pragma once

#include <QImage>
#include <QSize>

namespace ulmir::art {

// Game window buttons 0..3: 0 close pressed, 1 close at rest (red plate, white cross),
// 2 minimise pressed, 3 minimise at rest (blue plate, white down arrow). Eight-sided,
// transparent outside.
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
