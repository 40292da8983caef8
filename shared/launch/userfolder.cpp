/*
 * Finds and fills the per-user data folder. UserFolderPath picks the path from XDG_DATA_HOME, HOME
 * or the password database. PrepareUserFolder creates the folder, copies the level file in once,
 * and refreshes help files whose copy is missing or older. Every copy goes through CopyIn, which
 * stages it under a hidden temporary name. A failure to create the folder or to copy the level
 * file makes the folder not ready, while help file trouble only adds warnings.
 */
#include "shared/launch/userfolder.h"

#include <pwd.h>
#include <unistd.h>

#include <system_error>
#include <utility>

#include "core/translatable.h"
#include "shared/language/language.h"

namespace prism {
namespace fs = std::filesystem;
namespace {

bool Present(const fs::path& path) {
  std::error_code ignored;
  // Only not_found counts as absent; a dangling link or a status error both count as present.
  return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

// Copies `from` to `to` through a temporary name in the target folder, keeping
// the source's modification time so that a newer installed file can be told
// apart later. With `replace` false an existing `to` is left alone.
std::error_code CopyIn(const fs::path& from, const fs::path& to, bool replace) {
  std::error_code error;
  // "prism.dat" is staged as ".prism.dat.neu" in the target folder, so the later rename or link
  // stays on one file system.
  const fs::path temp = to.parent_path() / ("." + to.filename().string() + ".neu");
  // Clears a leftover from an earlier run; its error is overwritten by the copy.
  fs::remove(temp, error);
  fs::copy_file(from, temp, fs::copy_options::overwrite_existing, error);
  if (!error) {
    // With the source's time kept, the refresh check in PrepareUserFolder finds the copy up to
    // date at the next start instead of copying it again.
    const auto time = fs::last_write_time(from, error);
    if (!error) fs::last_write_time(temp, time, error);
  }
  if (!error) {
    if (replace) {
      fs::rename(temp, to, error);
    } else {
      // A link fails when the name is taken, so a file that appeared meanwhile survives.
      fs::create_hard_link(temp, to, error);
      // A taken name counts as success: the file already there is kept.
      if (error == std::errc::file_exists) {
        error.clear();
      } else if (error) {
        // Some file systems have no links; there a rename has to do.
        error.clear();
        if (!Present(to)) fs::rename(temp, to, error);
      }
    }
  }
  std::error_code ignored;
  // After a link the temp is a second name of the same file, and after a rename it is already
  // gone, so removing it is harmless in every case.
  fs::remove(temp, ignored);
  return error;
}


std::string CopyProblem(const std::string& name, const fs::path& folder, const std::error_code& error) {
  return Filled(TranslateUtf8("UserFolder", "Die Datei %1 kann nicht in den Ordner\r%2\rkopiert werden:\r%3"),
                {name, folder.string(), error.message()});
}

}  // namespace

fs::path UserFolderPath(const char* xdgDataHome, const char* home) {
  // Only an absolute value is used; an empty or relative XDG_DATA_HOME falls through to the home
  // folder.
  if (xdgDataHome && xdgDataHome[0] == '/') return fs::path(xdgDataHome) / "prismatika";
  std::string homeDir = home ? home : "";
  if (homeDir.empty()) {
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) homeDir = entry->pw_dir;
  }
  // With no HOME and no passwd entry, homeDir stays empty and the path comes out relative:
  // ".local/share/prismatika".
  return fs::path(homeDir) / ".local" / "share" / "prismatika";
}

UserFolderReport PrepareUserFolder(const fs::path& folder, const fs::path& shippedDir) {
  UserFolderReport report;
  std::error_code error;
  fs::create_directories(folder, error);
  // An existing non-folder under that name becomes a not_a_directory problem.
  if (!error && !fs::is_directory(folder, error)) error = std::make_error_code(std::errc::not_a_directory);
  if (error) {
    report.problem = Filled(
        TranslateUtf8("UserFolder", "Der Ordner für Ihre Level und Ihre Bestenliste\r%1\rkann nicht angelegt werden:\r%2"),
        {folder.string(), error.message()});
    return report;
  }

  const fs::path levelFile = folder / kShippedLevelFile;
  // Copied only when nothing is there, with replace false, so a file that appears during the copy
  // is not overwritten.
  if (!Present(levelFile)) {
    if (const std::error_code copyError = CopyIn(shippedDir / kShippedLevelFile, levelFile, false)) {
      report.problem = CopyProblem(kShippedLevelFile, folder, copyError);
      return report;
    }
  }

  // Required help files that are missing from the install give a warning; missing translated ones
  // are skipped silently.
  std::vector<std::pair<std::string, bool>> helpFiles;  // name, whether it must be there
  for (const std::string& name : kShippedHelpFiles) helpFiles.emplace_back(name, true);
  for (const std::string& name : kShippedTranslatedHelpFiles) helpFiles.emplace_back(name, false);
  for (const auto& [name, required] : helpFiles) {
    const fs::path installed = shippedDir / name, own = folder / name;
    std::error_code timeError;
    const auto installedTime = fs::last_write_time(installed, timeError);
    if (timeError && !required) continue;
    if (timeError) {
      report.warnings.push_back(Filled(TranslateUtf8("UserFolder", "Die mitgelieferte Hilfe %1 fehlt: %2"),
                                       {installed.string(), timeError.message()}));
      continue;
    }
    const auto ownTime = fs::last_write_time(own, timeError);
    // A missing own copy sets timeError and is copied. An own copy with a time equal to or newer
    // than the installed one, such as an earlier copy that kept its time, is skipped.
    if (!timeError && ownTime >= installedTime) continue;
    if (const std::error_code copyError = CopyIn(installed, own, true))
      report.warnings.push_back(CopyProblem(name, folder, copyError));
  }
  // Ready even when some help files failed; those are in the warnings.
  report.ready = true;
  return report;
}

}  // namespace prism
