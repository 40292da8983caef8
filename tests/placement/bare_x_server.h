#pragma once

#include <QSize>
#include <string>
#include <sys/types.h>

namespace prism::testing_support {

// An X server of this process's own (Xvfb on a display number it finds free)
// with no window manager: windows stand exactly where the program puts them,
// unframed, as on a bare X server, a kiosk or some tiling set-ups.
class BareXServer {
 public:
  explicit BareXServer(QSize screen);
  ~BareXServer();
  BareXServer(const BareXServer&) = delete;
  BareXServer& operator=(const BareXServer&) = delete;

  // ":N" once the server takes connections; empty when it could not start.
  const std::string& Display() const { return display_; }
  // Why there is no server: Xvfb is not installed, or what went wrong.
  const std::string& Failure() const { return failure_; }
  bool Installed() const { return installed_; }

 private:
  void Stop();

  pid_t pid_ = 0;
  bool installed_ = true;
  std::string display_;
  std::string failure_;
};

}  // namespace prism::testing_support
