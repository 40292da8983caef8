#include <QApplication>

#include "game/ui/startup.h"
#include "shared/dialogs/classicfonts.h"
#include "shared/graphics/pictures.h"
#include "shared/launch/launch.h"

int main(int argc, char** argv) {
  if (const auto status = prism::PrepareStart(argc, argv, prism::kGameProgram)) return *status;
  // Read on a second core while Qt connects to the display.
  prism::PreparePicturesAhead(prism::PictureSet::Game, prism::LoadSystemFontList);
  QApplication app(argc, argv);
  return prism::RunGame(app);
}
