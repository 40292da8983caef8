/*
 * Implements the level-set window's rules on top of the editor flow. Every action builds a new
 * list from the filed levels, writes it, and hands it to the flow with a map from each old number
 * to its new one. Minima are cached by each record's raw bytes, so a result follows its level
 * wherever it moves, and identical levels share one result. One search runs at a time, and each
 * answer starts the next. The flow's listener refreshes the list when the editor changes the
 * table.
 */
#include "editor/rules/levelset.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <system_error>

#include "core/levelfile.h"

namespace prism {

// The listener lambda captures this, so the destructor must clear it.
LevelSet::LevelSet(EditorFlow& flow, SolveService& service, LevelSetView& view)
    : flow_(flow), service_(service), view_(view) {
  flow_.SetLevelSetListener([this] { AfterEditorHandler(); });
}

// Both the flow's listener and the pending search callback capture this, so each is detached here.
LevelSet::~LevelSet() {
  flow_.SetLevelSetListener({});
  service_.Cancel();
}

// The key is the record's first kLevelRecordSize bytes. Equal records get equal keys, which makes
// import's duplicate test and the minima cache agree on what counts as the same level.
LevelSet::Key LevelSet::KeyOf(const LevelRecord& level) {
  Key key;
  std::memcpy(key.data(), &level, key.size());
  return key;
}

void LevelSet::Open() {
  open_ = true;
  // shown_ is the snapshot AfterEditorHandler compares against to tell whether the table changed
  // while the list was open.
  shown_ = Filed();
  view_.ShowLevels();
  SolveNext();
}

// minima_ survives closing, so reopening only searches levels not yet known. solving_ is cleared
// so SolveNext can start again after Open.
void LevelSet::Close() {
  open_ = false;
  service_.Cancel();
  solving_.reset();
}

// Unknown numbers and levels not yet searched both give the default Pending.
LevelMinimum LevelSet::Minimum(int level) const {
  if (!Valid(level)) return {};
  const auto found = minima_.find(KeyOf(Level(level)));
  return found == minima_.end() ? LevelMinimum{} : found->second;
}

bool LevelSet::CanChange() const {
  const EditorState& state = flow_.State();
  return !state.editingLocked && state.editMode != EditMode::Test;
}

// Only the first Count() records, so a new unsaved level in the table stays out of the list.
std::vector<LevelRecord> LevelSet::Filed() const {
  const LevelTable& table = flow_.State().levelTable;
  return {table.records.begin(), table.records.begin() + Count()};
}

void LevelSet::AfterEditorHandler() {
  // A save or a new level changes the table behind the list's back.
  if (!open_ || Filed() == shown_) return;
  shown_ = Filed();
  view_.ShowLevels();
  SolveNext();
}

// Scans from level 1 for the first key without a result, so each answer restarts the scan. A level
// that equals an earlier one is skipped once that one is known. With every level known, nothing is
// requested.
void LevelSet::SolveNext() {
  if (!open_ || solving_) return;
  for (int level = 1; level <= Count(); ++level) {
    const Key key = KeyOf(Level(level));
    if (minima_.contains(key)) continue;
    solving_ = key;
    SolverLimits limits;
    limits.maxTime = kLevelSetSolveBudget;
    // The result is stored under the captured key, not the level number, so a level that moved
    // meanwhile still gets its own minimum.
    service_.Request(Level(level), limits, [this, key](const SolveResult& result) {
      // Cleared before SolveNext below, which would otherwise return at once.
      solving_.reset();
      LevelMinimum minimum;
      switch (result.status) {
        case SolveStatus::Solved: minimum = {LevelMinimum::State::Proven, result.Minimum()}; break;
        case SolveStatus::Unsolvable: minimum.state = LevelMinimum::State::Unsolvable; break;
        case SolveStatus::Unknown: minimum.state = LevelMinimum::State::NotProven; break;
      }
      minima_[key] = minimum;
      view_.ShowLevels();
      SolveNext();
    });
    return;
  }
}

// The file is written first. On failure this returns before ReplaceLevels, so table and editor
// stay as they were.
bool LevelSet::Write(const std::vector<LevelRecord>& levels, const std::vector<int>& moved) {
  const FileError error = WriteLevelFile(flow_.LevelFile(), levels);
  if (error) {
    view_.ShowIoError(flow_.LevelFile().filename().string(), error.reason);
    return false;
  }
  const EditorState& state = flow_.State();
  std::optional<std::uint16_t> current;
  if (state.freshSlot) {
    current = state.currentLevel;  // not on file; the editor keeps it last
  } else if (state.currentLevel >= 1 && static_cast<std::size_t>(state.currentLevel) <= moved.size()) {
    if (const int now = moved[state.currentLevel - 1]; now > 0) current = static_cast<std::uint16_t>(now);
  } else {
    current = state.currentLevel;
  }
  // The search under way may be about a level that is gone; it starts over.
  service_.Cancel();
  solving_.reset();
  flow_.ReplaceLevels(levels, current);
  shown_ = Filed();
  view_.ShowLevels();
  SolveNext();
  return true;
}

// The numbers unchanged: old level n is new level n.
static std::vector<int> Unmoved(int count) {
  std::vector<int> moved(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) moved[static_cast<std::size_t>(i)] = i + 1;
  return moved;
}

bool LevelSet::Swap(int level, int other) {
  // MoveUp(1) asks for level 0 and MoveDown(Count()) for Count()+1. Valid rejects both, and
  // nothing is written.
  if (!CanChange() || !Valid(level) || !Valid(other)) return false;
  std::vector<LevelRecord> levels = Filed();
  std::swap(levels[static_cast<std::size_t>(level - 1)], levels[static_cast<std::size_t>(other - 1)]);
  std::vector<int> moved = Unmoved(Count());
  std::swap(moved[static_cast<std::size_t>(level - 1)], moved[static_cast<std::size_t>(other - 1)]);
  return Write(levels, moved);
}

bool LevelSet::MoveUp(int level) { return Swap(level, level - 1); }
bool LevelSet::MoveDown(int level) { return Swap(level, level + 1); }

bool LevelSet::Delete(int level) {
  if (!CanChange() || !Valid(level)) return false;
  // Confirmation comes first. The save question is asked only when the level being deleted is the
  // one under edit and it is on file, and cancelling it stops the delete.
  if (!view_.AskDelete(Filled(Translated(kDeleteLevelQuestion), {std::to_string(level)}))) return false;
  const EditorState& state = flow_.State();
  if (!state.freshSlot && state.currentLevel == level && !flow_.SaveQuery()) return false;
  // The save may have written the level under edit into the table.
  std::vector<LevelRecord> levels = Filed();
  levels.erase(levels.begin() + (level - 1));
  std::vector<int> moved = Unmoved(Count());
  // Deleting 2 of 4 gives moved {1,0,2,3}: the deleted level maps to 0 and later ones shift down.
  for (int& number : moved) {
    if (number == level) {
      number = 0;
    } else if (number > level) {
      --number;
    }
  }
  return Write(levels, moved);
}

bool LevelSet::Duplicate(int level) {
  if (!CanChange() || !Valid(level) || Count() >= Room()) return false;
  std::vector<LevelRecord> levels = Filed();
  // The copy comes from the file, not the work record, and goes right after the original.
  // Duplicating 2 of 4 gives moved {1,2,4,5}, and the copy becomes 3.
  levels.insert(levels.begin() + level, levels[static_cast<std::size_t>(level - 1)]);
  std::vector<int> moved = Unmoved(Count());
  for (int& number : moved) {
    if (number > level) ++number;
  }
  return Write(levels, moved);
}

bool LevelSet::SortByMinimum() {
  if (!CanChange() || Count() == 0) return false;
  const std::vector<LevelRecord> old = Filed();
  std::vector<int> order(old.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i) + 1;
  // Every level without a proven minimum gets the same rank, so stable_sort keeps their order
  // among themselves.
  const auto rank = [this](int level) {
    const LevelMinimum minimum = Minimum(level);
    return minimum.state == LevelMinimum::State::Proven ? minimum.moves : kMaxLevels * 1000;
  };
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rank(a) < rank(b); });
  std::vector<LevelRecord> levels;
  std::vector<int> moved(old.size());
  // old level order[place] lands at place+1. With levels 1:12 moves, 2:pending and 3:5 moves,
  // order is {3,1,2} and moved is {2,3,1}.
  for (std::size_t place = 0; place < order.size(); ++place) {
    levels.push_back(old[static_cast<std::size_t>(order[place] - 1)]);
    moved[static_cast<std::size_t>(order[place] - 1)] = static_cast<int>(place) + 1;
  }
  return Write(levels, moved);
}

