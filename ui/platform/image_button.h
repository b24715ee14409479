// A button that is only a picture: the pressed picture while the left button is held down over
// it, the picture at rest otherwise; clicked() on release over it.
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
  // Pictures `at_rest` and `pressed` of `kind`, rendered at the button's size for its screen.
  ImageButton(QWidget* parent, const QRect& box, Pic kind, int at_rest, int pressed);
  bool isDown() const { return down_; }
  void SetPictures(const QImage& at_rest, const QImage& pressed);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void setDown(bool down);

  QImage at_rest_;
  QImage pressed_;
  // In place of the two images when the button draws its pictures itself.
  std::array<SharpPicture, 2> sharp_;
  Pic kind_ = Pic::Empty;
  std::array<int, 2> indices_{};
  bool held_ = false;
  bool down_ = false;
};

}  // namespace ulmir
