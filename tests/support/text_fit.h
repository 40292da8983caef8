#pragma once

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace prism::testing_support {

inline std::string Described(const QWidget* widget, const QString& text) {
  return (widget->objectName() + QStringLiteral(" \"") + text + QStringLiteral("\"")).toStdString();
}

// The label's text, set in the label's own font as the label sets it, needs
// no more than the label's box: nothing cut at the right, no descender cut
// at the bottom, no wrapped line lost.
inline void ExpectLabelTextFits(const QLabel* label) {
  const QFontMetrics metrics(label->font());
  const QRect box = label->contentsRect();
  // Laid out from the top-left corner, so that no centring rounds the
  // measure up by a pixel the label does not need.
  int flags = Qt::AlignLeft | Qt::AlignTop;
  if (label->wordWrap()) flags |= Qt::TextWordWrap;
  const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 10000), flags, label->text());
  EXPECT_LE(needed.width(), box.width()) << Described(label, label->text());
  EXPECT_LE(needed.height(), box.height()) << Described(label, label->text());
}

// The caption, with its glyph where it has one, fits inside the button's bevel.
inline void ExpectButtonCaptionFits(const QPushButton* button) {
  const QFontMetrics metrics(button->font());
  QString caption = button->text();
  caption.remove(QLatin1Char('&'));
  QStyleOptionButton option;
  option.initFrom(button);
  const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button) +
                    button->style()->pixelMetric(QStyle::PM_ButtonDefaultIndicator, &option, button);
  int width = metrics.horizontalAdvance(caption);
  if (!button->icon().isNull()) width += button->iconSize().width() + 4;
  EXPECT_LE(width, button->width() - 2 * frame) << Described(button, caption);
  EXPECT_LE(metrics.height(), button->height() - 2 * frame) << Described(button, caption);
}

// Every label with text and every push button that belongs to `window`.
inline void ExpectTextsFit(const QWidget* window) {
  int checked = 0;
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (label->window() != window || label->text().isEmpty()) continue;
    ExpectLabelTextFits(label);
    ++checked;
  }
  for (const QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->window() != window) continue;
    ExpectButtonCaptionFits(button);
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace prism::testing_support
