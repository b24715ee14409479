// A picture button: one picture at rest, another while pressed; a click is a press and a release
// over the button.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace ulmir {

class PictureButton : public QWidget {
  Q_OBJECT

 public:
  explicit PictureButton(QWidget* parent = nullptr);
  void SetPictures(const QImage& rest, const QImage& pressed);
  std::function<void()> onClick;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  QImage rest_, pressed_;
  bool down_ = false;
};

}  // namespace ulmir
