#include "levelfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace prism {

LevelFileReport ReadLevelFile(const std::filesystem::path& file, LevelTable& table, bool queryReadOnly) {
  table = LevelTable{};
  // One record more than the table holds tells that more exist; how many
  // more comes from the file's size, so a huge file costs no more than this.
  static_assert(sizeof(LevelRecord) == kLevelRecordSize);
  const FileContent content = ReadFileBounded(file, (kMaxLevels + 1) * kLevelRecordSize);
  LevelFileReport report;
  report.error = content.error;
  if (report.error.kind == FileError::Kind::CannotOpen) return report;
  if (queryReadOnly) report.readOnly = IsWriteProtected(file);
  if (report.error) return report;

  const auto bytes = static_cast<std::uintmax_t>(content.bytes.size());
  const std::uintmax_t complete = bytes / kLevelRecordSize;
  const auto stored = static_cast<std::uint16_t>(complete < kMaxLevels ? complete : kMaxLevels);
  if (stored > 0) std::memcpy(table.records.data(), content.bytes.data(), stored * kLevelRecordSize);
  table.count = stored;
  if (complete <= kMaxLevels) {
    report.trailingBytes = bytes % kLevelRecordSize;
    return report;
  }
  // The bound is reached: what follows is counted from the size. A file
  // that grew or shrank meanwhile still reports at least the record seen.
  const std::uintmax_t size = content.size;
  const std::uintmax_t onFile = size >= bytes ? size / kLevelRecordSize : complete;
  report.ignoredRecords = onFile > kMaxLevels ? onFile - kMaxLevels : 1;
  report.trailingBytes = size >= bytes ? size % kLevelRecordSize : 0;
  return report;
}

LevelSaveResult SaveLevelFile(const std::filesystem::path& file, const LevelTable& table, const LevelRecord& work) {
  using Refusal = LevelSaveResult::Refusal;
  if (work.goal == work.start) return {Refusal::EqualLayouts, {}};
  const auto empty = [](const Layout& layout) {
    return std::all_of(layout.cells.begin(), layout.cells.end(), [](StoneKind kind) { return kind == kEmpty; });
  };
  if (empty(work.start)) return {Refusal::EmptyStart, {}};
  if (empty(work.goal)) return {Refusal::EmptyGoal, {}};
  if (table.count > kMaxLevels) return {Refusal::None, FileError::FromErrno(FileError::Kind::Io, EOVERFLOW)};

  const auto* first = reinterpret_cast<const std::byte*>(table.records.data());
  const std::span<const std::byte> content(first, table.count * kLevelRecordSize);
  FileError error = WriteFileReplacing(file, content);
  // The editor tells a write-protected file as one it cannot create.
  if (error.kind == FileError::Kind::ReadOnly) error.kind = FileError::Kind::CannotCreate;
  return {Refusal::None, std::move(error)};
}

FileError WriteLevelFile(const std::filesystem::path& file, std::span<const LevelRecord> levels) {
  if (levels.size() > kMaxLevels) return FileError::FromErrno(FileError::Kind::Io, EOVERFLOW);
  return WriteFileReplacing(file, std::as_bytes(levels));
}

}  // namespace prism
