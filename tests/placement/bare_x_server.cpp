#include "bare_x_server.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace prism::testing_support {
namespace {

constexpr int kStartTimeoutMs = 20000;

}  // namespace

BareXServer::BareXServer(QSize screen) {
  // Xvfb picks the first free display number and writes it to this pipe once
  // it takes connections, so parallel tests never race for a number.
  int ready[2];
  if (::pipe(ready) != 0) {
    failure_ = std::string("pipe: ") + std::strerror(errno);
    return;
  }
  ::fcntl(ready[0], F_SETFD, FD_CLOEXEC);

  const std::string fd = std::to_string(ready[1]);
  const std::string geometry = std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + "x24";
  // Without -noreset the server starts over whenever its last client leaves:
  // a probe that connects and leaves while the window manager is still
  // starting would pull the server from under the manager's connection.
  const char* const argv[] = {"Xvfb",     "-displayfd", fd.c_str(), "-screen", "0", geometry.c_str(), "-nolisten",
                              "tcp",      "-noreset",   nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Its notes about keyboard maps and fonts would only clutter the test output.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int spawned = ::posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ready[1]);
  if (spawned != 0) {
    pid_ = 0;
    installed_ = spawned != ENOENT;
    failure_ = installed_ ? std::string("Xvfb: ") + std::strerror(spawned) : "Xvfb is not installed";
    ::close(ready[0]);
    return;
  }

  std::string number;
  pollfd wait{ready[0], POLLIN, 0};
  char byte = 0;
  while (::poll(&wait, 1, kStartTimeoutMs) == 1 && ::read(ready[0], &byte, 1) == 1 && byte != '\n') number += byte;
  ::close(ready[0]);
  if (byte != '\n' || number.empty()) {
    failure_ = "Xvfb did not start";
    Stop();
    return;
  }
  display_ = ":" + number;
}

BareXServer::~BareXServer() { Stop(); }

void BareXServer::Stop() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
  pid_ = 0;
}

}  // namespace prism::testing_support
