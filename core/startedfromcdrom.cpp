/*
 * Reports whether the current directory is on an optical disc; an unreadable current directory
 * counts as not.
 */
#include "core/startedfromcdrom.h"

#include <filesystem>
#include <system_error>

#include "core/filesystem.h"

namespace prism {

bool DetectStartedFromCdRom() {
  std::error_code error;
  const std::filesystem::path directory = std::filesystem::current_path(error);
  return !error && IsOnOpticalDisc(directory);
}

}  // namespace prism
