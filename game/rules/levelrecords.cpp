/*
 * Keeps one player's per-level records in a vector and converts them to and from the records file.
 * Entry finds or creates the slot that RecordWin and SetPar change, and evicts one entry once
 * kMaxEntries are held. Encode writes the header, every entry through Writer and a trailing
 * CRC-32. Decode checks magic, version, exact length and checksum before it reads any entry, and
 * replaces the records only once every entry passed Valid and no layout repeats.
 */
#include "game/rules/levelrecords.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>

namespace prism {
namespace {

constexpr std::array<char, 8> kMagic{'P', 'R', 'I', 'S', 'M', 'R', 'E', 'C'};
constexpr std::uint16_t kNoMoves = 0xFFFF;
constexpr std::uint8_t kSolvedFlag = 1;

std::uint32_t Crc32(std::span<const std::byte> bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  // Each step takes one byte; the table stands in for eight bit rounds, and the value is inverted
  // before and after as in the usual CRC-32.
  for (const std::byte b : bytes) crc = table[(crc ^ std::to_integer<std::uint32_t>(b)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

class Writer {
 public:
  explicit Writer(std::vector<std::byte>& out) : out_(out) {}
  void Bytes(const void* data, std::size_t size) {
    const auto* first = static_cast<const std::byte*>(data);
    out_.insert(out_.end(), first, first + size);
  }
  void U8(std::uint8_t value) { out_.push_back(std::byte{value}); }
  void U16(std::uint16_t value) { Little(value, 2); }
  void U32(std::uint32_t value) { Little(value, 4); }

 private:
  // Lowest byte first: U16(0x1234) appends 0x34, then 0x12.
  void Little(std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out_.push_back(std::byte(static_cast<std::uint8_t>(value >> (8 * i))));
  }
  std::vector<std::byte>& out_;
};

// Reads forward from the span's start; every read relies on Decode having checked the length
// beforehand.
class Reader {
 public:
  explicit Reader(std::span<const std::byte> in) : in_(in) {}
  void Bytes(void* data, std::size_t size) {
    std::memcpy(data, in_.data() + at_, size);
    at_ += size;
  }
  std::uint8_t U8() { return std::to_integer<std::uint8_t>(in_[at_++]); }
  std::uint16_t U16() { return static_cast<std::uint16_t>(Little(2)); }
  std::uint32_t U32() { return Little(4); }

 private:
  std::uint32_t Little(int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value |= std::to_integer<std::uint32_t>(in_[at_++]) << (8 * i);
    return value;
  }
  std::span<const std::byte> in_;
  std::size_t at_ = 0;
};

bool PlausibleDate(std::uint32_t date) {
  // The month is the third and fourth digits from the right and the day the last two; day 31
  // passes in every month.
  const std::uint32_t month = date / 100 % 100, day = date % 100;
  return date >= 19000101 && date <= 99991231 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool Valid(const LevelBest& best) {
  // Decode casts the status byte unchecked, so a value past the last enumerator is refused here.
  // An unsolved entry must carry exactly the unsolved markers. A solved one needs at least one
  // move, non-negative points, and a date that is 0 or plausible.
  if (best.par.status > Par::Status::Unsolvable) return false;
  if (!best.solved) return best.firstSolved == 0 && best.fewestMoves == -1 && best.bestPoints == -1;
  return (best.firstSolved == 0 || PlausibleDate(best.firstSolved)) && best.fewestMoves >= 1 && best.bestPoints >= 0;
}

}  // namespace

Par Par::FromResult(const SolveResult& result) {
  switch (result.status) {
    case SolveStatus::Solved:
      return {Status::Proven, result.lowerBound};
    case SolveStatus::Unsolvable:
      return {Status::Unsolvable, 0};
    case SolveStatus::Unknown:
      break;
  }
  // Unknown, or any other status, keeps the bound the search reached, never below 0.
  return {Status::Bound, std::max(result.lowerBound, 0)};
}

const LevelBest* LevelRecords::Find(const LevelRecord& level) const {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const LevelBest& b) { return b.level == level; });
  return found == entries_.end() ? nullptr : &*found;
}

LevelBest& LevelRecords::Entry(const LevelRecord& level) {
  if (const LevelBest* found = Find(level)) return const_cast<LevelBest&>(*found);
  if (entries_.size() >= kMaxEntries) {
    // Full: a par can be worked out again, a player's record cannot.
    const auto parOnly = std::find_if(entries_.begin(), entries_.end(), [](const LevelBest& b) { return !b.solved; });
    // With no par-only entry, the first entry in the vector goes.
    entries_.erase(parOnly != entries_.end() ? parOnly : entries_.begin());
  }
  LevelBest fresh;
  fresh.level = level;
  entries_.push_back(fresh);
  return entries_.back();
}

bool LevelRecords::RecordWin(const LevelRecord& level, int moves, std::int32_t points, std::uint32_t today) {
  LevelBest& best = Entry(level);
  // The comparison happens afterwards, so a newly created entry always counts as changed because
  // solved flips to true.
  const LevelBest before = best;
  if (!best.solved) {
    best.solved = true;
    best.firstSolved = today;
    best.fewestMoves = moves;
    best.bestPoints = points;
  } else {
    best.fewestMoves = std::min(best.fewestMoves, moves);
    best.bestPoints = std::max(best.bestPoints, points);
  }
  return best != before;
}

bool LevelRecords::SetPar(const LevelRecord& level, const Par& par) {
  LevelBest& best = Entry(level);
  if (best.par == par) return false;
  // A search cut short on a busy machine does not undo what a longer one proved.
  if (best.par.status == Par::Status::Bound && par.status == Par::Status::Bound && par.moves <= best.par.moves) {
    return false;
  }
  // Any other change is taken: a stored Bound 30 stays when a Bound 25 arrives, but a Proven 28
  // replaces it.
  best.par = par;
  return true;
}

std::vector<std::byte> LevelRecords::Encode() const {
  std::vector<std::byte> bytes;
  bytes.reserve(kHeaderSize + entries_.size() * kEntrySize + 4);
  Writer out(bytes);
  out.Bytes(kMagic.data(), kMagic.size());
  out.U16(kVersion);
  out.U16(static_cast<std::uint16_t>(entries_.size()));
  for (const LevelBest& best : entries_) {
    out.Bytes(&best.level, kLevelRecordSize);
    out.U8(best.solved ? kSolvedFlag : 0);
    out.U32(best.firstSolved);
    // Clamped one short of the unsolved marker, so a solved entry with 70000 moves is written as
    // 65534 and still reads back as solved.
    out.U16(best.solved ? static_cast<std::uint16_t>(std::min(best.fewestMoves, kNoMoves - 1)) : kNoMoves);
    out.U32(static_cast<std::uint32_t>(best.bestPoints));
    out.U8(static_cast<std::uint8_t>(best.par.status));
    out.U16(static_cast<std::uint16_t>(std::clamp(best.par.moves, 0, 0xFFFF)));
  }
  // The checksum covers everything written so far, magic included.
  out.U32(Crc32(bytes));
  return bytes;
}

RecordsDecodeResult LevelRecords::Decode(std::span<const std::byte> bytes) {
  // Fewer than eight bytes is Truncated; eight or more with the wrong magic is Foreign, even when
  // the file is shorter than a header.
  if (bytes.size() < kMagic.size()) return {RecordsDamage::Truncated};
  if (std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) return {RecordsDamage::Foreign};
  if (bytes.size() < kHeaderSize + 4) return {RecordsDamage::Truncated};
  Reader in(bytes);
  std::array<char, 8> magic{};
  in.Bytes(magic.data(), magic.size());
  const std::uint16_t version = in.U16();
  if (version != kVersion) return {RecordsDamage::Version, version};
  const std::size_t count = in.U16();
  // For example, a count of 2 needs exactly 12 + 2 × 176 + 4 = 368 bytes; shorter and longer files
  // are both refused.
  const std::size_t expected = kHeaderSize + count * kEntrySize + 4;
  if (bytes.size() < expected) return {RecordsDamage::Truncated};
  if (bytes.size() > expected) return {RecordsDamage::Overlong};
  Reader crcAt(bytes.subspan(expected - 4));
  // The checksum is tested before any entry is parsed, so a CRC mismatch is reported as Checksum
  // even when an entry is also bad.
  if (crcAt.U32() != Crc32(bytes.first(expected - 4))) return {RecordsDamage::Checksum};

  std::vector<LevelBest> entries;
  entries.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    LevelBest best;
    in.Bytes(&best.level, kLevelRecordSize);
    const std::uint8_t flags = in.U8();
    best.solved = (flags & kSolvedFlag) != 0;
    best.firstSolved = in.U32();
    const std::uint16_t moves = in.U16();
    best.fewestMoves = moves == kNoMoves ? -1 : moves;
    best.bestPoints = static_cast<std::int32_t>(in.U32());
    best.par.status = static_cast<Par::Status>(in.U8());
    best.par.moves = in.U16();
    const bool duplicate = std::any_of(entries.begin(), entries.end(), [&](const LevelBest& b) { return b.level == best.level; });
    // Flag bits other than the solved flag must be zero. The first bad entry rejects the whole
    // file and leaves entries_ unchanged.
    if ((flags & ~kSolvedFlag) != 0 || !Valid(best) || duplicate) return {RecordsDamage::BadEntry};
    entries.push_back(best);
  }
  entries_ = std::move(entries);
  return {};
}

std::uint32_t TodayAsNumber() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Returns 0 on failure, which Valid accepts as an unknown first-solve day.
  if (!::localtime_r(&now, &local)) return 0;
  // Builds yyyymmdd from the local calendar; tm_year counts from 1900 and tm_mon from 0.
  return static_cast<std::uint32_t>((local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday);
}

}  // namespace prism
