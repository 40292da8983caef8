#pragma once

#include "editor/rules/editorstate.h"
#include "editor/ui/mainform.h"
#include "shared/dialogs/loadlevelform.h"

class QApplication;

namespace prism::editor {

// The editor's windows in their fixed order: the main window, whose creation
// reads the level file and opens the first level, then the level dialog.
class EditorWindows {
 public:
  EditorWindows(EditorState& state, const Pictures& pictures, bool startedFromCdRom);

  TMainform mainform;
  TLoadLevelForm levelForm;
};

// Sets up the application and runs the editor; returns the exit status.
int RunEditor(QApplication& app);

}  // namespace prism::editor
