#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

namespace prism {

// The outcome of a file operation, with the system's own words for a failure.
struct FileError {
  enum class Kind { None, CannotOpen, CannotCreate, ReadOnly, Io };
  Kind kind = Kind::None;
  std::string reason;

  explicit operator bool() const { return kind != Kind::None; }
  static FileError FromErrno(Kind kind, int error);
};

// Writes the whole content to a temporary file beside `target`, flushes it to
// disk and only then renames it over `target`, so a failed or interrupted
// save leaves the previous file byte for byte. A write-protected target is
// refused rather than replaced, as the rename alone would not respect it.
// CannotCreate: nothing could be created there (the old file is untouched);
// ReadOnly: the target is write-protected; Io: a later step failed.
FileError WriteFileReplacing(const std::filesystem::path& target, std::span<const std::byte> content);

// True when the file grants no write permission in its mode bits (the bits,
// not access(): a root process may write anything) or lies on a read-only mount.
bool IsWriteProtected(const std::filesystem::path& file);

// True when the directory lies on a CD or DVD file system (ISO 9660 or UDF).
// Any failure to tell gives false.
bool IsOnOpticalDisc(const std::filesystem::path& directory);

}  // namespace prism
