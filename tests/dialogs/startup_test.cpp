/*
 * Checks the start-up setup: installing the German translation turns Qt's own dialog texts German
 * while the layout stays left to right, and the font substitutions map classic face names onto
 * metric-compatible families.
 */
#include "shared/dialogs/classicfonts.h"
#include "shared/dialogs/translation.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>

#include <gtest/gtest.h>

namespace prism {
namespace {

TEST(StartupTest, GermanQtTextsAreInstalled) {
  ASSERT_TRUE(InstallGermanTranslation(*qApp));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
  // Only checks that the text differs from the English source, not its exact German wording.
  EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

TEST(StartupTest, ClassicFacesFallBackToMetricCompatibleOnes) {
  InstallFontSubstitutions();
  struct Case {
    const char* asked;
    const char* expected;
  };
  for (const Case& c : {Case{"MS Sans Serif", "Liberation Sans"}, Case{"System", "Liberation Sans"},
                        Case{"Times New Roman", "Liberation Serif"}}) {
    QLabel label;
    ApplyClassicFont(&label, QString::fromLatin1(c.asked), 96, FontUnit::Pixels, true);
    EXPECT_EQ(label.font().pixelSize(), 96);
    EXPECT_TRUE(label.font().bold());
    // QFontInfo reports the family actually resolved after substitution, not the one asked for.
    EXPECT_EQ(QFontInfo(label.font()).family(), QString::fromLatin1(c.expected)) << c.asked;
  }
  // In point units the size reads back through pointSize rather than pixelSize.
  EXPECT_EQ(ClassicFont(QStringLiteral("MS Sans Serif"), 8, FontUnit::Points, false).pointSize(), 8);
}

}  // namespace
}  // namespace prism
