/*
 * Exercises TLoadLevelForm, the level-number dialog, in its Game and Editor variants. The tests
 * cover its fixed layout, the prompt built from the upper bound, the text and focus at each
 * showing, which entries OK accepts and the ways out that reject. They also cover the result read
 * through chosenLevel and ChooseLevel, Enter per focused button, and placement. The fixture builds
 * one form per test and shows it with the non-blocking open(), so most tests type and click
 * directly. The modal exec and ChooseLevel paths are driven from zero-delay timers queued before
 * the call.
 */
#include "shared/dialogs/loadlevelform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "enter_presses.h"

#include <memory>
#include <optional>
#include <ostream>

namespace prism {
namespace {

class LoadLevelFormTest : public ::testing::Test {
 protected:
  void Make(LevelDialogVariant variant) {
    form = std::make_unique<TLoadLevelForm>(variant);
    // Setting the bound here lets the layout tests inspect a form that was never shown.
    form->SetUpperBound(upperBound);
  }

  // Shows the dialog as its owner would, without blocking the test. The
  // events left by a previous showing are handled first, as a user's event
  // loop would have done before the dialog can be reopened.
  void Show() {
    QCoreApplication::processEvents();
    // Applied again at each showing, so changing upperBound between showings reaches the prompt.
    form->SetUpperBound(upperBound);
    form->open();
    // Lets the dialog finish showing and take focus before the test types.
    QCoreApplication::processEvents();
  }

  void Type(const QString& text) {
    // The field gets focus first so keys take the normal path. Typed text replaces any selection,
    // which is how the first key replaces the preselected 1.
    form->EditLevel()->setFocus();
    QTest::keyClicks(form->EditLevel(), text);
  }

  // The default bound of 25; tests change it before Show to see the prompt follow.
  int upperBound = 25;
  std::unique_ptr<TLoadLevelForm> form;
};

TEST_F(LoadLevelFormTest, VariantsDifferInCaptionAndLength) {
  Make(LevelDialogVariant::Game);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Startlevel "));
  // Game takes three characters and Editor two; the editor test shows a third typed character
  // being dropped.
  EXPECT_EQ(form->EditLevel()->maxLength(), 3);
  Make(LevelDialogVariant::Editor);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Level bearbeiten"));
  EXPECT_EQ(form->EditLevel()->maxLength(), 2);
}

TEST_F(LoadLevelFormTest, LayoutIsFixed) {
  Make(LevelDialogVariant::Game);
  EXPECT_EQ(form->minimumSize(), QSize(270, 140));
  EXPECT_EQ(form->maximumSize(), QSize(270, 140));
  EXPECT_EQ(form->LevelAnzahl()->geometry(), QRect(22, 16, 225, 13));
  EXPECT_EQ(form->EditLevel()->geometry(), QRect(110, 43, 50, 21));
  EXPECT_EQ(form->OKBtn()->geometry(), QRect(53, 100, 75, 25));
  EXPECT_EQ(form->CancelBtn()->geometry(), QRect(143, 100, 75, 25));
  EXPECT_EQ(form->OKBtn()->text(), QStringLiteral("OK"));
  EXPECT_EQ(form->CancelBtn()->text(), QStringLiteral("Abbrechen"));
  EXPECT_TRUE(form->OKBtn()->isDefault());
  EXPECT_EQ(form->palette().color(QPalette::Window), QColor(192, 192, 192));
}

TEST_F(LoadLevelFormTest, EveryShowingStartsWithOneSelectedAndTheCurrentBound) {
  Make(LevelDialogVariant::Game);
  Show();
  EXPECT_EQ(form->LevelAnzahl()->text(), QStringLiteral("Bitte Level-Nr. eingeben (1-25)"));
  // The junk is typed and then cancelled, so the next showing has to reset the field instead of
  // keeping it.
  Type(QStringLiteral("xy"));
  form->CancelBtn()->click();
  ASSERT_FALSE(form->isVisible());

  upperBound = 40;
  Show();
  EXPECT_EQ(form->EditLevel()->text(), QStringLiteral("1"));
  EXPECT_EQ(form->EditLevel()->selectedText(), QStringLiteral("1"));
  EXPECT_EQ(form->EditLevel()->selectionStart(), 0);
  EXPECT_EQ(form->focusWidget(), form->EditLevel());
  EXPECT_EQ(form->LevelAnzahl()->text(), QStringLiteral("Bitte Level-Nr. eingeben (1-40)"));
}

TEST_F(LoadLevelFormTest, FirstKeyReplacesTheOne) {
  Make(LevelDialogVariant::Game);
  Show();
  Type(QStringLiteral("7"));
  EXPECT_EQ(form->EditLevel()->text(), QStringLiteral("7"));
  form->OKBtn()->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(form->chosenLevel(), std::optional<int>(7));
}

struct EntryCase {
  const char* typed;
  std::optional<int> level;  // empty: refused

