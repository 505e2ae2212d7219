/*
 * Gives DataManager::Load save files that are damaged in many ways and checks that each is refused
 * for the right reason without losing its bytes. Damage is made by cutting a file short, by
 * swapping bytes in an encoded fresh record, or by changing the decoded object graph and writing
 * it again. The fixture's LoadDamaged then writes the file, loads it, checks what every such load
 * must leave behind and returns the problem text for the test to compare. Set-aside files are
 * numbered within the folder, so the tests must either remove them or count along.
 */
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "persistence/sample_records.h"
#include "persistence/save_codec.h"
#include "persistence/save_file_fixture.h"
#include "platform/nrbf/int32_list.h"
#include "platform/nrbf/reader.h"
#include "platform/nrbf/writer.h"
#include "support/bytes.h"
#include "support/unprivileged.h"

namespace {

namespace nrbf = platform::nrbf;
using testing_support::Bytes;
using testing_support::Cat;
using testing_support::ReadBytes;
using testing_support::Text;
using testing_support::WriteBytes;

// Encoded once and shared by the cases below. Callers get a const reference and copy it before
// changing anything.
const Bytes& FreshFile() {
  static const Bytes bytes = EncodeSaveData(SaveData{});
  return bytes;
}

// The fresh record's file with its only occurrence of `from` replaced.
Bytes Replaced(const Bytes& from, const Bytes& to) {
  Bytes bytes = FreshFile();
  const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
  // The second search starts one byte after the first hit, so even an overlapping repeat is
  // noticed. The test for no hit has to come first, because stepping past end() is not allowed.
  if (at == bytes.end() || std::search(at + 1, bytes.end(), from.begin(), from.end()) != bytes.end()) {
    // ASSERT macros return without a value and so cannot be used in a function returning Bytes.
    // The failure is recorded and the bytes go back unchanged.
    ADD_FAILURE() << "the pattern to replace is not in the file exactly once";
    return bytes;
  }
  // Taken as a number because erase invalidates the iterator, and the insertion still needs the
  // place. The replacement may differ in length from what it replaces.
  const auto offset = at - bytes.begin();
  bytes.erase(at, at + static_cast<std::ptrdiff_t>(from.size()));
  bytes.insert(bytes.begin() + offset, to.begin(), to.end());
  return bytes;
}

// A well-formed stream of a fresh record, changed in its object model.
Bytes Changed(const std::function<void(std::vector<nrbf::Member>&)>& change) {
  // Decodes, changes and encodes again, so the writer produces the stream around the change. The
  // faults made this way therefore lie in what the record holds, not in how its bytes are framed.
  auto graph = nrbf::Read(FreshFile());
  if (!graph) {
    ADD_FAILURE() << graph.error();
    return {};
  }
  change(graph->root.members);
  return nrbf::Write(*graph);
}

// Members refer to nested objects through a shared pointer to const, so a list has to be
// completely changed before it is wrapped here.
nrbf::ObjectPtr ListObject(nrbf::Object list) { return std::make_shared<const nrbf::Object>(std::move(list)); }

// Relies on SaveFileTest for the folder, the save path and the record that Load fills.
class DamagedFile : public SaveFileTest {
 protected:
  // Loads `bytes` as the save file and checks the mend: one log line, a fresh
  // record, the file moved aside unchanged. Returns the problem found.
  std::string LoadDamaged(const Bytes& bytes, const std::string& setAsideName) {
    WriteBytes(SaveFile(), bytes);
    // Starts from a filled record, so the comparison with SaveData{} below shows that Load reset
    // it rather than left it alone.
    record_ = samples::Full();
    engine::log::Capture log;
    const LoadOutcome outcome = DataManager::Load();
    EXPECT_EQ(outcome.kind, LoadOutcome::Kind::SetAside);
    EXPECT_EQ(outcome.setAsidePath, folder_ / setAsideName);
    EXPECT_EQ(record_, SaveData{});
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_EQ(ReadBytes(folder_ / setAsideName), bytes);
    // One line in all and one line with "unreadable" together mean that it is the same line.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.Count("unreadable"), 1);
    return outcome.problem;
  }
};

// Cuts two complete files, one encoded here and one from the test data, at each length from 0 up
// to one byte short of the whole.
TEST_F(DamagedFile, EveryTruncationIsSetAside) {
  const Bytes ours = EncodeSaveData(samples::Full());
  const Bytes monos = ReadBytes(std::string(ZOOMTOWN_TEST_DATA) + "/nrbf/full.gd");
  // An empty file would make the loop below run zero times and pass without checking anything.
  ASSERT_FALSE(monos.empty());
  for (const Bytes* whole : {&ours, &monos}) {
    for (std::size_t length = 0; length < whole->size(); ++length) {
      SCOPED_TRACE("first " + std::to_string(length) + " of " + std::to_string(whole->size()) + " bytes");
      LoadDamaged(Bytes(whole->begin(), whole->begin() + static_cast<std::ptrdiff_t>(length)),
                  "coresavernew3.gd.damaged-1");
      // Frees the name, so the next length is again set aside as damaged-1.
      std::filesystem::remove(folder_ / "coresavernew3.gd.damaged-1");
      // One bad length is enough to look into, and going on could repeat the same failure for each
      // remaining byte.
      if (HasFailure()) return;
    }
  }
}

// Pairs each damaged file with a part of the problem text it must give, so a file refused for some
// other reason fails too. Numbers in the byte patterns are little-endian: A0 86 01 00 is 100000,
// an array length that is accepted as a number but runs past the end of the stream. A string's
// length prefix holds seven bits per byte, low bits first, so F0 7F is 112 + 127 * 128 = 16368.
TEST_F(DamagedFile, DamagedFilesAreRefusedForTheirFaultAndAllKept) {
  const Bytes carsOwnedReference{0x09, 4, 0, 0, 0};
  const Bytes firstArray{0x0F, 7, 0, 0, 0, 5, 0, 0, 0, 8};
  // Rebuilds the header of firstArray around another length. The bytes before and after the length
  // must stay equal to those in firstArray, or the case would change more than it claims.
  const auto arrayOfLength = [](Bytes length) { return Cat({{0x0F, 7, 0, 0, 0}, length, {8}}); };
  struct Case {
    const char* name;
    Bytes bytes;
    const char* problem;
  } cases[] = {
      {"text, not a stream", Text("{\"gold\": 5}"), "not a serialization stream"},
      {"language length past the end", Replaced(Text("\x03" "eng"), Text("\xF0\x7F" "eng")),
       "stream ends inside string"},
      {"language length over the limit", Replaced(Text("\x03" "eng"), Text("\xFF\xFF\xFF\xFF\x07" "eng")),
       "longer than allowed"},
      {"language not UTF-8", Replaced(Text("\x03" "eng"), Text("\x03" "e\xFFg")), "not UTF-8"},
      {"member count in the billions", Replaced(Cat({Text("SaveData"), {20, 0, 0, 0}}),
                                                Cat({Text("SaveData"), {0xFF, 0xFF, 0xFF, 0x7F}})),
       "member count 2147483647 out of range"},
      {"negative member count", Replaced(Cat({Text("SaveData"), {20, 0, 0, 0}}),
                                         Cat({Text("SaveData"), {0, 0, 0, 0x80}})),
       "member count -2147483648 out of range"},
      {"array length in the billions", Replaced(firstArray, arrayOfLength({0xFF, 0xFF, 0xFF, 0x7F})),
       "array length 2147483647 out of range"},
      {"negative array length", Replaced(firstArray, arrayOfLength({0xFF, 0xFF, 0xFF, 0xFF})),
       "array length -1 out of range"},
      {"array length past the end", Replaced(firstArray, arrayOfLength({0xA0, 0x86, 0x01, 0})),
       "stream ends inside array"},
      {"list size past its items", Replaced(Bytes{0x09, 7, 0, 0, 0, 5, 0, 0, 0}, Bytes{0x09, 7, 0, 0, 0, 6, 0, 0, 0}),
       "carsOwned: list size 6 outside its items array of 5"},
      {"another class", Replaced(Text("\x08SaveData"), Text("\x08SaveGame")), "holds a SaveGame, not a SaveData"},
      {"reference to no object", Replaced(carsOwnedReference, {0x09, 99, 0, 0, 0}), "carsOwned: no object 99"},
      {"list reference to the language string", Replaced(carsOwnedReference, {0x09, 3, 0, 0, 0}),
       "carsOwned: object 3 is not a class instance"},
      {"boolean byte 2", Replaced(Text("eng\x01\x01\x01"), Text("eng\x02\x01\x01")), "boolean value 2"},
      {"2 MiB of zeros", Bytes(2 << 20), "larger than 1048576 bytes"},
      {"gold of 32 bits", Changed([](auto& m) { m[0].value = std::int32_t{5}; }), "gold: expected a 64-bit integer"},
      {"language as a number", Changed([](auto& m) { m[1].value = std::int64_t{5}; }),
       "activeLanguage: expected a string"},
      {"flag as a number", Changed([](auto& m) { m[2].value = std::int32_t{1}; }),
       "audioEnabled: expected a boolean"},
      {"list as a bare array", Changed([](auto& m) { m[9].value = nrbf::Int32Array{0, 1}; }),
       "carsOwned: expected a list of 32-bit integers"},
      {"list of another element type", Changed([](auto& m) {
         // Only the class name is changed. The items are still an empty 32-bit list, so the
         // refusal has to come from the name.
         nrbf::Object list = nrbf::MakeInt32List({});
         list.className = "System.Collections.Generic.List`1[[System.Int64, mscorlib]]";
         m[13].value = ListObject(std::move(list));
       }),
       "levelHighScores: not a list of 32-bit integers"},
      {"negative list size", Changed([](auto& m) {
         nrbf::Object list = nrbf::MakeInt32List(std::vector<std::int32_t>{1});
         // Member 1 is the list's size. The items array still holds one number, so the size alone
         // is wrong.
         list.members[1].value = std::int32_t{-1};
         m[14].value = ListObject(std::move(list));
       }),
       "exclusiveHighScores: list size -1 outside"},
      {"members in another order", Changed([](auto& m) { std::swap(m[2], m[3]); }),
       "member firstOpen where audioEnabled belongs"},
      {"member renamed", Changed([](auto& m) { m[0].name = "coins"; }), "member coins where gold belongs"},
      {"member missing", Changed([](auto& m) { m.pop_back(); }), "SaveData with 19 members, expected 20"},
      {"member added", Changed([](auto& m) { m.push_back({"extra", std::int32_t{0}}); }),
       "SaveData with 21 members, expected 20"},
  };

  // Nothing is removed between the cases, so the first file becomes damaged-1, the second
  // damaged-2, and so on. A file overwritten by a later one would break the count.
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string problem = LoadDamaged(c.bytes, "coresavernew3.gd.damaged-" + std::to_string(++number));
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }
  // Each set-aside file is still there with what it held.
  number = 0;
  // Walks the cases in the same order as before, so the restarted number again belongs to the case
  // at hand.
  for (const Case& c : cases)
    EXPECT_EQ(ReadBytes(folder_ / ("coresavernew3.gd.damaged-" + std::to_string(++number))), c.bytes) << c.name;
}

