#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "editor/rules/editorflow.h"
#include "shared/dialogs/infoboxdlg.h"

class QAction;
class QLabel;
class QPushButton;

namespace prism {

class BevelPanel;
class BoardView;
class ImageView;
class KeyedSprite;
class TLoadLevelForm;
struct Pictures;

namespace editor {

class TCheckForm;
class TLevelSetForm;

// The editor's main window: the board with its grid on the left; goal
// picture, palette and buttons on the right. It draws the level under edit
// and hands every press and click to the editor's rules.
class TMainform : public QWidget, public EditorView {
 public:
  TMainform(EditorState& state, const Pictures& pictures, bool startedFromCdRom);
  ~TMainform() override;

  // The level dialog comes through `levelForm`, which makes it on first use.
  void SetLevelForm(std::function<TLoadLevelForm&()> levelForm) { levelForm_ = std::move(levelForm); }

  EditorFlow& Flow() { return flow_; }
  const QImage& BoardImage() const;
  const QImage& ZielImage() const;
  const QImage& Hintergrund() const { return hintergrund_; }
  BoardView* Spielfeld() const { return spielfeld_; }
  ImageView* Ziel() const { return ziel_; }
  ImageView* Farbe(StoneKind kind) const { return palette_[kind - 1]; }
  ImageView* Ring() const { return ring_; }
  QLabel* LevelNr() const { return levelNr_; }
  QPushButton* Control(EditorControl control) const;
  QPushButton* InfoButton() const { return infoButton_; }
  QPushButton* HilfeButton() const { return hilfeButton_; }
  // The about box's corner for the window's current place.
  QPoint InfoBoxPosition() const;
  // The check window, once the key P has made it.
  TCheckForm* CheckForm() const { return checkForm_.get(); }
  // The level-set window, once the key V has made it.
  TLevelSetForm* LevelSetForm() const { return levelSetForm_.get(); }

  // EditorView
  void SpielfeldPaint() override;
  void ShowStone(CellIndex cell) override;
  void ShowRing() override;
  void ShowZiel() override;
  void PaintGoalCell(CellIndex cell, StoneKind kind) override;
  void ClearGoalCell(CellIndex cell) override;
  void MoveSelectionRing(int left, int top) override;
  void SetControlEnabled(EditorControl control, bool enabled) override;
  void SetStartZielCaption(const std::string& caption) override;
  void SetLevelTestCaption(const std::string& caption) override;
  void SetLevelLabel(const std::string& text) override;
  ScreenPoint WindowPosition() const override;
  ScreenSize WindowSize() const override;
  void ShowError(const std::string& text, std::optional<ScreenPoint> position) override;
  void ShowWarning(const std::string& text, std::optional<ScreenPoint> position) override;
  void ShowInformation(const std::string& text, std::optional<ScreenPoint> position) override;
  void ShowIoError(const std::string& file, const std::string& reason,
                   std::optional<ScreenPoint> position) override;
  SaveAnswer AskSave(const std::string& text, std::optional<ScreenPoint> position) override;
  std::optional<std::uint16_t> ShowLevelDialog(std::uint16_t upperBound) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildBoardPanel();
  void BuildSidePanel();
  void SpielfeldMouseDown(Qt::MouseButton button, int x, int y);
  void InfoButtonClick();
  void HilfeButtonClick();
  const KeyedSprite& ModeLabel() const;
  void InstallCheckKey();
  QString ModeText() const;
  void AddWindowKeys();
  // The editor's own windows beside this one (check, level set) answer the
  // keys that act on the level under edit as this window does.
  void ShareLevelKeys(QWidget* toolWindow) const;
  void NamePalette();
  void Recompose(double ratio);

  const EditorState& state_;
  const Pictures* pictures_;
  EditorFlow flow_;
  QImage hintergrund_;
  TInfoBoxDlg infoBoxDlg_;
  std::function<TLoadLevelForm&()> levelForm_;
  bool placed_ = false;
  bool helpPlaced_ = false;

  BevelPanel* spielfeldpanel_ = nullptr;
  BoardView* spielfeld_ = nullptr;
  ImageView* ziel_ = nullptr;
  std::array<ImageView*, kKindCount> palette_{};
  ImageView* ring_ = nullptr;
  QLabel* levelNr_ = nullptr;
  std::array<QPushButton*, kEditorControlCount> controls_{};
  QPushButton* infoButton_ = nullptr;
  QPushButton* hilfeButton_ = nullptr;
  QList<QAction*> levelKeys_;  // undo, redo and the demonstration
  // Last, so it goes before the flow it follows.
  std::unique_ptr<TCheckForm> checkForm_;
  std::unique_ptr<TLevelSetForm> levelSetForm_;
};

}  // namespace editor
}  // namespace prism
