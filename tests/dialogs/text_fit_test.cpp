/*
 * Opens the level-number dialog in both variants and the about box for both programs, in each
 * language, and uses ExpectTextsFit to check that every text fits its widget. The about box also
 * has to keep each caption's text ending at least two pixels before its address label, and each
 * address inside its parent's contents. The classic look is installed once for the suite, and each
 * test object builds a ScopedLanguage from its parameter before the test body runs.
 */
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "shared/dialogs/classicfonts.h"
#include "shared/dialogs/infobox.h"
#include "shared/dialogs/loadlevelform.h"
#include "scoped_language.h"
#include "text_fit.h"

namespace prism {
namespace {

using testing_support::ExpectTextsFit;
using testing_support::ScopedLanguage;

// The texts are measured in the look both programs install at start-up, in
// each language they speak.
class TextFitTest : public ::testing::TestWithParam<Language> {
 protected:
  // Runs once before any test of the suite, so every measurement uses the same fonts.
  static void SetUpTestSuite() { InstallClassicLook(); }
  ScopedLanguage language_{GetParam()};
};

TEST_P(TextFitTest, LevelDialogPromptFitsWithItsDescenders) {
  for (const LevelDialogVariant variant : {LevelDialogVariant::Game, LevelDialogVariant::Editor}) {
    TLoadLevelForm form(variant);
    // The bound shows up in the prompt: 99 gives "(1-99)".
    form.SetUpperBound(99);
    form.open();
    // Waits until the window is exposed so the layout and fonts are settled before anything is
    // measured.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.LevelAnzahl()->text(), GetParam() == Language::German ? QStringLiteral("Bitte Level-Nr. eingeben (1-99)")
                                                                          : QStringLiteral("Enter the level number (1-99)"));
    ExpectTextsFit(&form);
    // Closes the dialog before the next variant builds its own.
    form.reject();
  }
}

TEST_P(TextFitTest, AboutBoxTextsFitAndCaptionsStopShortOfTheirLinks) {
  for (const char* program : {"Prismatika", "Prismatika Editor"}) {
    TInfoBox box(DeployedContact());
    box.SetProgram(QString::fromLatin1(program), QStringLiteral("1.0.2.0"));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    ExpectTextsFit(&box);
    for (const auto& [caption, link] : {std::pair{"EMail", "EMailAdresse"}, std::pair{"Hompage", "Homepageadresse"}}) {
      const auto* label = box.findChild<QLabel*>(QString::fromLatin1(caption));
      const auto* address = box.findChild<QLabel*>(QString::fromLatin1(link));
      ASSERT_TRUE(label && address) << caption;
      // The caption's visible end is its left edge plus the advance width of its text in its own
      // font, not the label's full width.
      const int captionEnd = label->x() + QFontMetrics(label->font()).horizontalAdvance(label->text());
      // Requires a gap of at least two pixels between the caption's text and the address label.
      EXPECT_LE(captionEnd + 2, address->x()) << caption;
      EXPECT_LE(address->geometry().right(), address->parentWidget()->contentsRect().right()) << link;
    }
  }
}

// Runs every test once per language, with the language name as the test suffix.
INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, testing_support::kBothLanguages, testing_support::LanguageName);

}  // namespace
}  // namespace prism
