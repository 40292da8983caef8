#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

#include "bare_x.h"
#include "editor/ui/startup.h"
#include "game/ui/startup.h"
#include "level_fixtures.h"
#include "shared/graphics/pictures.h"
#include "shared/widgets/boardview.h"
#include "temp_dir.h"

// Found by the test framework next to QPoint, so a failure reads "(392, 228)".
void PrintTo(const QPoint& point, std::ostream* out) { *out << '(' << point.x() << ", " << point.y() << ')'; }

namespace prism::testing_support {
namespace {

// The main windows' outer sizes as designed; without a window manager they
// are centred by these.
constexpr QSize kGameOuter(705, 505);
constexpr QSize kEditorOuter(700, 505);

QPoint CentredOnScreen(QSize outer) {
  return {(kBareScreen.width() - outer.width()) / 2, (kBareScreen.height() - outer.height()) / 2};
}

void WriteLevels(std::size_t count) {
  WriteLevelFile("prism.dat", std::vector<LevelRecord>(count, OneMoveLevel()));
}

QPoint CellCentre(CellIndex cell) { return {45 + 40 * ColumnOf(cell) + 20, 45 + 40 * RowOf(cell) + 20}; }

struct ShownWindow {
  QString caption;
  QPoint corner{-1, -1};
  QSize size;
};

// Where the modal window that `open` shows stands on the server as soon as
// it is on the screen; it is then closed as its close box would, so that
// `open` returns.
ShownWindow FirstModalShownBy(const std::function<void()>& open) {
  ShownWindow shown;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!modal || !modal->isVisible() || !modal->windowHandle()->isExposed()) return;
    poll.stop();
    shown = {modal->windowTitle(), ServerCorner(modal), modal->size()};
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box && box->escapeButton()) {
      box->escapeButton()->click();
    } else {
      modal->done(QDialog::Rejected);
    }
  });
  poll.start();
  open();
  return shown;
}

enum class Program { Game, Editor };

class BareXPlacementTest : public testing::Test {
 public:
  void SetUp() override {
    if (!BareXUnavailable().empty()) GTEST_SKIP() << BareXUnavailable();
  }

  // Makes the program's windows on the current folder's level file, which
  // may open a message box before the main window shows.
  void Make(Program program) {
    if (program == Program::Game) {
      game_ = std::make_unique<GameWindows>(gameState_, LoadPictures(PictureSet::Game), false);
      main_ = game_->LevelsLoaded() ? &game_->mainform : nullptr;
    } else {
      editor_ = std::make_unique<editor::EditorWindows>(editorState_, LoadPictures(PictureSet::Editor), false);
      main_ = &editor_->mainform;
    }
  }

  void Start(Program program) {
    Make(program);
    ASSERT_NE(main_, nullptr);
    main_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_));
  }

  QPoint MainCorner() const { return ServerCorner(main_); }
  game::TMainform& Game() { return game_->mainform; }
  editor::TMainform& Editor() { return editor_->mainform; }

  void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  void Press(CellIndex cell) {
    BoardView* board = game_ ? Game().Spielfeld() : Editor().Spielfeld();
    QTest::mousePress(board, Qt::LeftButton, Qt::NoModifier, CellCentre(cell));
  }

 private:
  TempWorkingDirectory directory_;
  GameState gameState_;
  EditorState editorState_;
  std::unique_ptr<GameWindows> game_;
  std::unique_ptr<editor::EditorWindows> editor_;
  QWidget* main_ = nullptr;
};

TEST_F(BareXPlacementTest, MainWindowsAreCentredByTheirDesignedSize) {
  WriteLevels(2);
  Start(Program::Game);
  EXPECT_EQ(MainCorner(), CentredOnScreen(kGameOuter));
  Start(Program::Editor);
  EXPECT_EQ(MainCorner(), CentredOnScreen(kEditorOuter));
}

struct PlacedWindow {
  const char* name;
  Program program;
  std::size_t levels;  // in the level file; none: no file
  const char* caption;
  // What opens the window from the shown main window; none for a window
  // that opens while the program starts, before its main window.
  std::function<void(BareXPlacementTest&)> open;
  // Where the window belongs, given the main window's corner and the size
  // the window is shown at.
  std::function<QPoint(QPoint main, QSize shown)> designed;
};

void PrintTo(const PlacedWindow& window, std::ostream* out) { *out << window.name; }

auto FromMain(QPoint offset) {
  return [offset](QPoint main, QSize) { return main + offset; };
}

auto AtScreen(QPoint corner) {
  return [corner](QPoint, QSize) { return corner; };
}

auto CentredByItsSize() {
  return [](QPoint, QSize shown) { return CentredOnScreen(shown); };
}

const PlacedWindow kPlacedWindows[] = {
    {"ResultWindow", Program::Game, 2, "Wertung", [](auto& test) { test.Press(41); }, FromMain({135, 145})},
    {"HighScoreList", Program::Game, 2, "Bestenliste", [](auto& test) { test.Click(test.Game().ShowLevel()); },
     FromMain({110, 110})},
    {"GameLevelDialog", Program::Game, 2, "Startlevel ", [](auto& test) { test.Click(test.Game().NewLevel()); },
     AtScreen(CentredOnScreen({270, 140}))},
    {"EditorLevelDialog", Program::Editor, 2, "Level bearbeiten",
     [](auto& test) { test.Click(test.Editor().Control(EditorControl::ShowLevel)); },
     AtScreen(CentredOnScreen({270, 140}))},
    {"GameAboutBox", Program::Game, 2, "Prismatika - Info über ...",
     [](auto& test) { test.Click(test.Game().InfoButton()); },
     FromMain({(kGameOuter.width() - 285) / 2, (kGameOuter.height() - 290) / 2})},
    {"EditorAboutBox", Program::Editor, 2, "Prismatika Editor - Info über ...",
     [](auto& test) { test.Click(test.Editor().InfoButton()); },
     FromMain({(kEditorOuter.width() - 285) / 2, (kEditorOuter.height() - 290) / 2})},
    {"EditorSaveQuestion", Program::Editor, 2, "Bestätigung",
     [](auto& test) {
       test.Press(40);  // any press in start mode changes the level
       test.Click(test.Editor().Control(EditorControl::ShowLevel));
     },
     FromMain({110, 190})},
    {"GameMissingLevelFileBox", Program::Game, 0, "Fehler", nullptr, AtScreen({120, 150})},
    {"GameTooManyLevelsWarning", Program::Game, 100, "Warnung", nullptr, CentredByItsSize()},
};

class PlacedWindowTest : public BareXPlacementTest, public testing::WithParamInterface<PlacedWindow> {};

TEST_P(PlacedWindowTest, StandsWhereDesignedWithoutAWindowManager) {
  const PlacedWindow& window = GetParam();
  if (window.levels > 0) WriteLevels(window.levels);
  ShownWindow shown;
  QPoint mainCorner;
  if (window.open) {
    ASSERT_NO_FATAL_FAILURE(Start(window.program));
    mainCorner = MainCorner();
    shown = FirstModalShownBy([&] { window.open(*this); });
  } else {
    shown = FirstModalShownBy([&] { Make(window.program); });
  }
  EXPECT_EQ(shown.caption, QString::fromUtf8(window.caption));
  EXPECT_EQ(shown.corner, window.designed(mainCorner, shown.size));
}

INSTANTIATE_TEST_SUITE_P(Windows, PlacedWindowTest, testing::ValuesIn(kPlacedWindows),
                         [](const testing::TestParamInfo<PlacedWindow>& windowInfo) { return windowInfo.param.name; });

}  // namespace
}  // namespace prism::testing_support
