#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace prism {

// Shows a picture at 1:1 that its owner draws into; the owner calls update()
// after drawing, and the widget repaints from the picture alone. A picture
// with a device pixel ratio other than 1 is shown pixel for pixel on a screen
// of that ratio; the widget and its presses keep the 1x coordinates.
class ImageView : public QWidget {
 public:
  ImageView(QWidget* parent, QImage image);

  QImage& image() { return image_; }
  const QImage& image() const { return image_; }
  // Replaces the picture with one for another screen ratio (the same 1x
  // size) and repaints it whole.
  void setImage(QImage image);

  // Presses reach this callback in the picture's own coordinates.
  using PressHandler = std::function<void(Qt::MouseButton, int x, int y)>;
  void setPressHandler(PressHandler handler) { pressHandler_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // A press from elsewhere than the mouse; false where nobody listens.
  bool Press(Qt::MouseButton button, int x, int y);
  // The picture's 1x point under a press at `position` (widget coordinates).
  virtual QPoint PressPoint(QPointF position) const;

 private:
  QImage image_;
  PressHandler pressHandler_;
};

}  // namespace prism
