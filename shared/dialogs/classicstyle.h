#pragma once

#include <QProxyStyle>

namespace prism {

// Qt's built-in "Windows" style with push buttons drawn as the classic look
// draws them. Every button presses on Enter while it has the focus (it is
// auto-default), and Qt therefore keeps a pixel round every such button free
// for the default button's frame, drawing its bevel a pixel inside the
// designed box. Here a button that is not the default one wears its bevel on
// the whole box, and the default one a black frame of one pixel round the
// whole box with the bevel just inside it.
class ClassicStyle final : public QProxyStyle {
 public:
  ClassicStyle();

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace prism
