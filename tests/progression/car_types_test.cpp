// The catalogue file's rules: a broken file is refused with its name, the row
// and the rule it breaks.
#include "progression/car_types.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "progression/cars.h"

namespace {

using Json = nlohmann::json;

// Six rows: the five starting vehicles and one to buy.
Json SixRows() {
  // Price is ten times the id and value is the id plus one, so no two fields of a row hold the
  // same number and a mixed-up field would show: row 2 has price 20 and value 3. Every row is
  // valid as it stands, which leaves the caller's change as the one thing wrong.
  Json rows = Json::array();
  for (int id = 0; id < 6; ++id) rows.push_back({{"id", id}, {"price", id * 10}, {"value", id + 1}});
  // The other five rows leave the field out, so one file covers both a given position and the
  // default.
  rows[1]["particleX"] = 0.3;
  return {{"carTypes", rows}};
}

// Returns a reference into the document, so assigning to it or erasing from it changes the file
// itself. The position must be that of an existing row.
Json& Row(Json& file, std::size_t position) { return file["carTypes"][position]; }

// Each row's expected numbers are worked out from its index, so a row read in the wrong place
// fails on id, price and value alike.
TEST(CarTypesFile, RowsAreReadByPositionWithParticlesAtZeroUnlessGiven) {
  const auto rows = ParseCarTypes(SixRows().dump(), "carTypes.json");
  ASSERT_EQ(rows.size(), 6u);
  for (int id = 0; id < 6; ++id) {
    const CarData& car = rows[static_cast<std::size_t>(id)];
    EXPECT_EQ(car.id, id);
    EXPECT_EQ(car.price, id * 10);
    EXPECT_EQ(car.value, id + 1);
    EXPECT_FLOAT_EQ(car.particleX, id == 1 ? 0.3f : 0.0f);
  }
}

// One refused file and what its message must say. The text is a function, so the document is built
// or read when the test runs and not while the suite is being registered. The stream operator
// makes a failing test print the case's name.
struct BrokenFile {
  const char* name;
  std::function<std::string()> text;
  const char* row;  // "" when the fault is not in one row
  const char* rule;
  friend std::ostream& operator<<(std::ostream& out, const BrokenFile& c) { return out << c.name; }
};

// The six rows with one change.
std::function<std::string()> Changed(std::function<void(Json&)> change) {
  // The change is kept by copy and applied to freshly built rows on each call, so no case sees
  // another's edit.
  return [change] {
    Json file = SixRows();
    change(file);
    return file.dump();
  };
}

// For text that is not meant to parse, or whose top level is not the usual object, which an edit
// of the six rows could not express.
std::function<std::string()> Raw(std::string text) {
  return [text] { return text; };
}

// A file under tests/data/catalogue.
std::function<std::string()> Fixture(std::string name) {
  // The path is joined from string literals, so the macro must expand to one. A file that can't be
  // opened yields an empty string rather than an error here.
  return [name] {
    std::ifstream in(ZOOMTOWN_TEST_DATA "/catalogue/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
}

class BrokenCarTypesFile : public testing::TestWithParam<BrokenFile> {};

// The message is put together as file, then row if there is one, then rule, and the three parts
// are checked separately. The test catches by hand because it needs the text as well as the
// exception's type; an exception of another type escapes and fails the test.
TEST_P(BrokenCarTypesFile, IsRefusedNamingTheFileTheRowAndTheRule) {
  const BrokenFile& c = GetParam();
  try {
    ParseCarTypes(c.text(), "assets/catalogue/carTypes.json");
    FAIL() << "accepted";
  } catch (const CatalogueError& error) {
    const std::string message = error.what();
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the message begins with the file's name.
    EXPECT_EQ(message.rfind("assets/catalogue/carTypes.json", 0), 0u) << message;
    EXPECT_NE(message.find(c.rule), std::string::npos) << message;
    // The comma before and the colon after pin the whole row number: "row 1" can't be satisfied by
    // "row 1000". With an empty row the message must not mention one at all.
    if (*c.row)
      EXPECT_NE(message.find(", " + std::string(c.row) + ": "), std::string::npos) << message;
    else
      EXPECT_EQ(message.find(", row "), std::string::npos) << message;
  }
}

// Case names become part of the test names, so they must be unique and made of letters and digits.
// In RowLeftOut, erasing position 2 moves the row with id 3 into its place, which is why the
// message speaks of row 2 and id 3.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, BrokenCarTypesFile,
    testing::Values(
        BrokenFile{"CutShort", Raw(R"({"carTypes": [{"id": 0,)"), "", "not JSON"},
        BrokenFile{"NumberPastADouble", Fixture("price_past_double.json"), "", "not JSON"},
        BrokenFile{"NoList", Raw(R"({"cars": []})"), "", R"(no "carTypes" list)"},
        BrokenFile{"ListIsAnObject", Raw(R"({"carTypes": {}})"), "", R"(no "carTypes" list)"},
        BrokenFile{"TopLevelIsAList", Raw("[]"), "", R"(no "carTypes" list)"},
        BrokenFile{"EmptyList", Raw(R"({"carTypes": []})"), "", "0 rows, none for the starting vehicle 0"},
        BrokenFile{"TooFewForTheStartingVehicles", Changed([](Json& f) {
                     // Keeps ids 0, 1 and 2, so 3 is the first starting vehicle without a row.
                     Json& rows = f["carTypes"];
                     rows.erase(rows.begin() + 3, rows.end());
                   }),
                   "", "3 rows, none for the starting vehicle 3"},
        BrokenFile{"RowIsANumber", Changed([](Json& f) { Row(f, 2) = 5; }), "row 2", "not an object"},
        BrokenFile{"NoId", Changed([](Json& f) { Row(f, 0).erase("id"); }), "row 0", R"(no "id")"},
        BrokenFile{"NoPrice", Changed([](Json& f) { Row(f, 3).erase("price"); }), "row 3", R"(no "price")"},
        BrokenFile{"NoValue", Changed([](Json& f) { Row(f, 4).erase("value"); }), "row 4", R"(no "value")"},
        BrokenFile{"ValueAsText", Changed([](Json& f) { Row(f, 1)["value"] = "7"; }), "row 1",
                   R"("value" is not an integer)"},
        BrokenFile{"FractionalPrice", Changed([](Json& f) { Row(f, 4)["price"] = 2.5; }), "row 4",
                   R"("price" is not an integer)"},
        BrokenFile{"PricePast32Bits", Changed([](Json& f) { Row(f, 5)["price"] = 3000000000u; }), "row 5",
                   R"("price" 3000000000 is out of range)"},
        BrokenFile{"ValueBelow32Bits", Changed([](Json& f) { Row(f, 5)["value"] = -3000000000; }), "row 5",
                   R"("value" -3000000000 is out of range)"},
        BrokenFile{"NegativePrice", Changed([](Json& f) { Row(f, 5)["price"] = -10; }), "row 5",
                   R"("price" -10 is negative)"},
        BrokenFile{"NegativeValue", Changed([](Json& f) { Row(f, 2)["value"] = -1; }), "row 2",
                   R"("value" -1 is negative)"},
        BrokenFile{"ParticlePositionAsText", Changed([](Json& f) { Row(f, 1)["particleX"] = "0.3"; }),
                   "row 1", R"("particleX" is not a number)"},
        BrokenFile{"MisplacedId", Changed([](Json& f) { Row(f, 3)["id"] = 4; }), "row 3",
                   R"("id" 4, but a row's id is its position)"},
        BrokenFile{"RowLeftOut", Changed([](Json& f) { f["carTypes"].erase(2); }), "row 2", R"("id" 3, but)"},
        BrokenFile{"RowForASpecialVehicle", Changed([](Json& f) {
                     // Continues from the sixth row without a gap, so every id up to 1000 equals
                     // its position. Row 1000 therefore breaks only the rule on special ids, not
                     // the one on positions.
                     for (int id = 6; id <= 1000; ++id)
                       f["carTypes"].push_back({{"id", id}, {"price", 1}, {"value", 1}});
                   }),
                   "row 1000", R"("id" 1000 is a special vehicle's)"}),
    [](const auto& test) { return std::string(test.param.name); });

// The expected list is every position from 0 upwards. Comparing whole vectors also catches an
// extra id, such as a special vehicle's, and a different order.
TEST(CarsSaveRecordDomain, ASaveMayOwnTheIdOfEveryCatalogueRowAndNoOther) {
  engine::Engine engine{engine::Engine::Options{}};
  const RecordDomain domain = Cars::SaveRecordDomain();
  ASSERT_TRUE(domain.knownCarIds.has_value());
  std::vector<int> positions(Cars::carTypes().size());
  for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = static_cast<int>(i);
  EXPECT_EQ(*domain.knownCarIds, positions);
}

}  // namespace
