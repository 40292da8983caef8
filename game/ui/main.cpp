#include <QApplication>

#include "game/ui/startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return prism::RunGame(app);
}
