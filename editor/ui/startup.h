#pragma once

#include <memory>

#include "editor/rules/editorstate.h"
#include "editor/ui/mainform.h"
#include "shared/dialogs/loadlevelform.h"

class QApplication;

namespace prism::editor {

// The editor's windows in their fixed order: the main window, whose creation
// reads the level file and opens the first level, then the level dialog. The
// dialog shows nothing and reads nothing when it is made, so it is made when
// first asked for, which keeps its cost out of the time to the first paint.
class EditorWindows {
 public:
  EditorWindows(EditorState& state, const Pictures& pictures, bool startedFromCdRom);

  TMainform mainform;
  TLoadLevelForm& LevelForm();

 private:
  std::unique_ptr<TLoadLevelForm> levelForm_;
};

// Sets up the application and runs the editor; returns the exit status.
int RunEditor(QApplication& app);

}  // namespace prism::editor
