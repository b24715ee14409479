// The loading window "Nahrávám", shown while the program or a board loads: 189 x 189, frameless,
// grey, eight-sided once SetOctagonOutline has been applied, centred on the screen.
#pragma once

#include <QWidget>

#include "ui/platform/sharp_picture.h"

namespace ulmir {

class TextLabel;

class LoadingWindow : public QWidget {
  Q_OBJECT

 public:
  explicit LoadingWindow(QWidget* parent = nullptr);

  // Shows the window and paints it before returning, for callers that go on loading without
  // handling events.
  void ShowNow();

  TextLabel* message_label = nullptr;  // "Nahrávám"

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  SharpPicture picture_;
};

// Moves `w` to the middle of the screen it is on (the primary screen before it is shown).
void CentreOnScreen(QWidget& w);

}  // namespace ulmir
