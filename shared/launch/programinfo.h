#pragma once

// Names and versions of the two programs, the same in the about box, on the
// command line and in the installed files' names.
namespace prism {

struct ProgramInfo {
  const char* title;          // as in the window title and the about box
  const char* version;        // as shown by the about box
  const char* installedName;  // the command the package installs
  const char* blurb;          // one line for --help
  bool isEditor;
};

inline constexpr ProgramInfo kGameProgram{"Prismatika", "1.0.2.0", "prismatika",
                                          "ein Denkspiel mit Pfeilsteinen auf einem Brett von 9 × 9 Feldern.",
                                          false};
inline constexpr ProgramInfo kEditorProgram{"Prismatika Editor", "1.0.1.0", "prismatika-editor",
                                            "der Level-Editor zum Denkspiel Prismatika.", true};

}  // namespace prism
