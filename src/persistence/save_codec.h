#pragma once
// The save file's bytes for a record and back: an [MS-NRBF] stream of one
// SaveData, with the three lists as the runtime's generic list of integers.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "persistence/save_data.h"
#include "platform/result.h"

// The library the stream names for SaveData: the game's own assembly.
inline constexpr std::string_view kSaveDataLibrary = "Zoomtown, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

std::vector<std::uint8_t> EncodeSaveData(const SaveData& record);

// The record a file starts with and the bytes its stream took; a save file is
// read as the runtime reads it, up to the stream's end.
struct LeadingRecord {
  SaveData record;
  std::size_t length = 0;
};

// Refuses anything that does not start with exactly a SaveData: other class,
// other members (names, types or order), lists that are not lists of integers.
platform::Result<LeadingRecord> DecodeLeadingSaveData(std::span<const std::uint8_t> bytes);

// As DecodeLeadingSaveData, and refuses any byte after the record.
platform::Result<SaveData> DecodeSaveData(std::span<const std::uint8_t> bytes);
