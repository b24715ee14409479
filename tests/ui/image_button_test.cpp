// The picture button: what it shows at rest, held and disabled, and that a disabled button can
// neither be clicked nor keep a press it was given before.
#include "ui/platform/image_button.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

#include "assets/pictures.h"
#include "assets/window_art.h"

namespace ulmir {
namespace {

QImage Plain(QColor c) {
  QImage img(20, 20, QImage::Format_ARGB32);
  img.fill(c);
  return img;
}

void Send(ImageButton* b, QEvent::Type type, Qt::MouseButtons held) {
  const QPointF at(10, 10);
  QMouseEvent e(type, at, b->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QCoreApplication::sendEvent(b, &e);
}
void Press(ImageButton* b) { Send(b, QEvent::MouseButtonPress, Qt::LeftButton); }
void Release(ImageButton* b) { Send(b, QEvent::MouseButtonRelease, Qt::NoButton); }

// Compared as the screen holds them.
QImage Same(const QImage& img) { return img.convertToFormat(QImage::Format_ARGB32_Premultiplied); }
QImage Shown(QWidget* w) { return Same(w->grab().toImage()); }

QColor Middle(QWidget* w) { return w->grab().toImage().pixelColor(w->width() / 2, w->height() / 2); }

class ImageButtonTest : public testing::Test {
 protected:
  QWidget parent_;
  ImageButton* button_ = new ImageButton(&parent_, QRect(0, 0, 20, 20), Plain(Qt::red), Plain(Qt::green));
  int clicks_ = 0;

  void SetUp() override {
    QObject::connect(button_, &ImageButton::clicked, [this] { ++clicks_; });
  }
};

TEST_F(ImageButtonTest, ShowsEachPictureInItsState) {
  button_->SetPictures(Plain(Qt::red), Plain(Qt::green), Plain(Qt::blue));
  EXPECT_EQ(Middle(button_), QColor(Qt::red));
  Press(button_);
  EXPECT_EQ(Middle(button_), QColor(Qt::green));
  Release(button_);
  button_->setEnabled(false);
  EXPECT_EQ(Middle(button_), QColor(Qt::blue));
  button_->setEnabled(true);
  EXPECT_EQ(Middle(button_), QColor(Qt::red));
}

TEST_F(ImageButtonTest, DisabledTakesNoClickAndForgetsAPressHeldBefore) {
  button_->setEnabled(false);
  Press(button_);
  Release(button_);
  EXPECT_FALSE(button_->isDown());
  EXPECT_EQ(clicks_, 0);
  // Pressed, then disabled before the release (say the game moved on): no click, not even once
  // it is enabled again with the button still held.
  button_->setEnabled(true);
  Press(button_);
  ASSERT_TRUE(button_->isDown());
  button_->setEnabled(false);
  EXPECT_FALSE(button_->isDown());
  button_->setEnabled(true);
  Release(button_);
  EXPECT_EQ(clicks_, 0);
  // And it works as before afterwards.
  Press(button_);
  Release(button_);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ImageButtonTest, PointsWithAHandOnlyWhileEnabled) {
  EXPECT_TRUE(button_->testAttribute(Qt::WA_SetCursor));
  EXPECT_EQ(button_->cursor().shape(), Qt::PointingHandCursor);
  button_->setEnabled(false);
  EXPECT_FALSE(button_->testAttribute(Qt::WA_SetCursor));
  EXPECT_NE(button_->cursor().shape(), Qt::PointingHandCursor);
  button_->setEnabled(true);
  EXPECT_EQ(button_->cursor().shape(), Qt::PointingHandCursor);
}

TEST(GreyedPicture, IsGreyDimmerAndKeepsTheOutline) {
  QImage picture = Plain(QColor(220, 40, 30));
  picture.setPixelColor(0, 0, Qt::transparent);
  picture.setPixelColor(5, 5, Qt::white);
  picture.setPixelColor(6, 6, Qt::black);
  const QImage greyed = GreyedPicture(picture);
  ASSERT_EQ(greyed.size(), picture.size());
  EXPECT_EQ(greyed.pixelColor(0, 0).alpha(), 0);
  const QColor plate = greyed.pixelColor(10, 10);
  EXPECT_EQ(plate.red(), plate.green());
  EXPECT_EQ(plate.green(), plate.blue());
  EXPECT_EQ(plate.alpha(), 255);
  // The sign still shows against its plate, and black parts stay apart from a black ground.
  EXPECT_LT(greyed.pixelColor(5, 5).red(), 160);
  EXPECT_GT(greyed.pixelColor(5, 5).red(), plate.red() + 40);
  EXPECT_GT(greyed.pixelColor(6, 6).red(), 0);
}

TEST(ImageButton, DrawsItsOwnPicturesForEveryLook) {
  using art::ButtonIndex;
  using art::ButtonLook;
  using art::ButtonSign;
  QWidget parent;
  const QSize size(36, 36);
  const int rest = ButtonIndex(ButtonSign::Undo, ButtonLook::AtRest);
  const int greyed = ButtonIndex(ButtonSign::Undo, ButtonLook::Greyed);
  auto* drawn = new ImageButton(&parent, QRect(QPoint(0, 0), size), Pic::Button, rest,
                                ButtonIndex(ButtonSign::Undo, ButtonLook::Pressed), greyed);
  // Without a greyed picture of its own it greys the one at rest.
  auto* derived = new ImageButton(&parent, QRect(QPoint(40, 0), size), Pic::SetupClose, 0, 1);
  EXPECT_EQ(Shown(drawn), Same(Picture(Pic::Button, rest, size)));
  drawn->setEnabled(false);
  derived->setEnabled(false);
  EXPECT_EQ(Shown(drawn), Same(Picture(Pic::Button, greyed, size)));
  EXPECT_EQ(Shown(derived), Same(GreyedPicture(Picture(Pic::SetupClose, 0, size))));
}

}  // namespace
}  // namespace ulmir
