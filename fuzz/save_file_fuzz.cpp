// Save file bytes from anywhere: the stream reader, the record codec and the
// mending of what decodes. Whatever reads back must write back the same.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz_support.h"
#include "persistence/mend_record.h"
#include "persistence/save_codec.h"
#include "platform/nrbf/reader.h"
#include "platform/nrbf/writer.h"

namespace {

// Without a catalogue, and with one of ten vehicle types (the fresh record's five among them).
const RecordDomain kDomains[] = {{}, {std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}};

void CheckGraph(std::span<const std::uint8_t> bytes) {
  const auto graph = platform::nrbf::Read(bytes);
  if (!graph) return;
  const std::vector<std::uint8_t> written = platform::nrbf::Write(*graph);
  const auto again = platform::nrbf::Read(written);
  fuzz::Require(again.ok() && platform::nrbf::Write(*again) == written,
                "a graph read back writes back the same");
}

void CheckMending(SaveData record, const RecordDomain& domain) {
  MendRecord(record, domain);
  fuzz::Require(MendRecord(record, domain).empty(), "a mended record needs no more mending");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  CheckGraph(bytes);
  const auto record = DecodeSaveData(bytes);
  if (!record) return 0;
  const auto again = DecodeSaveData(EncodeSaveData(*record));
  fuzz::Require(again.ok() && *again == *record, "a decoded record encodes to the same record");
  for (const RecordDomain& domain : kDomains) CheckMending(*record, domain);
  return 0;
}
