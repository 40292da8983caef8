#pragma once

#include <QColor>
#include <QWidget>

namespace prism {

// A flat panel in the classic look: an optional raised outer bevel and an
// optional lowered inner bevel around a plain ground.
class BevelPanel : public QWidget {
 public:
  struct Style {
    QColor ground{192, 192, 192};
    int outerRaised = 1;  // width in pixels, 0 for none
    int innerLowered = 1;
  };

  BevelPanel(QWidget* parent, const Style& style);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Style style_;
};

// A line or frame of the classic bevel kind.
class Bevel : public QWidget {
 public:
  enum class Shape { Frame, TopLine };
  Bevel(QWidget* parent, Shape shape, bool raised);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Shape shape_;
  bool raised_;
};

}  // namespace prism
