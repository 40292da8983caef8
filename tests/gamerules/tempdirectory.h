/*
 * Gives each test its own uniquely named directory under the system temp path and deletes it, with
 * everything in it, when the object is destroyed; two helpers read or write a whole file as raw
 * bytes.
 */
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace prism::testing {

// A fresh directory, removed with everything in it at the end.
class TempDirectory {
 public:
  TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gamerules.XXXXXX").string();
    // mkdtemp fills in the X's inside the buffer itself, so the pattern must be a writable string.
    path_ = ::mkdtemp(pattern.data());
  }
  // Copying is deleted so two destructors never remove the same directory.
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;
  // The error_code overload keeps the destructor from throwing when removal fails.
  ~TempDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::vector<char> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const std::filesystem::path& file, const std::vector<char>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace prism::testing
