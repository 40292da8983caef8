#include "game/ui/startup.h"

#include <QApplication>
#include <QDir>

#include "core/levelfile.h"
#include "game/rules/startedfromcdrom.h"
#include "game/ui/highscoreform.h"
#include "game/ui/mainform.h"
#include "game/ui/wertform.h"
#include "shared/dialogs/classicfonts.h"
#include "shared/dialogs/loadlevelform.h"
#include "shared/dialogs/messagebox.h"
#include "shared/dialogs/translation.h"
#include "shared/graphics/pictures.h"

namespace prism {
namespace {

// The game's state lives for the whole run, as the windows do.
GameState gameState;

constexpr QPoint kMissingFileBoxCorner(120, 150);

// Reads the level file; false when the game cannot be played and must end.
bool LoadFile(LevelTable& levels) {
  const LevelFileReport report = ReadLevelFile(kLevelFileName, levels, false);
  switch (report.status) {
    case LevelFileReport::Status::CannotOpen:
      ShowMessageBox(nullptr, MessageKind::Error, "Kann Datei PRISM.DAT nicht finden.\r\rProgramm wird beendet.",
                     kMissingFileBoxCorner);
      return false;
    case LevelFileReport::Status::ReadError:
      ShowIoError(nullptr, kLevelFileName, QString::fromStdString(report.reason), kMissingFileBoxCorner);
      return false;
    case LevelFileReport::Status::Loaded:
      break;
  }
  if (report.ignoredRecords > 0) {
    ShowMessageBox(nullptr, MessageKind::Warning,
                   QString("Die Datei prism.dat enthält mehr als 99 Level.\rGespielt werden die ersten 99."),
                   std::nullopt);
  }
  if (report.trailingBytes > 0) {
    ShowMessageBox(nullptr, MessageKind::Warning,
                   QString("Die Datei prism.dat endet mit einem unvollständigen Level (%1 Byte).\r"
                           "Er wird nicht gespielt.")
                       .arg(report.trailingBytes),
                   std::nullopt);
  }
  return true;
}

}  // namespace

int RunGame(QApplication& app) {
  InstallGermanTranslation(app);
  InstallFontSubstitutions();
  QApplication::setApplicationName("Prismatika");

  const Pictures& pictures = LoadPictures();
  QApplication::setWindowIcon(pictures.gameIcon);

  // The main window's creation: its pictures and the background first, then
  // the level file, then the first game at level 1 without the dialog.
  TMainform mainform(gameState, pictures);
  const bool startedFromCdRom = DetectStartedFromCdRom();
  gameState.currentLevel = 1;
  LevelTable levels;
  if (!LoadFile(levels)) return 1;
  mainform.Flow().StartUp(levels);

  TLoadLevelForm levelForm(LevelDialogVariant::Game, [] { return int{gameState.levelTable.count}; }, &mainform);
  THighScoreForm highScoreForm(gameState, pictures, startedFromCdRom, &mainform);
  TWertform wertform(gameState, pictures, &mainform);
  mainform.SetWindows(&levelForm, &highScoreForm, &wertform);

  mainform.show();
  return QApplication::exec();
}

}  // namespace prism
