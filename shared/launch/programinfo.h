#pragma once

#include "core/translatable.h"

// Names and versions of the two programs, the same in the about box, on the
// command line and in the installed files' names.
namespace prism {

struct ProgramInfo {
  const char* title;          // as in the window title and the about box
  const char* version;        // as shown by the about box
  const char* installedName;  // the command the package installs
  const char* blurb;          // one line for --help, German, translated where printed
  bool isEditor;
};

inline constexpr ProgramInfo kGameProgram{"Prismatika", "1.0.2.0", "prismatika",
                                          QT_TRANSLATE_NOOP("CommandLine", "ein Denkspiel mit Pfeilsteinen auf einem Brett von 9 × 9 Feldern."),
                                          false};
inline constexpr ProgramInfo kEditorProgram{"Prismatika Editor", "1.0.1.0", "prismatika-editor",
                                            QT_TRANSLATE_NOOP("CommandLine", "der Level-Editor zum Denkspiel Prismatika."), true};

}  // namespace prism
