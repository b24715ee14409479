// The program's dark look instead of the system's light theme: white text on dark grey
// RGB(64, 64, 64), for the setup window's list, combo and edit boxes, its buttons, the message
// boxes and the tooltips.
#pragma once

#include <QColor>

class QWidget;

namespace ulmir {

inline const QColor kListGround{64, 64, 64};

// For the widget and everything in it.
void MakeDark(QWidget& w);
// Qt gives all tooltips one palette: this makes it the dark one.
void UseDarkToolTips();

}  // namespace ulmir
