// A button that is only a picture: the pressed picture while the left button is held down over
// it, the picture at rest otherwise; clicked() on release over it.
#pragma once

#include <QImage>
#include <QWidget>

namespace ulmir {

class ImageButton : public QWidget {
  Q_OBJECT

 public:
  ImageButton(QWidget* parent, const QRect& box, const QImage& atRest, const QImage& pressed);
  bool isDown() const { return down_; }
  void SetPictures(const QImage& atRest, const QImage& pressed);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void setDown(bool down);

  QImage atRest_;
  QImage pressed_;
  bool held_ = false;
  bool down_ = false;
};

}  // namespace ulmir
