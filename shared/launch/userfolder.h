#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace prism {

// The installed commands keep every player's files in one folder of their
// own: $XDG_DATA_HOME/prismatika, else ~/.local/share/prismatika. An
// XDG_DATA_HOME that is not an absolute path is ignored, as the XDG rules say.
// `home` stands in when HOME is unset.
std::filesystem::path UserFolderPath(const char* xdgDataHome, const char* home);

// The shipped files a user folder starts with. The level file is copied once
// and then belongs to the user; the help files follow the installed ones.
inline constexpr const char* kShippedLevelFile = "prism.dat";
inline const std::vector<std::string> kShippedHelpFiles = {"prism.hlp", "pedit.hlp"};
// The help in other languages, taken along where installed: without them
// the programs show the German help.
inline const std::vector<std::string> kShippedTranslatedHelpFiles = {"prism_en.hlp", "pedit_en.hlp"};

struct UserFolderReport {
  bool ready = false;
  std::string problem;                // German, with "\r" line breaks; set when not ready
  std::vector<std::string> warnings;  // German; the program can still run
};

// Creates `folder` when missing and gives it the shipped files from
// `shippedDir`: the level file only when the folder has none (a user's own
// file, even a broken link, is never replaced), a help file when missing or
// older than the installed one. Copies go through a temporary file, so a
// failed copy never leaves half a file under the real name.
UserFolderReport PrepareUserFolder(const std::filesystem::path& folder, const std::filesystem::path& shippedDir);

}  // namespace prism