bool LevelSet::Import(const std::filesystem::path& from) {
  if (!CanChange()) return false;
  LevelTable source;
  const LevelFileReport report = ReadLevelFile(from, source, false);
  if (report.error) {
    view_.ShowIoError(from.filename().string(), report.error.reason);
    return false;
  }
  std::vector<LevelRecord> levels = Filed();
  // present also collects the levels taken from the source, so repeats inside the imported file
  // count as duplicates too.
  std::set<Key> present;
  for (const LevelRecord& level : levels) present.insert(KeyOf(level));
  const auto room = static_cast<std::size_t>(Room());
  // Records the reader already ignored count as finding no room.
  std::uintmax_t taken = 0, duplicates = 0, noRoom = report.ignoredRecords;
  for (int n = 1; n <= source.count; ++n) {
    const LevelRecord& level = source[n];
    if (!present.insert(KeyOf(level)).second) {
      ++duplicates;
    } else if (levels.size() >= room) {
      ++noRoom;
    } else {
      levels.push_back(level);
      ++taken;
    }
  }
  std::string text = Filled(Translated(kImportedText), {std::to_string(taken)});
  if (duplicates > 0) text += "\r" + Filled(Translated(kImportDuplicatesText), {std::to_string(duplicates)});
  if (noRoom > 0) text += "\r" + Filled(Translated(kImportNoRoomText), {std::to_string(noRoom)});
  // New levels are appended after the old ones, so every old number stays. If the write fails,
  // only its error is shown and the summary is not.
  if (taken > 0 && !Write(levels, Unmoved(Count()))) return false;
  view_.ShowInformation(text);
  return taken > 0;
}

bool LevelSet::Export(std::span<const int> chosen, const std::filesystem::path& to) {
  std::vector<LevelRecord> levels;
  // Levels are written in the order given. Invalid numbers are skipped, and a number given twice
  // is written twice.
  for (const int level : chosen) {
    if (Valid(level)) levels.push_back(Level(level));
  }
  if (levels.empty()) return false;
  std::error_code ignored;
  // With an error_code, a target that does not exist yet compares as not equivalent, so a new file
  // is allowed.
  if (std::filesystem::equivalent(to, flow_.LevelFile(), ignored)) {
    view_.ShowError(kExportOwnFileText);
    return false;
  }
  const FileError error = WriteLevelFile(to, levels);
  if (error) {
    view_.ShowIoError(to.filename().string(), error.reason);
    return false;
  }
  return true;
}

bool LevelSet::OpenLevel(int level) {
  // The range check makes the narrowing cast below lossless.
  if (!Valid(level)) return false;
  return flow_.OpenLevel(static_cast<std::uint16_t>(level));
}

}  // namespace prism
