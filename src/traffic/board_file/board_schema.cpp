/*
 * Holds the tables of property names and types a board file may use, and the helpers that look
 * properties up. The rule checks use Find to match a property with its table entry, while the
 * readers return a value or the caller's fallback. Lists are stored flat, one property per entry
 * named "list.index", and SplitList is the one place that takes such names apart.
 */
#include "traffic/board_file/board_schema.h"

#include <charconv>

namespace board_schema {
namespace {

using T = TiledProperty::Type;

// A third value of true marks a list, written as carSpawners.0, carSpawners.1 and so on. A
// property absent from its table is refused by the rules, so a new one has to be added here before
// a board can use it.
constexpr PropertySpec kMap[] = {
    {"boardID", T::Int},          {"forceCollision", T::Bool},        {"turningLevel", T::Bool},
    {"boostLevel", T::Bool},      {"sendSpeedOverride", T::Float},    {"DangerArrow", T::Object},
    {"DangerArrow2", T::Object},  {"skipFirstDanger", T::Bool},       {"ignoreColliders", T::Object, true},
    {"logo", T::Object},          {"cashLines", T::Object, true},     {"cashLinesInactive", T::Object, true},
    {"carSpawners", T::Object, true}, {"velocityModifiers", T::Float, true}, {"weatherEffect", T::Object},
};

// The names are repeated as text where the properties are read, so renaming one here means
// changing those places too.
constexpr PropertySpec kLane[] = {
    {"direction", T::String},    {"goalLine", T::Object},          {"velocityX", T::Float},
    {"velocityY", T::Float},     {"forceGoalType", T::String},     {"icedRoad", T::Bool},
    {"turningCar", T::Bool},     {"boosterCar", T::Bool},          {"boostAmt", T::Int},
    {"turnAmt", T::Int},         {"flipTurnVelocity", T::Bool},    {"collisionChoices", T::Object, true},
    {"oppositeChoices", T::Object, true},
};

// "CrashType" puts a CrashStatic on a boat or a spinner; trains crash vehicles by themselves.
constexpr PropertySpec kTrain[] = {
    {"neverFlash", T::Bool}, {"direction", T::String}, {"danger2", T::Bool}, {"speedMod", T::Float},
};
// No isTrigger here, so a boat that sets it is refused.
constexpr PropertySpec kBoat[] = {{"direction", T::String}, {"CrashType", T::String}};
constexpr PropertySpec kSpinner[] = {{"CrashType", T::String}};
// "hole" sinks vehicles, any other type is a solid obstacle; isTrigger lets vehicles drive onto it.
constexpr PropertySpec kStaticHazard[] = {{"CrashType", T::String}, {"isTrigger", T::Bool}};
// preset: a particle preset; icesRoads: every lane of the board brakes as on ice.
constexpr PropertySpec kWeather[] = {{"preset", T::String}, {"icesRoads", T::Bool}};

// "name.index" → (name, index); index -1 when it is not a whole number.
std::optional<std::pair<std::string_view, int>> SplitList(std::string_view name) {
  // Splits at the last dot: "cashLines.2" gives ("cashLines", 2), "cashLines.x" gives
  // ("cashLines", -1), and a name without a dot gives nothing. The returned name is a view into
  // the argument and lives no longer than it.
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view digits = name.substr(dot + 1);
  int index = -1;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // Trailing characters as in "2x", an empty index, a negative one and one too large for int all
  // end as -1.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || index < 0) index = -1;
  return std::pair{name.substr(0, dot), index};
}

}  // namespace

std::span<const PropertySpec> MapProperties() { return kMap; }
std::span<const PropertySpec> LaneProperties() { return kLane; }
std::span<const PropertySpec> StaticHazardProperties() { return kStaticHazard; }
std::span<const PropertySpec> WeatherProperties() { return kWeather; }

// Must cover the same classes as IsHazardClass; another class gets an empty table, against which
// every property is unknown.
std::span<const PropertySpec> HazardProperties(std::string_view cls) {
  if (cls == kTrainClass) return kTrain;
  if (cls == kBoatClass) return kBoat;
  if (cls == kSpinnerClass) return kSpinner;
  return {};
}

bool IsHazardClass(std::string_view cls) { return cls == kTrainClass || cls == kBoatClass || cls == kSpinnerClass; }

const PropertySpec* Find(std::span<const PropertySpec> specs, std::string_view name) {
  const auto split = SplitList(name);
  for (const PropertySpec& spec : specs) {
    if (!spec.list && spec.name == name) return &spec;
    // The index is not looked at, so "cashLines.x" still finds its entry and the list check can
    // report the bad index. A bare "cashLines" matches nothing.
    if (spec.list && split && split->first == spec.name) return &spec;
  }
  return nullptr;
}

std::map<int, const TiledProperty*> ListEntries(const std::vector<TiledProperty>& properties,
                                                std::string_view list) {
  // Entries with the same index overwrite each other and the last one stays; all malformed indices
  // share the key -1. The pointers lead into properties, which must outlive the result unchanged.
  std::map<int, const TiledProperty*> entries;
  for (const TiledProperty& property : properties)
    if (auto split = SplitList(property.name); split && split->first == list) entries[split->second] = &property;
  return entries;
}

std::vector<int> ObjectIds(const std::vector<TiledProperty>& properties, std::string_view list) {
  std::vector<int> ids;
  // Ids come in index order, not file order: entries .1 = 8 and .0 = 5 give 5, 8.
  for (const auto& [index, property] : ListEntries(properties, list)) ids.push_back(static_cast<int>(property->number));
  return ids;
}

const TiledProperty* Get(const std::vector<TiledProperty>& properties, std::string_view name) {
  for (const TiledProperty& property : properties)
    if (property.name == name) return &property;
  return nullptr;
}

bool FlagOr(const std::vector<TiledProperty>& properties, std::string_view name, bool fallback) {
  const TiledProperty* property = Get(properties, name);
  // The fallback stands in for a missing property only. The type is not checked here, so the
  // caller relies on the schema check.
  return property ? property->flag : fallback;
}

double NumberOr(const std::vector<TiledProperty>& properties, std::string_view name, double fallback) {
  const TiledProperty* property = Get(properties, name);
  // Serves int, float and object properties alike, as all three keep their value in number.
  return property ? property->number : fallback;
}

std::string TextOr(const std::vector<TiledProperty>& properties, std::string_view name, std::string fallback) {
  const TiledProperty* property = Get(properties, name);
  // A property that is present but empty returns the empty text, not the fallback.
  return property ? property->text : fallback;
}

int ObjectId(const std::vector<TiledProperty>& properties, std::string_view name) {
  // 0 stands for no object, whether the property is missing or holds 0.
  return static_cast<int>(NumberOr(properties, name, 0));
}

}  // namespace board_schema
