#include "classicstyle.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace prism {
namespace {

// One pixel along each edge of `box`, inside it.
void DrawFrame(QPainter* painter, const QRect& box, const QColor& colour) {
  painter->fillRect(box.left(), box.top(), box.width(), 1, colour);
  painter->fillRect(box.left(), box.bottom(), box.width(), 1, colour);
  painter->fillRect(box.left(), box.top(), 1, box.height(), colour);
  painter->fillRect(box.right(), box.top(), 1, box.height(), colour);
}

}  // namespace

ClassicStyle::ClassicStyle() : QProxyStyle(QStringLiteral("Windows")) {}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  if (element == CE_PushButtonBevel && button && !(button->features & QStyleOptionButton::DefaultButton)) {
    // The room for a default frame is kept only by the button that has one.
    QStyleOptionButton wholeBox(*button);
    wholeBox.features &= ~QStyleOptionButton::AutoDefaultButton;
    QProxyStyle::drawControl(element, &wholeBox, painter, widget);
    return;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  if (element == PE_FrameDefaultButton) {
    // Qt's own frame falls a pixel short of the box's right and bottom edges.
    DrawFrame(painter, option->rect, option->palette.shadow().color());
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace prism
