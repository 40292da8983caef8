#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/solveservice.h"
#include "core/translatable.h"
#include "editor/rules/editorflow.h"

namespace prism {

// Followed by the level's number.
inline constexpr const char* kDeleteLevelQuestion = QT_TRANSLATE_NOOP("prism", "Level %1 wirklich löschen?");
inline constexpr const char* kImportedText = QT_TRANSLATE_NOOP("prism", "%1 Level übernommen.");
inline constexpr const char* kImportDuplicatesText =
    QT_TRANSLATE_NOOP("prism", "%1 Level sind schon in der Sammlung und wurden übergangen.");
inline constexpr const char* kImportNoRoomText =
    QT_TRANSLATE_NOOP("prism", "%1 Level fanden keinen Platz mehr: die Sammlung fasst höchstens 99 Level.");
inline constexpr const char* kExportOwnFileText =
    QT_TRANSLATE_NOOP("prism", "Die Level können nicht in die eigene Leveldatei exportiert werden.");

// What the list knows of a level's proven minimum.
struct LevelMinimum {
  enum class State { Pending, Proven, Unsolvable, NotProven };
  State state = State::Pending;
  int moves = 0;  // Proven only
  friend bool operator==(const LevelMinimum&, const LevelMinimum&) = default;
};

// How long the list's search may take per level before it says "not proven".
inline constexpr std::chrono::milliseconds kLevelSetSolveBudget{3000};

// What the level-set window needs of its window. Texts are UTF-8, "\r"
// breaks a line.
class LevelSetView {
 public:
  virtual ~LevelSetView() = default;
  // The list changed: levels 1 to LevelSet::Count(), with Level and Minimum.
  virtual void ShowLevels() = 0;
  // "Bestätigung" with Yes and No; true for Yes.
  virtual bool AskDelete(const std::string& text) = 0;
  virtual void ShowIoError(const std::string& file, const std::string& reason) = 0;
  virtual void ShowError(const std::string& text) = 0;
  virtual void ShowInformation(const std::string& text) = 0;
};

// The level set as the author manages it: the levels on file, reordered,
// deleted, duplicated, sorted, imported and exported, each action written to
// the level file at once, and the proven minimum of each level worked out
// one level after the other on the solve service.
//
// Call protocol: the window constructs it with the editor's flow, a solve
// service and itself as view; Open when the window shows, Close when it
// closes (the search is called off). The actions come from the window's
// buttons and keys with 1-based level numbers; each returns whether it was
// done. While editing is locked or a test runs, the set only lists
// (CanChange is false and the actions do nothing). The service's answers
// come on the window's thread.
//
// Every action builds the new list, writes it with WriteLevelFile and only
// then hands it to the editor (EditorFlow::ReplaceLevels): a failed write
// shows the system's reason and leaves file, table and editor as they were.
// The level under edit keeps its content and unsaved changes wherever it
// moves; its number follows it. Deleting it asks the save question after
// the confirmation, then loads the level that took its place (or the new
// last one, or a fresh level when the set is empty). Only deleting can
// change the level under edit, so only it asks. A new level not yet saved
// is not on file: it is not listed, stays the last slot, and keeps its room
// (an import fills the set up to 98 levels then). Duplicate copies the level
// as it is on file. Import takes the levels of another file in order, passes
// over those already in the set (goal and start equal) and those that find
// no room, and says so in one message.
class LevelSet {
 public:
  LevelSet(EditorFlow& flow, SolveService& service, LevelSetView& view);
  ~LevelSet();
  LevelSet(const LevelSet&) = delete;
  LevelSet& operator=(const LevelSet&) = delete;

  void Open();
  void Close();
  bool IsOpen() const { return open_; }

  int Count() const { return flow_.FiledLevelCount(); }
  const LevelRecord& Level(int level) const { return flow_.State().levelTable[level]; }
  // The level under edit, as numbered in the list (a new level not yet saved is not listed).
  int LevelUnderEdit() const { return flow_.State().currentLevel; }
  LevelMinimum Minimum(int level) const;
  bool CanChange() const;
  // How many levels the file may hold now: 99, less a new level's slot.
  int Room() const { return kMaxLevels - (flow_.State().freshSlot ? 1 : 0); }

  bool MoveUp(int level);
  bool MoveDown(int level);
  bool Delete(int level);
  bool Duplicate(int level);
  // Stable by proven minimum; unsolvable, unproven and pending levels last.
  bool SortByMinimum();
  bool Import(const std::filesystem::path& from);
  bool Export(std::span<const int> levels, const std::filesystem::path& to);
  // Loads the level into the editor as "Level laden" does.
  bool OpenLevel(int level);

 private:
  using Key = std::array<std::uint8_t, kLevelRecordSize>;
  static Key KeyOf(const LevelRecord& level);
  std::vector<LevelRecord> Filed() const;
  bool Valid(int level) const { return level >= 1 && level <= Count(); }
  // Writes `levels`, then hands them to the editor; `moved` gives each old
  // number its new one (0: gone).
  bool Write(const std::vector<LevelRecord>& levels, const std::vector<int>& moved);
  bool Swap(int level, int other);
  void AfterEditorHandler();
  void SolveNext();

  EditorFlow& flow_;
  SolveService& service_;
  LevelSetView& view_;
  bool open_ = false;
  std::map<Key, LevelMinimum> minima_;
  std::optional<Key> solving_;
  std::vector<LevelRecord> shown_;
};

}  // namespace prism
