#include "editor/ui/startup.h"

#include <QApplication>

#include "core/filesystem.h"
#include "shared/dialogs/classicfonts.h"
#include "shared/dialogs/messagebox.h"
#include "shared/dialogs/translation.h"
#include "shared/graphics/pictures.h"

namespace prism::editor {

EditorWindows::EditorWindows(EditorState& state, const Pictures& pictures, bool startedFromCdRom)
    : mainform(state, pictures, startedFromCdRom),
      levelForm(LevelDialogVariant::Editor, [this] { return mainform.DialogUpperBound(); }, &mainform) {
  mainform.SetLevelForm(&levelForm);
}

int RunEditor(QApplication& app) {
  InstallGermanTranslation(app);
  InstallClassicLook();
  QApplication::setApplicationName("Prismatika Editor");
  return RunOrReportStartFailure([] {
    const Pictures& pictures = LoadPictures();
    QApplication::setWindowIcon(pictures.editorIcon);

    // Program-wide, as the windows live for the whole run.
    static EditorState state;
    std::error_code noDirectory;
    const auto directory = std::filesystem::current_path(noDirectory);
    EditorWindows windows(state, pictures, !noDirectory && IsOnOpticalDisc(directory));
    windows.mainform.show();
    windows.mainform.activateWindow();
    return QApplication::exec();
  });
}

}  // namespace prism::editor
