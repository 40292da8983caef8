#pragma once

#include <QTimer>
#include <QWidget>

#include "editor/rules/checkflow.h"
#include "shared/solve/threadscrambleservice.h"
#include "shared/solve/threadsolveservice.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace prism::editor {

// The check window: the proven minimum of the level under edit, kept up to
// date while the author edits, and a button that demonstrates the solution
// on the board. Not modal; it searches only while it is open.
class TCheckForm : public QWidget, public CheckView {
  Q_OBJECT

 public:
  TCheckForm(EditorFlow& editorFlow, QWidget* mainWindow);

  // Shows the window beside the main window and checks the level, or brings
  // the open window to the front.
  void Open();

  CheckFlow& Flow() { return flow_; }
  QLabel* Verdict() const { return verdict_; }
  QLabel* Detail() const { return detail_; }
  QPushButton* DemonstrateButton() const { return demonstrate_; }
  QSpinBox* ScrambleMoves() const { return scrambleMoves_; }
  QPushButton* ScrambleButton() const { return scramble_; }

  // CheckView
  void ShowReport(const CheckReport& report) override;
  void ShowDemonstrationButton(bool enabled, bool running) override;
  void StartDemonstrationTimer() override;
  void StopDemonstrationTimer() override;
  void ShowScrambleControls(bool enabled, bool running) override;
  void ShowScrambleShortfall(int asked, int reached) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString MovesText(int moves) const;
  QString UnsolvableText(const CheckReport& report) const;

  QWidget* mainWindow_;
  // Before the flow, which calls off its search when it goes.
  ThreadSolveService service_;
  ThreadScrambleService scrambler_;
  CheckFlow flow_;
  QTimer demonstrationTimer_;
  QLabel* verdict_ = nullptr;
  QLabel* detail_ = nullptr;
  QPushButton* demonstrate_ = nullptr;
  QSpinBox* scrambleMoves_ = nullptr;
  QPushButton* scramble_ = nullptr;
  bool scrambleRunning_ = false;
};

}  // namespace prism::editor
