#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "game/rules/gameobserver.h"
#include "game/rules/levelrecords.h"

namespace prism {

// What the player must be told about the records file. The window words it.
struct RecordsNotice {
  enum class Kind {
    None,
    SetAside,        // damaged: kept as `keptAs`, a fresh file is started
    SetAsideFailed,  // damaged and could not be renamed: left as it is, nothing is saved
    Unreadable,      // could not be read: left as it is, nothing is saved
    SaveFailed,      // the records stay in memory; the file is as before
  };
  Kind kind = Kind::None;
  RecordsDamage damage = RecordsDamage::None;
  std::uint16_t version = 0;  // of a file of another version
  std::filesystem::path file;
  std::filesystem::path keptAs;
  std::string reason;  // the system's words for a failed read, rename or save

  explicit operator bool() const { return kind != Kind::None; }
};

// The player's records and their file beside the high-score list. The file
// is read once and written whole after every win that improved a record; a
// damaged file is never overwritten but kept under a name of its own, so
// nothing is lost unseen.
class RecordsBook final : public GameObserver {
 public:
  explicit RecordsBook(std::filesystem::path file = kRecordsFileName,
                       std::function<std::uint32_t()> today = TodayAsNumber);

  // Reads the file once; a missing file is an empty book. Later calls do nothing.
  RecordsNotice Load();
  // Writes the file whole, or tells why not; the records stay as they are.
  RecordsNotice Save();

  // Saves after a won level; a failure goes to the notice handler.
  void LevelWon(const LevelRecord& level, int moves, std::int32_t points) override;
  // Par is a cache, worked out again when lost: it is kept in memory and
  // goes to the file with the next save after a win or with Flush, so the
  // searches never hold up a move for a save.
  void StorePar(const LevelRecord& level, const Par& par);
  // Saves what changed since the last save; a failure says nothing.
  void Flush();

  void SetNoticeHandler(std::function<void(const RecordsNotice&)> handler) { onNotice_ = std::move(handler); }

  const LevelRecords& Records() const { return records_; }
  bool Loaded() const { return loaded_; }
  bool SavesBlocked() const { return savesBlocked_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  RecordsNotice SetAside(const RecordsDecodeResult& damage);

  std::filesystem::path file_;
  std::function<std::uint32_t()> today_;
  std::function<void(const RecordsNotice&)> onNotice_;
  LevelRecords records_;
  bool loaded_ = false;
  // A file that could not be read or kept aside is not ours to replace.
  bool savesBlocked_ = false;
  bool unsaved_ = false;
};

// The first free name for keeping a damaged file aside: file.defekt,
// file.defekt.2, file.defekt.3 ...
std::filesystem::path SetAsideName(const std::filesystem::path& file);

}  // namespace prism
