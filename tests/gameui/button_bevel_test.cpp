/*
 * Checks that every push button in the main, level-choice, result and high-score windows is drawn
 * with the classic bevel over its whole box, and that default buttons are framed as well.
 */
#include <QPushButton>

#include "button_bevel.h"
#include "game_fixture.h"
#include "shared/dialogs/classicfonts.h"

namespace prism::testing_support {
namespace {

// Drawn in the look the game installs at start-up.
class ButtonBevelTest : public GameTest {
 protected:
  // Runs once before the suite, so every test draws in the installed look.
  static void SetUpTestSuite() { InstallClassicLook(); }
};

TEST_F(ButtonBevelTest, EveryButtonIsBevelledOnItsWholeBoxAndTheDefaultOneFramed) {
  Start({MakeLevel({{41, 4}, {42, 6}}, {{41, 6}, {42, 4}})});
  const TLoadLevelForm& levelForm = windows->LevelForm();
  for (QPushButton* button : {Mainform().HilfeButton(), Mainform().ShowLevel(), levelForm.CancelBtn(),
                              windows->highScoreForm.EraseButton()}) {
    // The ASSERT guards each list: a button in the wrong list stops the test instead of being
    // checked in the wrong way.
    ASSERT_FALSE(button->isDefault());
    ExpectClassicButtonBevel(button);
  }
  for (QPushButton* button : {levelForm.OKBtn(), windows->wertform.OKButton(), windows->highScoreForm.OKButton()}) {
    ASSERT_TRUE(button->isDefault());
    ExpectClassicButtonBevel(button);
  }
}

}  // namespace
}  // namespace prism::testing_support
