#pragma once

#include <QLabel>

namespace prism {

// A label that acts like a link: hand cursor, reports a left click.
class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace prism
