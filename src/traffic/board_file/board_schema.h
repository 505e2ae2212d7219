#pragma once
// The names a board file uses: object classes, the custom properties of the
// map (BoardBase) and of lanes (CarSpawn), and list properties. Tiled has no
// list type, so a list is numbered properties: "carSpawners.0", "carSpawners.1", …
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "traffic/board_file/tiled_map.h"

namespace board_schema {

inline constexpr std::string_view kLaneClass = "CarSpawn";
inline constexpr std::string_view kGoalLineClass = "GoalLine";
inline constexpr std::string_view kColliderClass = "BoxCollider";
// Moving hazards: tile objects whose picture is also their box collider.
inline constexpr std::string_view kTrainClass = "TrainSpawn";
inline constexpr std::string_view kBoatClass = "BoatMover";
inline constexpr std::string_view kSpinnerClass = "Spinner";
// Static hazards: tile objects whose picture is their box, solid or a trigger.
inline constexpr std::string_view kStaticHazardClass = "CrashStatic";
// The weather: a rectangle over the board where its particles are born.
inline constexpr std::string_view kWeatherClass = "WeatherEffect";

struct PropertySpec {
  std::string_view name;
  TiledProperty::Type type;
  bool list = false;
};

std::span<const PropertySpec> MapProperties();
std::span<const PropertySpec> LaneProperties();
std::span<const PropertySpec> StaticHazardProperties();
std::span<const PropertySpec> WeatherProperties();
// The properties of a moving hazard's class; empty for other classes.
std::span<const PropertySpec> HazardProperties(std::string_view cls);
bool IsHazardClass(std::string_view cls);
// The schema entry of a property name ("cashLines.3" matches the list "cashLines"), or null.
const PropertySpec* Find(std::span<const PropertySpec> specs, std::string_view name);

// Entries of a list property by index; indices that are not whole numbers are -1.
std::map<int, const TiledProperty*> ListEntries(const std::vector<TiledProperty>& properties,
                                                std::string_view list);
std::vector<int> ObjectIds(const std::vector<TiledProperty>& properties, std::string_view list);

const TiledProperty* Get(const std::vector<TiledProperty>& properties, std::string_view name);
bool FlagOr(const std::vector<TiledProperty>& properties, std::string_view name, bool fallback);
double NumberOr(const std::vector<TiledProperty>& properties, std::string_view name, double fallback);
std::string TextOr(const std::vector<TiledProperty>& properties, std::string_view name, std::string fallback);
// 0 when unset.
int ObjectId(const std::vector<TiledProperty>& properties, std::string_view name);

}  // namespace board_schema
