#include <QApplication>

#include "editor/ui/startup.h"
#include "shared/dialogs/classicfonts.h"
#include "shared/graphics/pictures.h"
#include "shared/launch/launch.h"

int main(int argc, char** argv) {
  if (const auto status = prism::PrepareStart(argc, argv, prism::kEditorProgram)) return *status;
  // Read on a second core while Qt connects to the display.
  prism::PreparePicturesAhead(prism::PictureSet::Editor, prism::LoadSystemFontList);
  QApplication app(argc, argv);
  return prism::editor::RunEditor(app);
}
