/*
 * Tests the result window, high-score list, level dialog, about box and help viewer through
 * `GameTest`. Many tests write `PScore.dat` in its 160-byte layout, open a form modally, act
 * inside an `OnNextModal` handler, then read the labels and the saved bytes. The handler must be
 * registered before the call that opens the form, because that call returns only when the form
 * closes. Several fields of `state` are set by hand before `ShowModal` to put the list into
 * name-entry mode.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <fstream>

#include "enter_presses.h"
#include "game_fixture.h"
#include "scoped_language.h"
#include "shared/dialogs/helpviewer.h"
#include "shared/graphics/pictures.h"

namespace prism::testing_support {
namespace {

LevelRecord SimpleLevel() { return MakeLevel({{41, 4}, {42, 6}}, {{41, 6}, {42, 4}}); }

// Reads the whole file as raw bytes.
std::vector<unsigned char> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Ten places, scores 1000, 900, ... 100, named "P1" to "P10".
void WriteScores(const std::filesystem::path& file) {
  std::vector<unsigned char> bytes(160, 0);
  for (int place = 1; place <= 10; ++place) {
    const std::string name = "P" + std::to_string(place);
    bytes[11 * (place - 1)] = static_cast<unsigned char>(name.size());
    std::copy(name.begin(), name.end(), bytes.begin() + 11 * (place - 1) + 1);
    bytes[110 + place - 1] = static_cast<unsigned char>(place);
    // Place 1 gets 1000 and place 10 gets 100.
    const int score = 1100 - 100 * place;
    for (int i = 0; i < 4; ++i) bytes[120 + 4 * (place - 1) + i] = static_cast<unsigned char>(score >> (8 * i));
  }
  WriteBytes(file, bytes);
}

// Types any text, also characters beyond ASCII, as key presses.
void TypeText(QWidget* widget, const QString& text) {
  for (const QChar character : text) {
    // Each character goes in as event text with `Key_unknown`, so characters such as ö reach the
    // edit without needing a key code of their own.
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
  }
}

class WindowsTest : public GameTest {};

TEST_F(WindowsTest, HighScoreEntryEditsTheRowOfItsPlaceAndEnterSavesIt) {
  WriteScores(dir / "PScore.dat");
  Start({SimpleLevel()});
  // With ten full places, the threshold is the lowest score, 100.
  EXPECT_EQ(state.entryThreshold, 100);

  // 850 falls between place 2 (900) and place 3 (800), so it takes place 3.
  state.entryThreshold = 850;  // goes between 900 and 800: place 3
  state.enteringScore = true;
  state.currentLevel = 7;
  state.anchorLeft = Mainform().frameGeometry().left();  // as the game does before opening it
  state.anchorTop = Mainform().frameGeometry().top();
  THighScoreForm& form = windows->highScoreForm;
  int fieldTop = -1;
  QString placeThreeScore;
  OnNextModal([&](QWidget* modal) {
    ASSERT_EQ(modal, &form);
    fieldTop = form.NeuerEintrag()->y();
    placeThreeScore = form.ScoreLabel(3)->text();
    EXPECT_TRUE(form.NeuerEintrag()->isVisible());
    EXPECT_TRUE(form.NeuerEintrag()->hasFocus());
    // Fifteen characters typed; only ten fit the name slot.
    TypeText(form.NeuerEintrag(), "Jörg Sommerfeld");  // cut to ten characters
    QTest::keyClick(form.NeuerEintrag(), Qt::Key_Return);
  });
  form.ShowModal();
  // The entry field sits at the top of place 3's row.
  EXPECT_EQ(fieldTop, 64);
  EXPECT_EQ(placeThreeScore, "850");
  EXPECT_EQ(form.NameLabel(3)->text(), "Jörg Somme");
  // The old place 3 moves down to place 4.
  EXPECT_EQ(form.NameLabel(4)->text(), "P3");
  EXPECT_EQ(form.pos() - Mainform().frameGeometry().topLeft(), QPoint(110, 110));
  // P10's 100 drops off the list, so the new tenth place is P9 with 200.
  EXPECT_EQ(state.entryThreshold, 200);  // the new tenth place

  const std::vector<unsigned char> file = ReadAll(dir / "PScore.dat");
  ASSERT_EQ(file.size(), 160u);
  // Place 3's slot: length byte 10, then the characters in one byte each, with ö stored as 0xF6.
  const std::vector<unsigned char> name(file.begin() + 22, file.begin() + 33);
  EXPECT_EQ(name, (std::vector<unsigned char>{10, 'J', 0xF6, 'r', 'g', ' ', 'S', 'o', 'm', 'm', 'e'}));
  // Place 3's level byte holds `currentLevel` (7).
  EXPECT_EQ(file[112], 7);
  // Only the two low score bytes are combined, which is enough for 850.
  EXPECT_EQ(file[128] | file[129] << 8, 850);
}

// The list on disk is the same bytes whichever language the player's game speaks.
TEST_F(WindowsTest, HighScoreFileIsTheSameWhicheverLanguageWroteIt) {
  std::vector<std::vector<unsigned char>> written;
  for (const Language language : {Language::German, Language::English}) {
    ScopedLanguage scoped(language);
    // Windows and state are rebuilt for each language, so each entry starts from the same fresh
    // list.
    windows.reset();
    state = GameState{};
    WriteScores(dir / "PScore.dat");
    Start({SimpleLevel()});
    state.entryThreshold = 850;
    state.enteringScore = true;
    state.currentLevel = 7;
    THighScoreForm& form = windows->highScoreForm;
    OnNextModal([&](QWidget*) {
      TypeText(form.NeuerEintrag(), "Jörg Sommerfeld");
      QTest::keyClick(form.NeuerEintrag(), Qt::Key_Return);
    });
    form.ShowModal();
    written.push_back(ReadAll(dir / "PScore.dat"));
  }
  ASSERT_EQ(written[0].size(), 160u);
  // Both languages must write identical bytes.
  EXPECT_EQ(written[1], written[0]);
}

// What a window manager does when the player minimises the window and brings it back.
void MinimiseAndRestore(QWidget* window) {
  // Setting and then clearing the minimised flag mimics a restore without a real window manager.
  window->setWindowState(window->windowState() | Qt::WindowMinimized);
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}

// The result window adds a bonus when it opens; restoring it must not add the bonus again.
TEST_F(WindowsTest, RestoringTheResultWindowAddsNoSecondBonus) {
  Start({SimpleLevel()});
  state.points = 1185;
  state.attempt = 1;
  std::int32_t pointsAfterRestore = 0;
  bool stillOpen = false;
  OnNextModal([&](QWidget* modal) {
    MinimiseAndRestore(modal);
    pointsAfterRestore = state.points;
    stillOpen = modal->isVisible();
    QTest::mouseClick(windows->wertform.OKButton(), Qt::LeftButton);
  });
  Mainform().ShowResultWindow();
  EXPECT_TRUE(stillOpen);
  // 1185 plus a single bonus of 500 gives 1685, both right after the restore and after OK.
  EXPECT_EQ(pointsAfterRestore, 1685);
  EXPECT_EQ(state.points, 1685);
}

TEST_F(WindowsTest, RestoringDuringAHighScoreEntryKeepsOneEntryAndTheTypedName) {
  WriteScores(dir / "PScore.dat");
  Start({SimpleLevel()});
  state.entryThreshold = 850;
  state.enteringScore = true;
  state.currentLevel = 7;
  THighScoreForm& form = windows->highScoreForm;
  QString typedAfterRestore;
  // Restoring in the middle of typing must keep the typed text and lead to only one new entry.
  OnNextModal([&](QWidget*) {
    QTest::keyClicks(form.NeuerEintrag(), "Anna");
    MinimiseAndRestore(&form);
    typedAfterRestore = form.NeuerEintrag()->text();
    QTest::keyClick(form.NeuerEintrag(), Qt::Key_Return);
  });
  form.ShowModal();
  EXPECT_EQ(typedAfterRestore, "Anna");
  EXPECT_EQ(form.NameLabel(3)->text(), "Anna");
  EXPECT_EQ(form.NameLabel(4)->text(), "P3");
  EXPECT_EQ(form.NameLabel(10)->text(), "P9");

  const std::vector<unsigned char> file = ReadAll(dir / "PScore.dat");
  ASSERT_EQ(file.size(), 160u);
  // Byte 22 is place 3's length byte, 33 is place 4's, 99 is place 10's, and 156 to 157 hold the
  // low bytes of place 10's score.
  EXPECT_EQ(file[22], 4);                         // place 3: "Anna"
  EXPECT_EQ(file[33], 2);                         // place 4: "P3", not a nameless copy
  EXPECT_EQ(file[99], 2);                         // place 10: "P9" still on the list
  EXPECT_EQ(file[156] | file[157] << 8, 200);     // place 10's score
}

// A name keeps every character typed that its 11-byte slot can hold: spaces
// anywhere, up to ten characters.
TEST_F(WindowsTest, AHighScoreNameKeepsItsSpaces) {
  struct Case { const char* typed; const char* stored; };
  // Cases: a middle space, cutting after ten characters, leading and trailing spaces, and ten
  // spaces whose eleventh character is cut off.
  const Case cases[] = {{"Ann Lee", "Ann Lee"}, {"Keyboard Ann", "Keyboard A"}, {" A  B ", " A  B "},
                        {"          x", "          "}};
  Start({SimpleLevel()});
  THighScoreForm& form = windows->highScoreForm;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    WriteScores(dir / "PScore.dat");
    // Reloads the freshly written list, so every case starts from the same ten entries.
    form.Rules().LoadListe();
    // Above the top score of 1000, so the entry takes place 1.
    state.entryThreshold = 1050;
    state.enteringScore = true;
    OnNextModal([&](QWidget*) {
      QTest::keyClicks(form.NeuerEintrag(), c.typed);
      QTest::keyClick(form.NeuerEintrag(), Qt::Key_Return);
    });
    form.ShowModal();
    // Cleared so that later showings of the form open without an entry field.
    state.enteringScore = false;
    EXPECT_EQ(form.NameLabel(1)->text(), c.stored);
    const std::vector<unsigned char> file = ReadAll(dir / "PScore.dat");
    ASSERT_EQ(file.size(), 160u);
    // Place 1's length byte, file[0], bounds the name that is compared.
    const std::string name(file.begin() + 1, file.begin() + 1 + file[0]);
    EXPECT_EQ(name, c.stored);
  }
}

// Esc closes the list when it only shows, as OK does; during a name entry it
// leaves the window open, so the new score cannot be lost by it.
TEST_F(WindowsTest, EscapeClosesTheHighScoreListOnlyWhenItShows) {
  WriteScores(dir / "PScore.dat");
  Start({SimpleLevel()});
  THighScoreForm& form = windows->highScoreForm;
  bool closedByEscape = false;
  OnNextModal([&](QWidget* modal) {
    QTest::keyClick(modal, Qt::Key_Escape);
    closedByEscape = !modal->isVisible();
    // If Escape did not close the list, OK closes it so the modal call can return.
    if (modal->isVisible()) form.OKButton()->click();
  });
  Mainform().Flow().HighscoreClick();
  EXPECT_TRUE(closedByEscape);

  state.entryThreshold = 1050;
  state.enteringScore = true;
  bool openAfterEscape = false;
  OnNextModal([&](QWidget* modal) {
    QTest::keyClicks(form.NeuerEintrag(), "Ann");
    QTest::keyClick(form.NeuerEintrag(), Qt::Key_Escape);
    openAfterEscape = modal->isVisible();
    // Return after the refused Escape saves "Ann" into place 1.
    QTest::keyClick(form.NeuerEintrag(), Qt::Key_Return);
  });
  form.ShowModal();
  EXPECT_TRUE(openAfterEscape);
  EXPECT_EQ(form.NameLabel(1)->text(), "Ann");
}

// The name field is made when the list first shows; Tab still goes from it to
// "Löschen" and "OK" and back, and it types in the list's font.
TEST_F(WindowsTest, HighScoreNameFieldKeepsItsPlaceInTheTabOrder) {
  WriteScores(dir / "PScore.dat");
  Start({SimpleLevel()});
  state.entryThreshold = 850;
  state.enteringScore = true;
  THighScoreForm& form = windows->highScoreForm;
  std::vector<QWidget*> focusSteps;
  OnNextModal([&](QWidget*) {
    focusSteps.push_back(QApplication::focusWidget());
    // Three Tabs must pass through Erase and OK and come back to the name field.
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      focusSteps.push_back(QApplication::focusWidget());
    }
    QTest::keyClick(form.NeuerEintrag(), Qt::Key_Return);
  });
  form.ShowModal();
  EXPECT_EQ(focusSteps, (std::vector<QWidget*>{form.NeuerEintrag(), form.EraseButton(), form.OKButton(),
                                               form.NeuerEintrag()}));
  EXPECT_EQ(form.NeuerEintrag()->font(), form.NameLabel(1)->font());
}

TEST_F(WindowsTest, EnterPressesTheFocusedButtonOfEachWindow) {
  Start({SimpleLevel()});
  ExpectEnterPressesEachFocusedButton(&Mainform());
  // With name entry off, the high-score form shows as a plain list.
  state.enteringScore = false;
  for (QWidget* window : std::initializer_list<QWidget*>{&windows->wertform, &windows->highScoreForm}) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ExpectEnterPressesEachFocusedButton(window);
    window->hide();
  }
}

// Enter on a focused "Löschen" erases the list and leaves it open.
TEST_F(WindowsTest, EnterOnAFocusedEraseButtonErasesAndKeepsTheList) {
  WriteScores(dir / "PScore.dat");
  Start({SimpleLevel()});
  bool open = false;
  QString firstName = "unset";
  OnNextModal([&](QWidget* modal) {
    auto& form = dynamic_cast<THighScoreForm&>(*modal);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Focus is given with a Tab reason so Erase is the focused button that Return acts on.
    form.EraseButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    open = form.isVisible();
    firstName = form.NameLabel(1)->text();
    QTest::mouseClick(form.OKButton(), Qt::LeftButton);
  });
  // `ShowLevel` opens the high-score list as a modal.
  QTest::mouseClick(Mainform().ShowLevel(), Qt::LeftButton);
  EXPECT_TRUE(open);
  // After the erase, place 1 has an empty name.
  EXPECT_EQ(firstName, "");
}

TEST_F(WindowsTest, ListShownFromItsButtonHasNoEntryField) {
  WriteScores(dir / "PScore.dat");
  Start({SimpleLevel()});
  bool fieldShown = true;
  OnNextModal([&](QWidget* modal) {
    auto& form = dynamic_cast<THighScoreForm&>(*modal);
    fieldShown = form.NeuerEintrag()->isVisible();
    EXPECT_EQ(form.NameLabel(1)->text(), "P1");
    // Place 10 shows level 10 and score 100, as `WriteScores` wrote them.
    EXPECT_EQ(form.LevelLabel(10)->text(), "10");
    EXPECT_EQ(form.ScoreLabel(10)->text(), "100");
    QTest::mouseClick(form.OKButton(), Qt::LeftButton);
  });
  QTest::mouseClick(Mainform().ShowLevel(), Qt::LeftButton);
  EXPECT_FALSE(fieldShown);
}

// Centred on the real frame once there is one (the offscreen platform draws
// a thin one), on the designed 705 x 505 where there is none.
TEST_F(WindowsTest, AboutBoxIsCentredOnTheRealFrameOrTheDesignedWindow) {
  Start({SimpleLevel()});
  const SeenWindow about = ClickAndConfirmModal(Mainform().InfoButton());
  EXPECT_EQ(about.caption, "Prismatika - Info über ...");
  const QSize frame = Mainform().frameGeometry().size();
  // The frame must differ from the designed size so the test can tell the two ways of centring
  // apart.
  ASSERT_NE(frame, QSize(705, 505));
  // The 285 x 290 box is centred in the real frame.
  EXPECT_EQ(about.corner - Mainform().frameGeometry().topLeft(),
            QPoint((frame.width() - 285) / 2, (frame.height() - 290) / 2));

  GameState unshownState;
  GameWindows unshown(unshownState, LoadPictures(), false);
  // A window that was never shown centres on the designed size: ((705 - 285) / 2, (505 - 290) / 2)
  // is (210, 107), with integer division dropping the half.
  EXPECT_EQ(unshown.mainform.InfoBoxPosition() - unshown.mainform.frameGeometry().topLeft(), QPoint(210, 107));
}

TEST_F(WindowsTest, NewGameStartsAtTheChosenLevelAndCancelChangesNothing) {
  Start({SimpleLevel(), SimpleLevel(), SimpleLevel()});
  // Click on cell 46; the press starts the clock, which the Cancel check below relies on.
  Click(45 + 1);  // any press starts the clock
  OnNextModal([](QWidget* modal) {
    auto& form = dynamic_cast<TLoadLevelForm&>(*modal);
    EXPECT_EQ(form.windowTitle(), "Startlevel ");
    EXPECT_EQ(form.LevelAnzahl()->text(), "Bitte Level-Nr. eingeben (1-3)");
    // 300 is outside 1 to 3, so Return leaves the dialog open, and Cancel leaves level and clock
    // unchanged.
    QTest::keyClicks(form.EditLevel(), "300");
    QTest::keyClick(form.EditLevel(), Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    QTest::mouseClick(form.CancelBtn(), Qt::LeftButton);
  });
  QTest::mouseClick(Mainform().NewLevel(), Qt::LeftButton);
  EXPECT_EQ(state.currentLevel, 1);
  EXPECT_TRUE(Mainform().Uhr().isActive());

  OnNextModal([](QWidget* modal) {
    auto& form = dynamic_cast<TLoadLevelForm&>(*modal);
    QTest::keyClicks(form.EditLevel(), "3");
    QTest::keyClick(form.EditLevel(), Qt::Key_Return);
  });
  QTest::mouseClick(Mainform().NewLevel(), Qt::LeftButton);
  // A valid level starts a new game at attempt 1 with the clock stopped.
  EXPECT_EQ(state.currentLevel, 3);
  EXPECT_EQ(state.attempt, 1);
  EXPECT_FALSE(Mainform().Uhr().isActive());
}

TEST_F(WindowsTest, HelpShowsTheHelpFileOfTheCurrentDirectory) {
  Start({SimpleLevel()});
  // The help file is written after `Start`, into the fixture's current directory.
  std::ofstream(dir / "prism.hlp") << "Spielregeln\nKlicke auf einen Stein.";
  QTest::mouseClick(Mainform().HilfeButton(), Qt::LeftButton);
  // `ShowHelp` is called with the file name and caption to get the viewer, which must be visible
  // and show the file's text.
  HelpViewer* viewer = ShowHelp(&Mainform(), "prism.hlp", "Prismatika - Hilfe");
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_TRUE(viewer->Browser()->toPlainText().startsWith("Spielregeln"));
  viewer->close();
}

}  // namespace
}  // namespace prism::testing_support
