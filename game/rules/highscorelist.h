#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/translatable.h"
#include "game/rules/gamestate.h"
#include "game/rules/highscoretable.h"

namespace prism {

inline constexpr const char* kCdRomSaveRefusedText =
    QT_TRANSLATE_NOOP("prism", "Bestenliste kann nicht gespeichert werden,\rda Programm von CDRom gestartet wurde.");

// Where the high-score window stands relative to the main window's corner.
inline constexpr std::int32_t kHighScoreOffsetLeft = 110;
inline constexpr std::int32_t kHighScoreOffsetTop = 110;

// Row p of the list (and the name field over it) lies at this top in the panel.
constexpr int HighScoreRowTop(int place) { return 16 * place + 16; }

// What the high-score rules need of their window. Texts are UTF-8.
class HighScoreView {
 public:
  virtual ~HighScoreView() = default;

  virtual void MoveWindow(std::int32_t left, std::int32_t top) = 0;
  virtual void SetNameLabel(int place, const std::string& text) = 0;
  virtual void SetLevelLabel(int place, const std::string& text) = 0;
  virtual void SetScoreLabel(int place, const std::string& text) = 0;

  // The name field Neuer_Eintrag.
  virtual void ClearEntryField() = 0;
  virtual void ShowEntryField() = 0;
  virtual void HideEntryField() = 0;
  virtual void MoveEntryField(int top) = 0;
  virtual void FocusEntryField() = 0;
  virtual std::string EntryText() const = 0;

  virtual void FocusOKButton() = 0;
  // Modal message boxes: "Information" and "Fehler".
  virtual void ShowInformation(const std::string& text) = 0;
  virtual void ShowIoError(const std::string& text) = 0;
  virtual void CloseWindow() = 0;
};

// The rules of the high-score window. The list is read once and written
// after every change, unless the game runs from a CD-ROM.
class HighScoreList {
 public:
  HighScoreList(GameState& state, HighScoreView& view, bool startedFromCdRom,
                std::filesystem::path file = kHighScoreFileName);

  void FormCreate() { LoadListe(); }
  void FormShow();
  void OKButtonClick();
  void DelListeClick();

  void LoadListe();
  void TesteSpiel();
  void ShowListe();
  // False when nothing was written: refused on a CD-ROM, or failed (reported).
  bool SaveListe();

  int EntryPlace() const { return entryPlace_; }
  const HighScoreTable& Table() const { return table_; }
  bool StartedFromCdRom() const { return startedFromCdRom_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  void ShowPlace(int place);

  GameState& state_;
  HighScoreView& view_;
  bool startedFromCdRom_;
  std::filesystem::path file_;
  HighScoreTable table_;
  int entryPlace_ = 0;
};

}  // namespace prism
