/*
 * Turns a record into a stream and back by walking one table of names and member pointers, so both
 * directions agree on names, types and order. Encoding passes each field through the ToValue
 * overload for its type and appends the result to the root object. Decoding parses the message,
 * checks class name and member count, then pairs members with fields by position and stops at the
 * first problem. DecodeSaveData builds on DecodeLeadingSaveData and adds only the check that no
 * bytes follow.
 */
#include "persistence/save_codec.h"

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/nrbf/int32_list.h"
#include "platform/nrbf/reader.h"
#include "platform/nrbf/writer.h"

namespace {

namespace nrbf = platform::nrbf;

constexpr std::string_view kSaveDataClass = "SaveData";

template <class T>
struct Field {
  std::string_view name;
  // Being a pointer to member, one entry serves both to read from a const record and to write into
  // a fresh one.
  T SaveData::*member;
};

// In file order; writing and reading both walk this one table.
constexpr std::tuple kFields{
    Field<std::int64_t>{"gold", &SaveData::gold},
    Field<std::string>{"activeLanguage", &SaveData::activeLanguage},
    Field<bool>{"audioEnabled", &SaveData::audioEnabled},
    Field<bool>{"firstOpen", &SaveData::firstOpen},
    Field<bool>{"haptics", &SaveData::haptics},
    Field<std::int32_t>{"activeLevel", &SaveData::activeLevel},
    Field<std::int32_t>{"previousLevelPlayed", &SaveData::previousLevelPlayed},
    Field<std::int32_t>{"didEnjoy", &SaveData::didEnjoy},
    Field<std::int32_t>{"gamesSinceEnjoyed", &SaveData::gamesSinceEnjoyed},
    Field<std::vector<std::int32_t>>{"carsOwned", &SaveData::carsOwned},
    Field<std::int32_t>{"tollsOnboarding", &SaveData::tollsOnboarding},
    Field<bool>{"hasShownTolls", &SaveData::hasShownTolls},
    Field<std::int32_t>{"passedReward", &SaveData::passedReward},
    Field<std::vector<std::int32_t>>{"levelHighScores", &SaveData::levelHighScores},
    Field<std::vector<std::int32_t>>{"exclusiveHighScores", &SaveData::exclusiveHighScores},
    Field<std::int32_t>{"lives", &SaveData::lives},
    Field<std::int32_t>{"gdprPassed", &SaveData::gdprPassed},
    Field<std::int32_t>{"hasAcceptedGDPR", &SaveData::hasAcceptedGDPR},
    Field<std::int32_t>{"personalisedAds", &SaveData::personalisedAds},
    Field<std::int32_t>{"analyticsOn", &SaveData::analyticsOn},
};

// Vectors go to the plain overload below: when both match equally well, the language prefers a
// non-template function. FromValue relies on the same rule.
template <class T>
nrbf::Value ToValue(const T& value) {
  return value;
}

nrbf::Value ToValue(const std::vector<std::int32_t>& items) {
  return std::make_shared<const nrbf::Object>(nrbf::MakeInt32List(items));
}

template <class T>
constexpr std::string_view Kind() {
  if constexpr (std::is_same_v<T, bool>) return "a boolean";
  if constexpr (std::is_same_v<T, std::int32_t>) return "a 32-bit integer";
  if constexpr (std::is_same_v<T, std::int64_t>) return "a 64-bit integer";
  if constexpr (std::is_same_v<T, std::string>) return "a string";
}

template <class T>
platform::Status FromValue(const nrbf::Value& value, T& out) {
  // The alternative held must be exactly T, with no widening: a gold of 5 stored as a 32-bit
  // integer is refused with "gold: expected a 64-bit integer".
  const T* held = std::get_if<T>(&value);
  if (!held) return platform::Error{"expected " + std::string(Kind<T>())};
  out = *held;
  return platform::Ok();
}

platform::Status FromValue(const nrbf::Value& value, std::vector<std::int32_t>& out) {
  const nrbf::ObjectPtr* list = std::get_if<nrbf::ObjectPtr>(&value);
  if (!list) return platform::Error{"expected a list of 32-bit integers"};
  auto items = nrbf::ReadInt32List(**list);
  if (!items) return platform::Error{items.error()};
  out = std::move(*items);
  return platform::Ok();
}

template <class T>
bool ReadField(const nrbf::Member& member, const Field<T>& field, SaveData& record, std::string& problem) {
  // Known names in the wrong place fail too: activeLanguage at index 0 gives "member
  // activeLanguage where gold belongs".
  if (member.name != field.name) {
    problem = "member " + member.name + " where " + std::string(field.name) + " belongs";
    return false;
  }
  const platform::Status read = FromValue(member.value, record.*field.member);
  if (!read) problem = std::string(field.name) + ": " + read.error();
  return read.ok();
}

}  // namespace

std::vector<std::uint8_t> EncodeSaveData(const SaveData& record) {
  nrbf::Graph graph{std::string(kSaveDataLibrary), {std::string(kSaveDataClass), {}}};
  std::apply(
      [&](const auto&... field) {
        (graph.root.members.push_back({std::string(field.name), ToValue(record.*field.member)}), ...);
      },
      kFields);
  return nrbf::Write(graph);
}

platform::Result<LeadingRecord> DecodeLeadingSaveData(std::span<const std::uint8_t> bytes) {
  auto message = nrbf::ReadMessage(bytes);
  if (!message) return platform::Error{message.error()};
  const nrbf::Object& root = message->graph.root;
  if (root.className != kSaveDataClass) return platform::Error{"holds a " + root.className + ", not a SaveData"};
  constexpr std::size_t kCount = std::tuple_size_v<decltype(kFields)>;
  // This must come before the walk below, which indexes members without a bounds check; with 19
  // members the twentieth field would read past the end.
  if (root.members.size() != kCount)
    return platform::Error{"SaveData with " + std::to_string(root.members.size()) + " members, expected " +
                           std::to_string(kCount)};

  SaveData record;
  std::string problem;
  std::size_t index = 0;
  // The && fold runs left to right and stops at the first false, keeping index in step with the
  // table. Its result is dropped, so a non-empty problem is what signals failure; ReadField fills
  // it on each false return.
  std::apply([&](const auto&... field) { (ReadField(root.members[index++], field, record, problem) && ...); },
             kFields);
  if (!problem.empty()) return platform::Error{problem};
  return LeadingRecord{std::move(record), message->length};
}

platform::Result<SaveData> DecodeSaveData(std::span<const std::uint8_t> bytes) {
  auto leading = DecodeLeadingSaveData(bytes);
  if (!leading) return platform::Error{leading.error()};
  // The length is also the offset of the first surplus byte: a stream of 500 bytes in a 503-byte
  // input reports "at byte 500".
  if (leading->length != bytes.size())
    return platform::Error{"at byte " + std::to_string(leading->length) + ": bytes after the message end"};
  return std::move(leading->record);
}
