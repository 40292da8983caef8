#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <xcb/xcb.h>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

#include "editor/ui/startup.h"
#include "game/ui/startup.h"
#include "level_fixtures.h"
#include "openbox_x.h"
#include "shared/dialogs/messagebox.h"
#include "shared/graphics/pictures.h"
#include "shared/widgets/boardview.h"
#include "temp_dir.h"

void PrintTo(const QPoint& point, std::ostream* out) { *out << '(' << point.x() << ", " << point.y() << ')'; }

namespace prism::testing_support {
namespace {

// Each box is shown this often: a box placed before the window manager has
// told its frame stood wrong only now and then.
constexpr int kShowings = 100;
// How long a box may take to reach its place once it is on the screen.
constexpr int kSettleMs = 3000;

void WriteLevels(std::size_t count) {
  WriteLevelFile("prism.dat", std::vector<LevelRecord>(count, OneMoveLevel()));
}

QPoint CellCentre(CellIndex cell) { return {45 + 40 * ColumnOf(cell) + 20, 45 + 40 * RowOf(cell) + 20}; }

QSize FrameSize(const QWidget* window) { return window->frameGeometry().size(); }

QPoint CentredOnScreen(QSize outer) {
  return {(kOpenboxScreen.width() - outer.width()) / 2, (kOpenboxScreen.height() - outer.height()) / 2};
}

struct Showing {
  QPoint corner{-1, -1};
  QPoint designed{-2, -2};
  QRect toolkitFrame;  // where the toolkit believes the frame stands
};

// Where the frame of the message box that `open` shows stands once it has
// reached its designed place, or after kSettleMs when it never does; the box
// is then closed as its Esc key would, so that `open` returns.
Showing FrameOfBoxShownBy(const std::function<void()>& open, const std::function<QPoint(QSize frame)>& designed) {
  Showing showing;
  QElapsedTimer exposed;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || !box->windowHandle()->isExposed()) return;
    if (!exposed.isValid()) exposed.start();
    showing = {FrameCorner(box), designed(FrameSize(box)), box->frameGeometry()};
    if (showing.corner != showing.designed && exposed.elapsed() < kSettleMs) return;
    poll.stop();
    if (box->escapeButton()) {
      box->escapeButton()->click();
    } else {
      box->done(QDialog::Rejected);
    }
  });
  poll.start();
  open();
  return showing;
}

class OpenboxPlacementTest : public testing::Test {
 public:
  void SetUp() override {
    if (!OpenboxUnavailable().empty()) GTEST_SKIP() << OpenboxUnavailable();
  }

  // Shows a box `kShowings` times; every frame must stand at its place.
  void ExpectEveryShowingInPlace(const std::function<void()>& open, const std::function<QPoint(QSize)>& designed) {
    int misplaced = 0;
    for (int n = 0; n < kShowings; ++n) {
      const Showing showing = FrameOfBoxShownBy(open, designed);
      if (showing.corner != showing.designed) {
        ++misplaced;
        ADD_FAILURE() << "showing " << n + 1 << ": frame at " << testing::PrintToString(showing.corner)
                      << " instead of " << testing::PrintToString(showing.designed) << " (the toolkit's frame: "
                      << testing::PrintToString(showing.toolkitFrame.topLeft()) << ")";
      }
      if (misplaced > 3) return;
    }
  }

  game::TMainform& StartGame() {
    WriteLevels(2);
    game_ = std::make_unique<GameWindows>(gameState_, LoadPictures(PictureSet::Game), false);
    Show(game_->mainform);
    return game_->mainform;
  }

  editor::TMainform& StartEditor() {
    WriteLevels(2);
    editor_ = std::make_unique<editor::EditorWindows>(editorState_, LoadPictures(PictureSet::Editor), false);
    Show(editor_->mainform);
    return editor_->mainform;
  }

 private:
  static void Show(QWidget& window) {
    window.show();
    // A loaded machine may keep the window manager from mapping the window
    // for many seconds; the default 5 s have been seen to run out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    // Until the main window is framed and settled, its corner is not yet
    // where it stays.
    QTRY_VERIFY_WITH_TIMEOUT(window.frameGeometry() != window.geometry(), 5000);
    QTest::qWait(1500);
  }

  TempWorkingDirectory directory_;
  GameState gameState_;
  EditorState editorState_;
  std::unique_ptr<GameWindows> game_;
  std::unique_ptr<editor::EditorWindows> editor_;
};

TEST_F(OpenboxPlacementTest, GameMissingLevelFileBox) {
  ExpectEveryShowingInPlace(
      [] {
        LevelTable levels;
        LoadFile(levels);
      },
      [](QSize) { return QPoint(120, 150); });
}

TEST_F(OpenboxPlacementTest, GameTooManyLevelsWarning) {
  WriteLevels(100);
  ExpectEveryShowingInPlace(
      [] {
        LevelTable levels;
        LoadFile(levels);
      },
      CentredOnScreen);
}

TEST_F(OpenboxPlacementTest, GameBoxesOverTheMainWindow) {
  game::TMainform& game = StartGame();
  ExpectEveryShowingInPlace([&] { ShowMessageBox(&game, MessageKind::Information, QStringLiteral("Info"), std::nullopt); },
                            CentredOnScreen);
}

TEST_F(OpenboxPlacementTest, EditorSaveQuestion) {
  editor::TMainform& editor = StartEditor();
  QTest::mousePress(editor.Spielfeld(), Qt::LeftButton, Qt::NoModifier, CellCentre(40));  // changes the level
  const QPoint main = FrameCorner(&editor);
  ExpectEveryShowingInPlace([&] { QTest::mouseClick(editor.Control(EditorControl::ShowLevel), Qt::LeftButton); },
                            [&](QSize) { return main + QPoint(110, 190); });
}

TEST_F(OpenboxPlacementTest, EditorBoxesAtTheirCorners) {
  editor::TMainform& editor = StartEditor();
  const QPoint main = FrameCorner(&editor);
  const ScreenPoint corner{main.x() + 110, main.y() + 190};
  int kind = 0;
  ExpectEveryShowingInPlace(
      [&] {
        switch (kind++ % 3) {
          case 0: editor.ShowError("Fehler", corner); break;
          case 1: editor.ShowWarning("Warnung", corner); break;
          default: editor.ShowInformation("Information", corner); break;
        }
      },
      [&](QSize) { return main + QPoint(110, 190); });
}

}  // namespace
}  // namespace prism::testing_support
