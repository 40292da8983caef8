#include <QApplication>
#include <QTest>
#include <xcb/xcb.h>

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

#include "editor/ui/levelsetform.h"
#include "editor/ui/startup.h"
#include "openbox_x.h"
#include "shared/graphics/pictures.h"
#include "temp_dir.h"

void PrintTo(const QRect& rect, std::ostream* out) {
  *out << rect.width() << 'x' << rect.height() << '+' << rect.x() << '+' << rect.y();
}

namespace prism::testing_support {
namespace {

// The window manager's frame around the window, in the server's pixels.
QRect FrameOnServer(const QWidget* window) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11->connection();
  xcb_window_t outer = static_cast<xcb_window_t>(window->winId());
  for (;;) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, outer), nullptr);
    if (!tree) return {};
    const xcb_window_t parent = tree->parent;
    const xcb_window_t root = tree->root;
    std::free(tree);
    if (parent == root || parent == XCB_WINDOW_NONE) break;
    outer = parent;
  }
  xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, outer), nullptr);
  if (!geometry) return {};
  const int border = geometry->border_width;
  const QRect frame(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
  std::free(geometry);
  return frame;
}

class ScaledOpenboxTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!OpenboxUnavailable().empty()) GTEST_SKIP() << OpenboxUnavailable();
  }

  TempWorkingDirectory directory;
  EditorState state;
};

// The centred main window leaves room beside it for the level set, in the
// toolkit's pixels and so on the screen; each stands where it was put only
// if the placement speaks to the server in the server's pixels.
TEST_F(ScaledOpenboxTest, TheEditorStandsCentredAndItsLevelSetBesideIt) {
  ASSERT_EQ(QApplication::primaryScreen()->devicePixelRatio(), kOpenboxScale);
  const std::vector<LevelRecord> levels(3);
  const auto* first = reinterpret_cast<const unsigned char*>(levels.data());
  WriteBytes("prism.dat", std::vector<unsigned char>(first, first + levels.size() * sizeof(LevelRecord)));
  editor::EditorWindows windows(state, LoadPictures(PictureSet::Editor), false);
  editor::TMainform& main = windows.mainform;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main, 30000));
  QTRY_VERIFY_WITH_TIMEOUT(main.frameGeometry() != main.geometry(), 5000);
  QTest::qWait(1500);  // the placement's watch after the showing
  const QRect mainFrame = FrameOnServer(&main);
  const QRect screen(QPoint(0, 0), kOpenboxScreen);
  // Rounding to whole pixels on either side may move the centre by one.
  EXPECT_LE(std::abs(mainFrame.center().x() - screen.center().x()), 1) << testing::PrintToString(mainFrame);
  EXPECT_LE(std::abs(mainFrame.center().y() - screen.center().y()), 1) << testing::PrintToString(mainFrame);

  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  QTest::keyClick(&main, Qt::Key_V);
  editor::TLevelSetForm* form = main.LevelSetForm();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form, 30000));
  QTest::qWait(1500);
  const QRect formFrame = FrameOnServer(form);
  EXPECT_FALSE(formFrame.intersects(mainFrame)) << testing::PrintToString(formFrame) << " and the main window's "
                                                << testing::PrintToString(mainFrame);
  EXPECT_TRUE(screen.contains(formFrame)) << testing::PrintToString(formFrame);
  EXPECT_LE(std::abs(formFrame.left() - (mainFrame.right() + 1)), 1) << testing::PrintToString(formFrame);
  EXPECT_LE(std::abs(formFrame.top() - mainFrame.top()), 1) << testing::PrintToString(formFrame);
}

}  // namespace
}  // namespace prism::testing_support
