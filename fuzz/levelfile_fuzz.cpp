// The level file as the game and the editor read it, followed by a few
// clicks on what was read. The first byte chooses what stands in the file's
// place: the data as a regular file, a FIFO, a link to /dev/zero, or the data
// at the start of a sparse file of many megabytes.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/levelfile.h"
#include "editor/rules/editorflow.h"
#include "fakeeditorview.h"
#include "fakegameview.h"
#include "game/rules/gameflow.h"

namespace {

// A folder of its own for the run, removed when the program ends: in memory
// (/dev/shm) where the system has one, as each input is written, read and
// probed through the file system several times, which on a disk costs more
// than everything else the target does.
std::filesystem::path FolderBase() {
  std::error_code error;
  if (std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

class Folder {
 public:
  Folder() {
    std::string pattern = (FolderBase() / "prism-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ::abort();
    path_ = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

const std::filesystem::path& LevelFile() {
  static const Folder folder;
  static const std::filesystem::path file = folder.path() / "prism.dat";
  return file;
}

void PutInPlace(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& file = LevelFile();
  ::unlink(file.c_str());
  const int kind = size > 0 ? data[0] % 4 : 0;
  if (kind == 1) {
    ::mkfifo(file.c_str(), 0644);
    return;
  }
  if (kind == 2) {
    ::symlink("/dev/zero", file.c_str());
    return;
  }
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) ::abort();
  if (size > 1 && ::write(fd, data + 1, size - 1) != static_cast<ssize_t>(size - 1)) ::abort();
  if (kind == 3) {
    const off_t megabytes = size > 1 ? data[1] : 1;
    if (::ftruncate(fd, megabytes << 20) != 0) ::abort();
  }
  ::close(fd);
}

// The last bytes of the data, read backwards, as clicks.
struct Script {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t next = 0;
  bool More() const { return next < size && next < 24; }
  std::uint8_t Take() { return data[size - 1 - next++]; }
};

int BoardCoordinate(std::uint8_t byte) { return 30 + byte * 400 / 255; }

void PlayTheGame(const prism::LevelTable& levels, Script script) {
  prism::GameState state;
  prism::testing::FakeGameView view{state};
  prism::GameFlow flow{state, view};
  flow.StartUp(levels);
  while (script.More()) {
    const std::uint8_t what = script.Take();
    const std::uint8_t where = script.More() ? script.Take() : 0;
    switch (what % 4) {
      case 0: flow.SpielfeldMouseDown(prism::MouseButton::Left, BoardCoordinate(where), BoardCoordinate(what)); break;
      case 1: flow.SpielfeldMouseDown(prism::MouseButton::Right, BoardCoordinate(where), BoardCoordinate(what)); break;
      case 2: flow.UhrTimer(); break;
      case 3: flow.NextChanceClick(); break;
    }
  }
}

void EditTheLevels(Script script) {
  prism::EditorState state;
  prism::testing::FakeEditorView view;
  prism::EditorFlow flow{state, view, LevelFile()};
  flow.FormCreate(false);
  flow.FormShow();
  while (script.More()) {
    const std::uint8_t what = script.Take();
    const std::uint8_t where = script.More() ? script.Take() : 0;
    switch (what % 7) {
      case 0: flow.SpielfeldMouseDown(prism::MouseButton::Left, BoardCoordinate(where), BoardCoordinate(what)); break;
      case 1: flow.SpielfeldMouseDown(prism::MouseButton::Right, BoardCoordinate(where), BoardCoordinate(what)); break;
      case 2: flow.StartZielButtonClick(); break;
      case 3: flow.LevelTestClick(); break;
      case 4: flow.BackButtonClick(); break;
      case 5: flow.FarbeAuswahlClick(static_cast<prism::StoneKind>(where % 14)); break;
      case 6:
        view.saveAnswers.push_back(prism::SaveAnswer::No);
        view.levelAnswers.push_back(static_cast<std::uint16_t>(where));
        flow.ShowLevelClick();
        break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PutInPlace(data, size);
  prism::LevelTable levels;
  const prism::LevelFileReport report = prism::ReadLevelFile(LevelFile(), levels, false);
  if (levels.count > prism::kMaxLevels) ::abort();
  if (!report.error) PlayTheGame(levels, Script{data, size});
  EditTheLevels(Script{data, size});
  return 0;
}
