// The dark grey look of the setup window's list, combo and edit boxes: white text on RGB(64, 64, 64).
#pragma once

#include <QColor>

class QWidget;

namespace ulmir {

inline const QColor kListGround{64, 64, 64};

void MakeDark(QWidget& w);

}  // namespace ulmir
