/*
 * Tests what building `GameWindows` does with the level file in the fixture's directory when the
 * file is missing, empty, or ends in a short record. Handlers for the message boxes and dialogs
 * are registered with `OnNextModal` before each box opens.
 */
#include <QLineEdit>
#include <fstream>
#include <QMessageBox>
#include <QTest>

#include "game_fixture.h"
#include "shared/graphics/board.h"
#include "shared/graphics/pictures.h"

namespace prism::testing_support {
namespace {

// Holds its own `GameState`, since each test builds `GameWindows` directly instead of calling
// `Start`.
class StartupTest : public GameDirectory {
 protected:
  GameState state;
};

TEST_F(StartupTest, MissingLevelFileIsReportedAndEndsTheGame) {
  QString text, title;
  QPoint corner;
  // Registered before construction, because the error box opens inside the `GameWindows`
  // constructor.
  OnNextModal([&](QWidget* modal) {
    auto* box = dynamic_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    text = box->text();
    title = box->windowTitle();
    corner = box->pos();
    QTest::keyClick(box, Qt::Key_Return);
  });
  GameWindows windows(state, LoadPictures(), false);
  EXPECT_FALSE(windows.LevelsLoaded());
  EXPECT_EQ(title, "Fehler");
  EXPECT_EQ(text, "Kann Datei PRISM.DAT nicht finden.\n\nProgramm wird beendet.");
  // The box appears at a fixed screen position.
  EXPECT_EQ(corner, QPoint(120, 150));
}

TEST_F(StartupTest, EmptyLevelFileShowsAnEmptyBoardAndNoLevelCanBeChosen) {
  WriteLevelFile(dir / "prism.dat", {});
  GameWindows windows(state, LoadPictures(), false);
  ASSERT_TRUE(windows.LevelsLoaded());
  EXPECT_EQ(state.levelTable.count, 0);
  // With no levels the board shows only the background and the goal picture is a black 180 x 180
  // image.
  EXPECT_EQ(windows.mainform.BoardImage(), MakeHintergrund());
  QImage black(180, 180, QImage::Format_RGB32);
  black.fill(Qt::black);
  EXPECT_EQ(windows.mainform.ZielImage(), black);

  bool stayedOpen = false;
  OnNextModal([&](QWidget* modal) {
    auto& form = dynamic_cast<TLoadLevelForm&>(*modal);
    // Return with the default entry must not accept it, so the form is still visible; Escape then
    // closes it.
    QTest::keyClick(form.EditLevel(), Qt::Key_Return);  // "1" is out of range
    stayedOpen = form.isVisible();
    QTest::keyClick(form.EditLevel(), Qt::Key_Escape);
  });
  windows.mainform.Flow().NewLevelClick(false);
  EXPECT_TRUE(stayedOpen);
}

TEST_F(StartupTest, ShortLastRecordIsReportedAndTheCompleteLevelsArePlayed) {
  WriteLevelFile(dir / "prism.dat", {MakeLevel({{41, 4}, {42, 6}}, {{41, 6}, {42, 4}})});
  // Appends three bytes, fewer than a full record, after the one complete level.
  std::ofstream(dir / "prism.dat", std::ios::app | std::ios::binary) << "abc";
  QString title;
  OnNextModal([&](QWidget* modal) {
    title = modal->windowTitle();
    QTest::keyClick(modal, Qt::Key_Return);
  });
  GameWindows windows(state, LoadPictures(), false);
  EXPECT_TRUE(windows.LevelsLoaded());
  EXPECT_EQ(title, "Warnung");
  // The short trailing record is dropped after the warning and the complete level is kept.
  EXPECT_EQ(state.levelTable.count, 1);
}

}  // namespace
}  // namespace prism::testing_support
