#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <vector>

#include "editor/ui/startup.h"
#include "level_fixtures.h"
#include "shared/dialogs/classicfonts.h"
#include "shared/graphics/pictures.h"
#include "temp_dir.h"

namespace prism::editor {

using testing_support::LevelFileBytes;

// A minute is far beyond what any level of these tests needs; it only keeps a
// broken build from hanging the suite.
inline constexpr int kPatienceMs = 60000;

// The editor's windows, as the program makes them, on a level file of the
// test's own in a folder of its own.
class EditorWindowsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { InstallClassicLook(); }

  void Start(const std::vector<LevelRecord>& levels) {
    testing_support::WriteLevelFile(directory.path() / "prism.dat", levels);
    windows = std::make_unique<EditorWindows>(state, LoadPictures(PictureSet::Editor), false);
    Mainform().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Mainform()));
  }
  TMainform& Mainform() { return windows->mainform; }

  // `key` where the author presses it: in the active main window.
  void PressInMainWindow(Qt::Key key) {
    Mainform().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Mainform()));
    QTest::keyClick(&Mainform(), key);
  }

  testing_support::TempWorkingDirectory directory;
  EditorState state;
  std::unique_ptr<EditorWindows> windows;
};

}  // namespace prism::editor
