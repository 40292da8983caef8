// The placement tests under a real window manager: their own Xvfb with
// openbox on it. Skips where either is not installed.
#include <QApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>
#include <unistd.h>

#include "bare_x_server.h"
#include "openbox_x.h"
#include "temp_dir.h"
#include "shared/dialogs/classicfonts.h"

// The openbox child gets a copy of this process's environment.
extern char** environ;

namespace prism::testing_support {
namespace {

// Empty once openbox runs; otherwise the reason the tests skip.
std::string unavailable;

xcb_window_t Root(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Whether a window manager has announced itself on the display.
bool ManagerRuns(const std::string& display) {
  // Uses its own short-lived connection; xcb_connect returns an object even on failure, so the
  // connection is always disconnected.
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  bool runs = false;
  if (!xcb_connection_has_error(connection)) {
    // The length leaves out the terminating NUL.
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (atom) {
      xcb_get_property_reply_t* property = xcb_get_property_reply(
          connection, xcb_get_property(connection, 0, Root(connection), atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
      // A window manager sets this property on the root window once it has taken the screen; a
      // missing reply or an empty value means none has.
      runs = property && xcb_get_property_value_length(property) > 0;
      std::free(property);
      std::free(atom);
    }
  }
  xcb_disconnect(connection);
  return runs;
}

class Openbox {
 public:
  explicit Openbox(const std::string& display) {
    // openbox writes why it gave up only to the log under its cache folder,
    // which every openbox of the user shares and each start wipes; a folder
    // of its own keeps that log for the failure message.
    const std::string variable = "DISPLAY=" + display;
    // The cache folder is this object's own TempDir, which Said reads later.
    const std::string cache = "XDG_CACHE_HOME=" + cache_.path().string();
    std::vector<char*> environment;
    for (char** entry = environ; *entry; ++entry) {
      // Drops any inherited DISPLAY and XDG_CACHE_HOME so the two entries appended below are the
      // only ones; 8 and 15 are the prefix lengths including '='.
      if (std::strncmp(*entry, "DISPLAY=", 8) != 0 && std::strncmp(*entry, "XDG_CACHE_HOME=", 15) != 0) {
        environment.push_back(*entry);
      }
    }
    environment.push_back(const_cast<char*>(variable.c_str()));
    environment.push_back(const_cast<char*>(cache.c_str()));
    // posix_spawn needs a null-terminated list; the two strings it points into live until the
    // spawn call returns.
    environment.push_back(nullptr);
    const std::string errors = (cache_ / "stderr").string();
    const char* const argv[] = {"openbox", "--sm-disable", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int spawned =
        ::posix_spawnp(&pid_, "openbox", &actions, nullptr, const_cast<char* const*>(argv), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      pid_ = 0;
      // ENOENT means openbox is not on PATH, which makes the tests skip rather than fail.
      installed_ = spawned != ENOENT;
      failure_ = installed_ ? std::string("openbox: ") + std::strerror(spawned) : "openbox is not installed";
      return;
    }
    // Checks every 20 ms for up to 20 s.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!ManagerRuns(display)) {
      int status = 0;
      // If openbox has already exited, it is reaped here; pid_ is zeroed so the destructor does
      // not signal a reused process id.
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        failure_ = "openbox on " + display + " ended at once (" +
                   (WIFEXITED(status) ? "status " + std::to_string(WEXITSTATUS(status))
                                      : "signal " + std::to_string(WTERMSIG(status))) +
                   ")" + Said();
        return;
      }
      if (std::chrono::steady_clock::now() > deadline) {
        // pid_ stays set, so the destructor stops the process that is still running.
        failure_ = "openbox did not start on " + display + Said();
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  ~Openbox() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  Openbox(const Openbox&) = delete;
  Openbox& operator=(const Openbox&) = delete;

  const std::string& Failure() const { return failure_; }
  bool Installed() const { return installed_; }

 private:
  // What openbox wrote to its error output and its log, for a failure message.
  std::string Said() const {
    std::string said;
    // Reads both openbox's redirected error output and its own log.
    for (const auto& file : {cache_ / "stderr", cache_.path() / "openbox" / "openbox.log"}) {
      std::vector<char> text = ReadBytes<char>(file);
      while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
      if (!text.empty()) said += "\n  " + file.filename().string() + ": " + std::string(text.begin(), text.end());
    }
    return said;
  }

  TempDir cache_;
  pid_t pid_ = 0;
  bool installed_ = true;
  std::string failure_;
};

}  // namespace

const std::string& OpenboxUnavailable() { return unavailable; }

QPoint FrameCorner(const QWidget* window) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11->connection();
  const xcb_window_t root = Root(connection);
  // The window manager's frame is the window's ancestor just below the root.
  xcb_window_t outer = static_cast<xcb_window_t>(window->winId());
  // Climbs from the window to the ancestor whose parent is the root; an unframed top-level window
  // stays as it is.
  for (;;) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, outer), nullptr);
    if (!tree) return {-100000, -100000};
    const xcb_window_t parent = tree->parent;
    std::free(tree);
    if (parent == root || parent == XCB_WINDOW_NONE) break;
    outer = parent;
  }
  // A child of the root reports its geometry in screen coordinates.
  xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, outer), nullptr);
  if (!geometry) return {-100000, -100000};
  const QPoint corner(geometry->x, geometry->y);
  std::free(geometry);
  return corner;
}

}  // namespace prism::testing_support

int main(int argc, char** argv) {
  using namespace prism::testing_support;
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no X server.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  // On a loaded machine a fresh X server now and then never lets openbox
  // take the screen; another server and window manager in their place do.
  std::optional<BareXServer> server;
  std::optional<Openbox> manager;
  // Tries up to three server and window manager pairs.
  for (int attempt = 1;; ++attempt) {
    // Stops the old openbox before emplace replaces the server it runs on.
    manager.reset();
    server.emplace(kOpenboxScreen);
    if (server->Display().empty()) {
      unavailable = server->Failure();
      // An Xvfb that is installed but fails stops the run; a missing Xvfb makes the tests skip.
      if (server->Installed()) {
        std::fprintf(stderr, "%s\n", unavailable.c_str());
        return 1;
      }
      return RUN_ALL_TESTS();
    }
    manager.emplace(server->Display());
    // Success leaves both the server and openbox running for the tests.
    if (manager->Failure().empty()) break;
    unavailable = manager->Failure();
    // Without openbox the tests run and skip.
    if (!manager->Installed()) return RUN_ALL_TESTS();
    std::fprintf(stderr, "try %d: %s\n", attempt, unavailable.c_str());
    // The third failure ends the run with status 1.
    if (attempt == 3) return 1;
    // openbox is stopped before its server.
    manager.reset();
    server.reset();
  }
  // Clears the failure text from earlier attempts so that SetUp does not skip.
  unavailable.clear();
  // Set before QApplication so Qt connects to this server.
  qputenv("DISPLAY", QByteArray::fromStdString(server->Display()));
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  prism::InstallClassicLook();
  return RUN_ALL_TESTS();
}
