// The game window: frameless, black, full screen while a game runs.
#pragma once

#include <QWidget>

namespace ulmir {

class FrmMain : public QWidget {
  Q_OBJECT

 public:
  explicit FrmMain(QWidget* parent = nullptr);
};

}  // namespace ulmir