// Moving a file needs write permission on its folder, which mode 0555 takes away. The load must
// then report Unreadable instead of SetAside, still give a fresh record and leave the file where
// it is.
TEST_F(DamagedFile, AFileThatCannotBeMovedAsideStaysAndTheGameStartsFresh) {
  const Bytes damaged = Text("damaged");
  WriteBytes(SaveFile(), damaged);
  ::chmod(folder_.path().c_str(), 0555);

  // As root the check runs in a child that dropped its privileges.
  const auto startedFresh = testing_support::AsUnprivileged([&] {
    // Everything is done and judged inside the lambda. When it runs in a child process, its
    // changes to the record and its log lines do not reach the parent, which gets only the
    // returned bool.
    record_ = samples::Full();
    engine::log::Capture log;
    const LoadOutcome outcome = DataManager::Load();
    return outcome.kind == LoadOutcome::Kind::Unreadable && record_ == SaveData{} &&
           log.Count("not set aside") == 1;
  });

  // An empty result means the check could not be run at all, which is kept apart from a check that
  // ran and gave false.
  ASSERT_TRUE(startedFresh.has_value()) << "cannot drop root's privileges";
  EXPECT_TRUE(*startedFresh);
  EXPECT_EQ(ReadBytes(SaveFile()), damaged);
}

}  // namespace
