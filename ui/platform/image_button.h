// A button that is only a picture: the pressed picture while the left button is held down over
// it, the picture at rest otherwise; clicked() on release over it. Disabled, it shows its greyed
// picture, takes no clicks and drops the pointing hand.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>

#include "ui/platform/sharp_picture.h"

namespace ulmir {

class ImageButton : public QWidget {
  Q_OBJECT

 public:
  ImageButton(QWidget* parent, const QRect& box, const QImage& at_rest, const QImage& pressed);
  // Pictures `at_rest`, `pressed` and `greyed` of `kind`, rendered at the button's size for its
  // screen; without a greyed index the greyed picture is made from the one at rest.
  ImageButton(QWidget* parent, const QRect& box, Pic kind, int at_rest, int pressed, int greyed = -1);
  bool isDown() const { return down_; }
  // Without a greyed picture, one is made from `at_rest`.
  void SetPictures(const QImage& at_rest, const QImage& pressed, const QImage& greyed = QImage());

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void setDown(bool down);
  void RenderSharp();

  QImage at_rest_;
  QImage pressed_;
  QImage greyed_;
  // In place of the images when the button draws its pictures itself: at rest, pressed, greyed.
  std::array<SharpPicture, 3> sharp_;
  Pic kind_ = Pic::Empty;
  std::array<int, 3> indices_{};
  bool held_ = false;
  bool down_ = false;
};

// `picture` without its colour and dimmed, its transparency kept: a button that cannot be used.
QImage GreyedPicture(const QImage& picture);

}  // namespace ulmir
