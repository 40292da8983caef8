/*
 * Builds the editor's windows and runs Qt's event loop. RunEditor loads the editor pictures at the
 * screen's ratio, makes the windows, shows the main window and blocks in QApplication::exec, with
 * start failures passed to RunOrReportStartFailure. The level dialog is made only when the main
 * form first calls the callback installed here, with the main form as its parent.
 */
#include "editor/ui/startup.h"

#include <QApplication>

#include "core/startedfromcdrom.h"
#include "shared/dialogs/desktopwindow.h"
#include "shared/dialogs/messagebox.h"
#include "shared/graphics/pictures.h"
#include "shared/trace/startuptrace.h"

namespace prism::editor {

EditorWindows::EditorWindows(EditorState& state, const Pictures& pictures, bool startedFromCdRom)
    : mainform(state, pictures, startedFromCdRom) {
  // The callback holds this, so it is valid only as long as this object, which also owns mainform.
  mainform.SetLevelForm([this]() -> TLoadLevelForm& { return LevelForm(); });
}

TLoadLevelForm& EditorWindows::LevelForm() {
  if (!levelForm_) {
    levelForm_ = std::make_unique<TLoadLevelForm>(LevelDialogVariant::Editor, &mainform);
  }
  return *levelForm_;
}

int RunEditor(QApplication& app) {
  SetUpApplication(app, "Prismatika Editor");
  return RunOrReportStartFailure([] {
    const Pictures& pictures = LoadPictures(PictureSet::Editor, ScreenPictureRatio());
    StartupMilestone("pictures loaded");

    // Program-wide, as the windows live for the whole run.
    static EditorState state;
    EditorWindows windows(state, pictures, DetectStartedFromCdRom());
    StartupMilestone("windows built");
    ShowMainWindow(windows.mainform, EditorWindowIcon);
    return QApplication::exec();
  });
}

}  // namespace prism::editor
