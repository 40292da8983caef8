#include <QApplication>

#include "editor/ui/startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return prism::editor::RunEditor(app);
}
