/*
 * Reads the level file and builds the game's windows at start-up, telling the player in a message
 * box whenever the file keeps the game from being played. GameWindows builds its members in
 * declaration order, so the main window exists before StartFirstGame hands the loaded levels to
 * its game flow. The level dialog is made only on first request. RunGame loads the pictures,
 * builds the windows and enters the Qt event loop only when the levels were read.
 */
#include "game/ui/startup.h"

#include <QApplication>

#include "core/levelfile.h"
#include "core/startedfromcdrom.h"
#include "shared/dialogs/desktopwindow.h"
#include "shared/dialogs/messagebox.h"
#include "shared/graphics/pictures.h"
#include "shared/language/language.h"
#include "shared/trace/startuptrace.h"

namespace prism {
namespace {

constexpr QPoint kMissingFileBoxCorner(120, 150);

}  // namespace

// A file that cannot be opened or cannot be read ends the game. Extra records or a cut-off last
// level only bring a warning, and the levels that were read are still played.
bool LoadFile(LevelTable& levels) {
  const LevelFileReport report = ReadLevelFile(kLevelFileName, levels, false);
  if (report.error.kind == FileError::Kind::CannotOpen) {
    ShowMessageBox(nullptr, MessageKind::Error,
                   Translate("GameStart", "Kann Datei PRISM.DAT nicht finden.\r\rProgramm wird beendet."),
                   kMissingFileBoxCorner);
    return false;
  }
  if (report.error) {
    ShowIoError(nullptr, kLevelFileName, QString::fromStdString(report.error.reason), kMissingFileBoxCorner);
    return false;
  }
  if (report.ignoredRecords > 0) {
    ShowMessageBox(nullptr, MessageKind::Warning,
                   Translate("GameStart", "Die Datei prism.dat enthält mehr als 99 Level.\rGespielt werden die ersten 99."),
                   std::nullopt);
  }
  if (report.trailingBytes > 0) {
    ShowMessageBox(nullptr, MessageKind::Warning,
                   Translate("GameStart",
                             "Die Datei prism.dat endet mit einem unvollständigen Level (%1 Byte).\r"
                             "Er wird nicht gespielt.")
                       .arg(report.trailingBytes),
                   std::nullopt);
  }
  return true;
}

GameWindows::GameWindows(GameState& state, const Pictures& pictures, bool startedFromCdRom)
    : mainform(state, pictures),
      levelsLoaded_(StartFirstGame(state)),
      highScoreForm(state, pictures, startedFromCdRom, &mainform),
      wertform(state, pictures, &mainform) {
  // The lambda holds this, so the GameWindows must stay where it was built for as long as the main
  // window may ask for the level dialog.
  mainform.SetWindows([this]() -> TLoadLevelForm& { return LevelForm(); }, &highScoreForm, &wertform);
}

TLoadLevelForm& GameWindows::LevelForm() {
  if (!levelForm_) {
    levelForm_ = std::make_unique<TLoadLevelForm>(LevelDialogVariant::Game, &mainform);
  }
  return *levelForm_;
}

bool GameWindows::StartFirstGame(GameState& state) {
  // The level is set to 1 before the file is read, so it is 1 even when loading fails.
  state.currentLevel = 1;
  LevelTable levels;
  // LoadFile has already shown the reason, so this only reports the failure.
  if (!LoadFile(levels)) return false;
  StartupMilestone("level file read");
  mainform.Flow().StartUp(levels);
  return true;
}

int RunGame(QApplication& app) {
  SetUpApplication(app, "Prismatika");
  return RunOrReportStartFailure([] {
    const Pictures& pictures = LoadPictures(PictureSet::Game, ScreenPictureRatio());
    StartupMilestone("pictures loaded");

    // Program-wide, as the windows live for the whole run.
    static GameState state;
    GameWindows windows(state, pictures, DetectStartedFromCdRom());
    // Returns before any window is shown or the event loop starts.
    if (!windows.LevelsLoaded()) return 1;
    StartupMilestone("windows built");
    ShowMainWindow(windows.mainform, GameWindowIcon);
    return QApplication::exec();
  });
}

}  // namespace prism
