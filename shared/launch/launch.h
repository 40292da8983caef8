#pragma once

#include <optional>

#include "shared/launch/programinfo.h"

namespace prism {

// Everything a program does before its QApplication exists: answers --help
// and --version without a display, refuses unknown options, and turns Qt's
// raw platform error into one German line. Started by its installed name
// (`prismatika`, `prismatika-editor`), it also makes the user's own folder
// the current directory, filled with the shipped files on first start; when
// that fails it says why in a message box. Returns the exit status when the
// program should end at once, nothing when it should go on.
std::optional<int> PrepareStart(int argc, char** argv, const ProgramInfo& program);

// The installed-name part of the above on its own: prepares the user folder
// chosen by the environment, with the shipped files from `shippedDir`, and
// enters it. Returns 0, or 1 after showing (and printing) the reason.
int EnterUserFolder(const char* shippedDir);

}  // namespace prism
