/*
 * Turns the JSON text of the vehicle catalogue into rows and stops with CatalogueError at the
 * first rule broken. ParseCarTypes finds the list and gives each entry to ParseRow, together with
 * the count of rows already taken as its position. ParseRow reads the fields through a RowReader,
 * which puts the file and row in front of the rule in its messages. The starting vehicles are
 * checked last, when the number of rows is known.
 */
#include "progression/car_types.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "persistence/save_data.h"
#include "progression/cars.h"

namespace {

using Json = nlohmann::json;

// Expects an integer. Unsigned values are compared as such first: 18446744073709551615 read as a
// signed 64-bit number would become -1 and pass for an int.
bool FitsInt(const Json& number) {
  using Limits = std::numeric_limits<int>;
  if (number.is_number_unsigned()) return number.get<std::uint64_t>() <= Limits::max();
  const auto value = number.get<std::int64_t>();
  return value >= Limits::min() && value <= Limits::max();
}

class RowReader {
 public:
  // The row number in messages counts from 0, like the ids.
  RowReader(const std::string& file, std::size_t position)
      : where_(file + ", row " + std::to_string(position) + ": ") {}

  [[noreturn]] void Fail(const std::string& rule) const { throw CatalogueError(where_ + rule); }

  int Integer(const Json& row, const char* name) const {
    const auto field = row.find(name);
    if (field == row.end()) Fail(std::string("no \"") + name + "\"");
    if (!field->is_number_integer()) Fail(std::string("\"") + name + "\" is not an integer");
    // get<int> narrows without complaint, so the range has to be checked before it.
    if (!FitsInt(*field)) Fail(std::string("\"") + name + "\" " + field->dump() + " is out of range");
    return field->get<int>();
  }

  int NotNegative(const Json& row, const char* name) const {
    const int value = Integer(row, name);
    if (value < 0) Fail(std::string("\"") + name + "\" " + std::to_string(value) + " is negative");
    return value;
  }

  float OptionalNumber(const Json& row, const char* name) const {
    const auto field = row.find(name);
    // Only an absent field means 0; one that is present but null fails the next check.
    if (field == row.end()) return 0;
    if (!field->is_number()) Fail(std::string("\"") + name + "\" is not a number");
    return field->get<float>();
  }

 private:
  std::string where_;
};

CarData ParseRow(const Json& row, std::size_t position, const std::string& file) {
  const RowReader reader(file, position);
  if (!row.is_object()) reader.Fail("not an object");
  // Braces evaluate left to right, so a row with several bad fields is reported for the first of
  // them in this order.
  const CarData car{reader.Integer(row, "id"), reader.NotNegative(row, "price"),
                    reader.NotNegative(row, "value"), reader.OptionalNumber(row, "particleX")};
  // Rows are found by position, so a misplaced row would price the wrong type.
  if (car.id != static_cast<int>(position))
    reader.Fail("\"id\" " + std::to_string(car.id) + ", but a row's id is its position");
  // The id equals the position by now, so this stops a list long enough to reach row 1000.
  if (Cars::IsSpecial(car.id)) reader.Fail("\"id\" " + std::to_string(car.id) + " is a special vehicle's");
  return car;
}

}  // namespace

std::vector<CarData> ParseCarTypes(std::string_view text, const std::string& file) {
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::exception& error) {  // a number past a double's range is out_of_range, not parse_error
    throw CatalogueError(file + ": not JSON (" + error.what() + ")");
  }
  // On anything but an object find gives end(), so a top-level array ends in the same error as a
  // missing list.
  const auto list = json.find("carTypes");
  if (list == json.end() || !list->is_array()) throw CatalogueError(file + ": no \"carTypes\" list");
  std::vector<CarData> rows;
  for (const Json& row : *list) rows.push_back(ParseRow(row, rows.size(), file));
  // A fresh record owns these; a record with no vehicle left gets them back.
  for (const std::int32_t id : SaveData{}.carsOwned)
    if (id >= static_cast<std::int32_t>(rows.size()))
      throw CatalogueError(file + ": " + std::to_string(rows.size()) +
                           " rows, none for the starting vehicle " + std::to_string(id));
  return rows;
}