  friend std::ostream& operator<<(std::ostream& out, const EntryCase& entry) {
    return out << '"' << entry.typed << '"';
  }
};

class LoadLevelEntryTest : public LoadLevelFormTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(LoadLevelEntryTest, OkClosesOnlyForALevelInRange) {
  Make(LevelDialogVariant::Game);
  Show();
  const QString typed = QString::fromLatin1(GetParam().typed);
  // Cleared so that the entry is exactly the typed text, leading blank included.
  form->EditLevel()->clear();
  Type(typed);
  form->OKBtn()->click();
  if (GetParam().level) {
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(form->chosenLevel(), GetParam().level);
  } else {
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_EQ(form->EditLevel()->text(), typed);
    EXPECT_EQ(form->focusWidget(), form->EditLevel());
    EXPECT_FALSE(form->chosenLevel());
  }
}

// With bound 25, a sign, leading blanks and a leading zero are accepted. Entries of 0, negative
// values and values above 25 are refused even though they parse. A trailing blank, an empty field
// and a hex-style value are refused too.
INSTANTIATE_TEST_SUITE_P(
    UpperBound25, LoadLevelEntryTest,
    ::testing::Values(EntryCase{"25", 25}, EntryCase{"1", 1}, EntryCase{"07", 7}, EntryCase{"+7", 7},
                      EntryCase{" 7", 7}, EntryCase{"26", {}}, EntryCase{"0", {}}, EntryCase{"7 ", {}},
                      EntryCase{"-1", {}}, EntryCase{"-99", {}}, EntryCase{"300", {}}, EntryCase{"999", {}},
                      EntryCase{"", {}}, EntryCase{"+", {}}, EntryCase{"abc", {}}, EntryCase{"$A", {}}));

TEST_F(LoadLevelFormTest, RefusedEntryCanBeCorrected) {
  Make(LevelDialogVariant::Game);
  Show();
  Type(QStringLiteral("99"));
  // Return in the field acts as OK.
  QTest::keyClick(form->EditLevel(), Qt::Key_Return);
  ASSERT_TRUE(form->isVisible());
  form->EditLevel()->selectAll();
  Type(QStringLiteral("12"));
  QTest::keyClick(form->EditLevel(), Qt::Key_Return);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->chosenLevel(), std::optional<int>(12));
}

TEST_F(LoadLevelFormTest, EveryOtherWayOutClosesWhateverIsTyped) {
  Make(LevelDialogVariant::Game);
  // Tries the Cancel button, then Escape, then closing the window, each on a fresh showing with
  // junk typed.
  for (int way = 0; way < 3; ++way) {
    Show();
    Type(QStringLiteral("x"));
    if (way == 0) form->CancelBtn()->click();
    if (way == 1) QTest::keyClick(form->EditLevel(), Qt::Key_Escape);
    if (way == 2) form->close();
    EXPECT_FALSE(form->isVisible()) << way;
    EXPECT_EQ(form->result(), QDialog::Rejected) << way;
    EXPECT_FALSE(form->chosenLevel()) << way;
  }
}

TEST_F(LoadLevelFormTest, CancelAfterAcceptedShowingReportsNoLevel) {
  Make(LevelDialogVariant::Game);
  Show();
  // OK on the untouched preselection accepts level 1; the later cancel must clear that earlier
  // answer.
  form->OKBtn()->click();
  ASSERT_EQ(form->chosenLevel(), std::optional<int>(1));
  Show();
  form->CancelBtn()->click();
  EXPECT_FALSE(form->chosenLevel());
}

// The editor offers 11 of 12 levels while the twelfth is appended but not saved.
TEST_F(LoadLevelFormTest, EditorTakesTwoCharactersAndOffersTheBoundItIsGiven) {
  Make(LevelDialogVariant::Editor);
  upperBound = 11;
  Show();
  EXPECT_EQ(form->LevelAnzahl()->text(), QStringLiteral("Bitte Level-Nr. eingeben (1-11)"));
  // The two-character limit keeps 12 of 123, which is above the bound 11, so OK is refused.
  Type(QStringLiteral("123"));
  EXPECT_EQ(form->EditLevel()->text(), QStringLiteral("12"));
  form->OKBtn()->click();
  EXPECT_TRUE(form->isVisible());
  // -5 fits in two characters and parses, but it is refused for being below 1.
  form->EditLevel()->setText(QStringLiteral("-5"));
  form->OKBtn()->click();
  EXPECT_TRUE(form->isVisible());
  form->CancelBtn()->click();

  upperBound = 12;
  Show();
  EXPECT_EQ(form->LevelAnzahl()->text(), QStringLiteral("Bitte Level-Nr. eingeben (1-12)"));
  form->EditLevel()->setText(QStringLiteral("12"));
  form->OKBtn()->click();
  EXPECT_EQ(form->chosenLevel(), std::optional<int>(12));
}

TEST_F(LoadLevelFormTest, ChooseLevelOffersItsBoundAndGivesTheLevelOrNothing) {
  Make(LevelDialogVariant::Game);
  QString prompt;
  // The prompt is read inside ChooseLevel's modal loop. It shows 1-7 although upperBound is 25, so
  // ChooseLevel applies its own argument as the bound.
  QTimer::singleShot(0, form.get(), [&] {
    prompt = form->LevelAnzahl()->text();
    Type(QStringLiteral("7"));
    // The keypad Enter is accepted as well as Return.
    QTest::keyClick(form->EditLevel(), Qt::Key_Enter);
  });
  EXPECT_EQ(form->ChooseLevel(7), std::optional<std::uint16_t>(7));
  EXPECT_EQ(prompt, QStringLiteral("Bitte Level-Nr. eingeben (1-7)"));

  QTimer::singleShot(0, form.get(), [this] { QTest::keyClick(form->EditLevel(), Qt::Key_Escape); });
  EXPECT_FALSE(form->ChooseLevel(7));
}

TEST_F(LoadLevelFormTest, ExecReturnsAcceptedWithTheLevel) {
  Make(LevelDialogVariant::Game);
  QTimer::singleShot(0, form.get(), [this] {
    Type(QStringLiteral("3"));
    QTest::keyClick(form->EditLevel(), Qt::Key_Enter);
  });
  EXPECT_EQ(form->exec(), QDialog::Accepted);
  EXPECT_EQ(form->chosenLevel(), std::optional<int>(3));
}

TEST_F(LoadLevelFormTest, EnterPressesTheFocusedButton) {
  Make(LevelDialogVariant::Game);
  Show();
  testing_support::ExpectEnterPressesEachFocusedButton(form.get());
}

// Enter on a focused "Abbrechen" cancels; once the focus is back in the
// field, Enter is OK's again.
TEST_F(LoadLevelFormTest, EnterOnAFocusedCancelCancels) {
  Make(LevelDialogVariant::Game);
  Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  // TabFocusReason mimics a user who tabs to the button.
  form->CancelBtn()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->result(), QDialog::Rejected);
  EXPECT_EQ(form->chosenLevel(), std::nullopt);

  Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->CancelBtn()->setFocus(Qt::TabFocusReason);
  // Focus moves on to the field, so Return belongs to OK again and accepts the preselected 1.
  form->EditLevel()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(form->chosenLevel(), std::optional<int>(1));
}

TEST_F(LoadLevelFormTest, CentredFirstThenReopensWhereItWasLeft) {
  Make(LevelDialogVariant::Game);
  Show();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The first showing centres the frame, title bar included, on the primary screen's available
  // area.
  EXPECT_EQ(form->frameGeometry().center(), screen.center());
  form->move(30, 40);
  form->CancelBtn()->click();
  Show();
  // The position the user left is kept when the dialog reopens.
  EXPECT_EQ(form->pos(), QPoint(30, 40));
}

}  // namespace
}  // namespace prism
