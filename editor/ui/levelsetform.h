#pragma once

#include <QWidget>
#include <vector>

#include "editor/rules/levelset.h"
#include "shared/solve/threadsolveservice.h"

class QPushButton;
class QTableWidget;

namespace prism {

struct Pictures;

namespace editor {

// The level-set window: every level of the file with its number, a small
// picture of its goal and its proven minimum, and the buttons that manage the
// set. Not modal; placed beside the main window as the check window is. It
// searches only while it is open.
class TLevelSetForm : public QWidget, public LevelSetView {
  Q_OBJECT

 public:
  TLevelSetForm(EditorFlow& editorFlow, const Pictures& pictures, QWidget* mainWindow);

  // Shows the window beside the main window, or brings the open one to the front.
  void Open();

  LevelSet& Set() { return set_; }
  QTableWidget* List() const { return list_; }
  // The level of the current row, 0 when none.
  int CurrentLevel() const;
  void SelectLevel(int level);

  enum Button { Up, Down, Delete, Duplicate, Sort, Import, Export, OpenButton, kButtonCount };
  QPushButton* ButtonAt(Button button) const { return buttons_[button]; }

  // LevelSetView
  void ShowLevels() override;
  bool AskDelete(const std::string& text) override;
  void ShowIoError(const std::string& file, const std::string& reason) override;
  void ShowError(const std::string& text) override;
  void ShowInformation(const std::string& text) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Alt+Up and Alt+Down, wherever the focus is in the window.
  bool HandleKey(const QKeyEvent* event);
  QString MinimumText(const LevelMinimum& minimum) const;
  void UpdateButtons();
  void Act(bool (LevelSet::*action)(int), int followOffset);
  void ImportClick();
  void ExportClick();

  QWidget* mainWindow_;
  const Pictures& pictures_;
  ThreadSolveService service_;
  LevelSet set_;
  QTableWidget* list_ = nullptr;
  std::vector<QPushButton*> buttons_;
};

}  // namespace editor
}  // namespace prism
