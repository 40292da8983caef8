#include "infoboxdlg.h"

#include <QApplication>

#include <memory>

#include "infobox.h"

namespace prism {

void TInfoBoxDlg::ShowInfoBox() {
  // Owned here rather than by a parent, so it is freed however the showing ends.
  auto box = std::make_unique<TInfoBox>(Contact);
  box->SetProgram(ProgramName, Version);
  box->move(Left, Top);
  box->SetIcon(QApplication::windowIcon());
  box->exec();
}

}  // namespace prism
