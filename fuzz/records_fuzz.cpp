// The records file: any bytes either come back as a clear damage or decode
// to records that encode to the very same bytes, so a file that is taken is
// never rewritten into something else.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "game/rules/levelrecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(data), size);
  prism::LevelRecords records;
  const prism::RecordsDecodeResult result = records.Decode(bytes);
  if (result.damage != prism::RecordsDamage::None) {
    if (!records.Entries().empty()) std::abort();
    return 0;
  }
  const std::vector<std::byte> again = records.Encode();
  if (again.size() != size || !std::equal(again.begin(), again.end(), bytes.begin())) std::abort();
  return 0;
}
