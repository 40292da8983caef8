#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace prism {

// Shows a picture at 1:1 that its owner draws into; the owner calls update()
// after drawing, and the widget repaints from the picture alone.
class ImageView : public QWidget {
 public:
  ImageView(QWidget* parent, QImage image);

  QImage& image() { return image_; }
  const QImage& image() const { return image_; }

  // Presses reach this callback in the picture's own coordinates.
  using PressHandler = std::function<void(Qt::MouseButton, int x, int y)>;
  void setPressHandler(PressHandler handler) { pressHandler_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // A press from elsewhere than the mouse; false where nobody listens.
  bool Press(Qt::MouseButton button, int x, int y);

 private:
  QImage image_;
  PressHandler pressHandler_;
};

}  // namespace prism
