#pragma once
// Bringing a decoded record into its domain field by field; whatever is within
// bounds stays as it was read.
#include <string>
#include <vector>

#include "persistence/record_domain.h"
#include "persistence/save_data.h"

struct MendedField {
  std::string field;  // the member's name in the save file
  std::string found;  // the value, or a list's entries that were out of bounds
  std::string bound;
  std::string now;  // what the field holds instead

  // "activeLevel held -5, outside 0 to 2147483645; now 0"
  std::string Describe() const;
};

// One entry per field changed, in the record's order; none for a record within bounds.
std::vector<MendedField> MendRecord(SaveData& record, const RecordDomain& domain);
