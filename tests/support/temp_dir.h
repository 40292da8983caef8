/*
 * Gives tests a scratch directory, made by mkdtemp under the system temp path and removed with
 * everything in it when its owner is destroyed, plus a variant that also makes that directory the
 * process's current one for its lifetime. TempWorkingDirectory owns a TempDir and restores the
 * previous working directory before the scratch directory is deleted. WriteBytes and ReadBytes
 * copy raw bytes between a file and a vector of one-byte elements.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace prism::testing_support {

// A fresh directory removed with everything in it at the end of the test.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "prism-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, which is why the writable buffer of `pattern` is
    // passed.
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ignored;
    // Giving the owner full rights back first lets remove_all clear the directory even after a
    // test took them away; errors are swallowed so the destructor never throws.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A fresh directory that is the current one while this object lives, as a
// player's folder is for the programs.
class TempWorkingDirectory {
 public:
  // previous_ is declared before dir_, so the old path is read before the scratch directory exists
  // and is entered.
  TempWorkingDirectory() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(dir_.path()); }
  ~TempWorkingDirectory() {
    std::error_code ignored;
    // This body runs before dir_ is destroyed, so the process has left the directory before it is
    // removed.
    std::filesystem::current_path(previous_, ignored);
  }
  TempWorkingDirectory(const TempWorkingDirectory&) = delete;
  TempWorkingDirectory& operator=(const TempWorkingDirectory&) = delete;

  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  std::filesystem::path previous_;
  TempDir dir_;
};

template <typename Byte>
void WriteBytes(const std::filesystem::path& file, const std::vector<Byte>& bytes) {
  // Restricting to one-byte types makes the cast to char a byte-for-byte copy.
  static_assert(sizeof(Byte) == 1);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

template <typename Byte = unsigned char>
std::vector<Byte> ReadBytes(const std::filesystem::path& file) {
  static_assert(sizeof(Byte) == 1);
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened reads as an empty vector.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace prism::testing_support
