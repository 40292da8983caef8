/*
 * Connects LevelRecords to its file and reports trouble as RecordsNotice values. Load runs at most
 * once, and every other entry point calls it first, so nothing is written before the file has been
 * inspected. A damaged file is renamed aside. An unreadable file or a failed rename sets
 * savesBlocked_, after which Save writes nothing. Wins are saved at once; pars only set unsaved_
 * for Flush.
 */
#include "game/rules/recordsbook.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <utility>

#include "core/filesystem.h"

namespace prism {

namespace {

RecordsNotice Notice(RecordsNotice::Kind kind, const std::filesystem::path& file, std::string reason) {
  RecordsNotice notice;
  notice.kind = kind;
  notice.file = file;
  notice.reason = std::move(reason);
  return notice;
}

}  // namespace

std::filesystem::path SetAsideName(const std::filesystem::path& file) {
  std::filesystem::path name = file;
  name += ".defekt";
  // symlink_status makes a dangling link count as taken.
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name)); ++n) {
    name = file;
    name += ".defekt." + std::to_string(n);
  }
  return name;
}

RecordsBook::RecordsBook(std::filesystem::path file, std::function<std::uint32_t()> today)
    : file_(std::move(file)), today_(std::move(today)) {}

RecordsNotice RecordsBook::Load() {
  if (loaded_) return {};
  loaded_ = true;
  const FileContent content = ReadFileBounded(file_, LevelRecords::kMaxFileSize + 1);
  // A missing file only means there are no records yet, so saves stay allowed.
  if (content.error.kind == FileError::Kind::CannotOpen && content.error.error == ENOENT) return {};
  if (content.error) {
    savesBlocked_ = true;
    return Notice(RecordsNotice::Kind::Unreadable, file_, content.error.reason);
  }
  const RecordsDecodeResult result = records_.Decode(content.bytes);
  if (result.damage == RecordsDamage::None) return {};
  return SetAside(result);
}

RecordsNotice RecordsBook::SetAside(const RecordsDecodeResult& damage) {
  RecordsNotice notice = Notice(RecordsNotice::Kind::SetAsideFailed, file_, {});
  notice.damage = damage.damage;
  notice.version = damage.version;
  // The name is taken without replacing: a file kept before stays.
  for (int tries = 0; tries < 100; ++tries) {
    const std::filesystem::path keptAs = SetAsideName(file_);
    if (::renameat2(AT_FDCWD, file_.c_str(), AT_FDCWD, keptAs.c_str(), RENAME_NOREPLACE) == 0) {
      notice.kind = RecordsNotice::Kind::SetAside;
      notice.keptAs = keptAs;
      return notice;
    }
    // EEXIST means the name was taken between choosing it and renaming; the next try picks a fresh
    // name, up to 100 times.
    if (errno != EEXIST) {
      notice.reason = ReasonText(errno);
      break;
    }
  }
  savesBlocked_ = true;
  return notice;
}

RecordsNotice RecordsBook::Save() {
  // Load comes first, so a save never replaces a file that was not inspected.
  Load();
  if (savesBlocked_) return {};
  const FileError error = WriteFileReplacing(file_, records_.Encode());
  if (!error) {
    unsaved_ = false;
    return {};
  }
  return Notice(RecordsNotice::Kind::SaveFailed, file_, error.reason);
}

void RecordsBook::LevelWon(const LevelRecord& level, int moves, std::int32_t points) {
  if (const RecordsNotice notice = Load(); notice && onNotice_) onNotice_(notice);
  // Nothing is saved when the win beat no record.
  if (!records_.RecordWin(level, moves, points, today_())) return;
  if (const RecordsNotice notice = Save(); notice && onNotice_) onNotice_(notice);
}

void RecordsBook::StorePar(const LevelRecord& level, const Par& par) {
  if (const RecordsNotice notice = Load(); notice && onNotice_) onNotice_(notice);
  if (records_.SetPar(level, par)) unsaved_ = true;
}

void RecordsBook::Flush() {
  if (unsaved_) Save();
}

}  // namespace prism
