// The level reader on what it must answer at once: a 1 GiB file (sparse, so
// the bench needs no disk space; the reader reads its first 100 records
// either way), a FIFO nobody writes to and a link to /dev/zero. The goal is
// well under 50 ms each.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/levelfile.h"
#include "temp_dir.h"

namespace prism {
namespace {

using Folder = testing_support::TempDir;

void Read(benchmark::State& state, const std::filesystem::path& file) {
  LevelTable table;
  for (auto _ : state) benchmark::DoNotOptimize(ReadLevelFile(file, table, true));
}

void BM_ReadLevelFileOf1GiB(benchmark::State& state) {
  Folder folder;
  const auto file = folder / "prism.dat";
  const std::vector<char> levels(120 * kLevelRecordSize, 3);
  std::FILE* out = std::fopen(file.c_str(), "wb");
  std::fwrite(levels.data(), 1, levels.size(), out);
  std::fclose(out);
  std::filesystem::resize_file(file, std::uintmax_t{1} << 30);
  Read(state, file);
}
BENCHMARK(BM_ReadLevelFileOf1GiB)->Unit(benchmark::kMillisecond);

void BM_ReadLevelFileThatIsAFifo(benchmark::State& state) {
  Folder folder;
  const auto file = folder / "prism.dat";
  ::mkfifo(file.c_str(), 0644);
  Read(state, file);
}
BENCHMARK(BM_ReadLevelFileThatIsAFifo)->Unit(benchmark::kMillisecond);

void BM_ReadLevelFileLinkedToDevZero(benchmark::State& state) {
  Folder folder;
  const auto file = folder / "prism.dat";
  std::filesystem::create_symlink("/dev/zero", file);
  Read(state, file);
}
BENCHMARK(BM_ReadLevelFileLinkedToDevZero)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace prism
