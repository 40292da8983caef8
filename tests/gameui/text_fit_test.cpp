#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "game_fixture.h"
#include "scoped_language.h"
#include "shared/dialogs/classicfonts.h"
#include "text_fit.h"

namespace prism::testing_support {
namespace {

LevelRecord SimpleLevel() { return MakeLevel({{41, 4}, {42, 6}}, {{41, 6}, {42, 4}}); }

// The widest entries the list can hold: ten-letter names of wide letters,
// level 99 and the highest total 99 levels can bring.
void WriteWidestScores(const std::filesystem::path& file) {
  std::vector<unsigned char> bytes(160, 0);
  for (int place = 1; place <= 10; ++place) {
    bytes[11 * (place - 1)] = 10;
    std::fill_n(bytes.begin() + 11 * (place - 1) + 1, 10, 'W');
    bytes[110 + place - 1] = 99;
    const int score = 99 * 1700;
    for (int i = 0; i < 4; ++i) bytes[120 + 4 * (place - 1) + i] = static_cast<unsigned char>(score >> (8 * i));
  }
  WriteBytes(file, bytes);
}

// Left and right edges (inclusive, in the label) of the inked runs of the
// headline's letters, runs closer than a wide gap taken as one word.
std::vector<std::pair<int, int>> InkedWords(const QImage& image, int rows) {
  std::vector<std::pair<int, int>> words;
  int lastInk = -100;
  for (int x = 0; x < image.width(); ++x) {
    bool ink = false;
    for (int y = 0; y < rows && !ink; ++y) ink = qGray(image.pixel(x, y)) < 96;
    if (!ink) continue;
    if (x - lastInk > 6) {
      words.emplace_back(x, x);
    } else {
      words.back().second = x;
    }
    lastInk = x;
  }
  return words;
}

// The texts are measured in the look the game installs at start-up, in
// each language the game speaks.
class TextFitTest : public GameTest, public ::testing::WithParamInterface<Language> {
 protected:
  static void SetUpTestSuite() { InstallClassicLook(); }
  ScopedLanguage language_{GetParam()};
};

TEST_P(TextFitTest, MainWindowTextsFitInEverySituation) {
  Start({SimpleLevel()});
  ExpectTextsFit(&Mainform());
  Mainform().ShowNextVersuchPanel(kSecondAttemptLostText, kThirdAttemptText);
  ExpectTextsFit(&Mainform());
  Mainform().ShowNextVersuchPanel(kFirstAttemptLostText, kSecondAttemptText);
  ExpectTextsFit(&Mainform());
  Mainform().ShowGameOver(kGameOverText);
  ExpectTextsFit(&Mainform());
}

TEST_P(TextFitTest, ResultWindowTextsFit) {
  Start({SimpleLevel()});
  ExpectTextsFit(&windows->wertform);
}

TEST_P(TextFitTest, HighScoreListFitsItsWidestEntries) {
  WriteWidestScores(dir / "PScore.dat");
  Start({SimpleLevel()});
  THighScoreForm& form = windows->highScoreForm;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ExpectTextsFit(&form);
  for (int place = 1; place <= 10; ++place) {
    const QLabel* name = form.NameLabel(place);
    EXPECT_LT(name->geometry().right(), form.LevelLabel(place)->x()) << place;
  }
  const QFontMetrics entryMetrics(form.NeuerEintrag()->font());
  EXPECT_LE(entryMetrics.horizontalAdvance(QString(10, QLatin1Char('W'))), form.NeuerEintrag()->width());
  form.hide();
}

// "Level" stands over the level numbers and "Punkte" over the points, both
// ending where the right-aligned numbers end; "Name" starts over the names.
TEST_P(TextFitTest, HighScoreHeadlineStandsOverItsColumns) {
  Start({SimpleLevel()});
  THighScoreForm& form = windows->highScoreForm;
  auto* headline = form.findChild<QLabel*>("Headline");
  ASSERT_NE(headline, nullptr);
  const QImage image = headline->grab().toImage();
  const std::vector<std::pair<int, int>> words =
      InkedWords(image, QFontMetrics(headline->font()).ascent());
  ASSERT_EQ(words.size(), 4u);
  const int left = headline->x();
  EXPECT_NEAR(left + words[1].first, form.NameLabel(1)->x(), 2);
  const int levelEnd = form.LevelLabel(1)->geometry().right();
  const int pointsEnd = form.ScoreLabel(1)->geometry().right();
  EXPECT_LE(left + words[2].second, levelEnd);
  EXPECT_GE(left + words[2].second, levelEnd - 3);
  EXPECT_LE(left + words[3].second, pointsEnd);
  EXPECT_GE(left + words[3].second, pointsEnd - 3);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, kBothLanguages, LanguageName);

}  // namespace
}  // namespace prism::testing_support
