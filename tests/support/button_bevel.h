#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPushButton>

namespace prism::testing_support {

// Whether the button's picture shows, on the ring `inset` pixels inside its
// box, a raised bevel: light along the top and the left, dark along the
// bottom and the right (the top-right and bottom-left corners belong to the
// dark side). `ring` names the ring in messages.
inline void ExpectRaisedRing(const QImage& image, int inset, QRgb light, QRgb dark, const std::string& ring) {
  const int left = inset, top = inset, right = image.width() - 1 - inset, bottom = image.height() - 1 - inset;
  for (int x = left; x < right; ++x) ASSERT_EQ(image.pixel(x, top), light) << ring << ", top at x " << x;
  for (int y = top; y < bottom; ++y) ASSERT_EQ(image.pixel(left, y), light) << ring << ", left at y " << y;
  for (int x = left; x <= right; ++x) ASSERT_EQ(image.pixel(x, bottom), dark) << ring << ", bottom at x " << x;
  for (int y = top; y <= bottom; ++y) ASSERT_EQ(image.pixel(right, y), dark) << ring << ", right at y " << y;
}

// The classic look of a push button in its designed box: a plain button's
// bevel on the box's outermost pixels; the default button (the one Enter
// presses) framed by one black pixel all round, its bevel just inside.
inline void ExpectClassicButtonBevel(QPushButton* button) {
  const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(image.size(), button->size());
  const QRgb light = button->palette().color(QPalette::Light).rgb();
  const QRgb shadow = button->palette().color(QPalette::Shadow).rgb();
  const std::string name = button->text().toStdString();
  if (button->isDefault()) {
    ExpectRaisedRing(image, 0, shadow, shadow, name + ": default frame");
    ExpectRaisedRing(image, 1, light, shadow, name + ": bevel inside the default frame");
  } else {
    ExpectRaisedRing(image, 0, light, shadow, name + ": bevel on the box");
  }
}

}  // namespace prism::testing_support
