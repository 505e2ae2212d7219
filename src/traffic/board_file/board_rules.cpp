/*
 * Checks a parsed board against the rules the game code relies on and returns each breach as a
 * BoardProblem. A Checker handles the map's own properties first, which fills the board id, the
 * lane list and the cash-line slots, then walks the objects and compares them with that state. A
 * failed check is recorded and the walk goes on, so one run reports as much as it can. Property
 * names and types come from board_schema, and the single checks add what a schema cannot express,
 * such as references, counts and positions.
 */
#include "traffic/board_file/board_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "traffic/board_base.h"
#include "traffic/board_file/board_schema.h"
#include "traffic/board_file/board_units.h"
#include "traffic/crash_area.h"
#include "traffic/directions.h"

namespace {

namespace schema = board_schema;
using Properties = std::vector<TiledProperty>;

const char* TypeName(TiledProperty::Type type) {
  // There is no default case, so a compiler can warn when a new type lacks a name here.
  switch (type) {
    case TiledProperty::Type::Bool: return "bool";
    case TiledProperty::Type::Int: return "int";
    case TiledProperty::Type::Float: return "float";
    case TiledProperty::Type::String: return "string";
    case TiledProperty::Type::Object: return "object";
  }
  return "?";
}

// The id in "board_<id>.tmj", if the name has that form.
std::optional<int> FileBoardID(std::string_view file) {
  const auto slash = file.find_last_of("/\\");
  if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
  if (!file.starts_with("board_") || !file.ends_with(".tmj")) return std::nullopt;
  // Six characters of "board_" and four of ".tmj" make the 10: "board_12.tmj" has 12 characters,
  // which leaves 2 for "12". The two parts cannot overlap, so the subtraction never goes below
  // zero.
  const std::string_view digits = file.substr(6, file.size() - 10);
  int id = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // The number must fill the whole middle part: "12b" stops early and an id too large for int sets
  // error.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return id;
}

// Holds one check of one map. It keeps references to its arguments, so they must outlive it, and
// Run moves the problems out, so an instance serves for a single run.
class Checker {
 public:
  Checker(const TiledMap& map, const std::string& file, const BoardRuleContext& context)
      : map_(map), file_(file), context_(context) {}

  BoardProblems Run() {
    // Must come before the objects: lanes are compared with laneIds_, cashSlots_ and boardID_,
    // which stay empty or -1 until CheckMap fills them.
    CheckMap();
    for (const TiledLayer& layer : map_.layers)
      for (const TiledObject& object : layer.objects) CheckObject(object, layer);
    return std::move(problems_);
  }

 private:
  void Fail(const std::string& where, const std::string& rule) { problems_.push_back({file_, where, rule}); }

  void CheckSchema(const std::string& where, const Properties& properties, std::span<const schema::PropertySpec> specs,
                   std::string_view owner) {
    for (const TiledProperty& property : properties) {
      // The schema test does not stop the caller, so later checks may still read a property whose
      // type was just refused. The board is refused by then in any case.
      const schema::PropertySpec* spec = schema::Find(specs, property.name);
      if (!spec) {
        Fail(where, "property \"" + property.name + "\" is not one " + std::string(owner) + " has");
      } else if (spec->type != property.type) {
        Fail(where, "property \"" + property.name + "\" must have type " + TypeName(spec->type));
      }
    }
  }

  // A list's indices run 0, 1, 2, … without gaps, or stay below `slots` when it has slots.
  std::map<int, const TiledProperty*> CheckList(const std::string& where, const Properties& properties,
                                                std::string_view list, std::size_t slots = 0) {
    // The map is sorted by index, so the loop sees entries in numeric order whatever their order
    // in the file. An index that is not a whole number arrives as -1 and therefore comes first.
    auto entries = schema::ListEntries(properties, list);
    int expected = 0;
    for (const auto& [index, property] : entries) {
      const std::string name(property->name);
      if (index < 0) Fail(where, "\"" + name + "\" must end in a whole number");
      else if (slots && static_cast<std::size_t>(index) >= slots)
        Fail(where, "\"" + name + "\" is past the board's " + std::to_string(slots) + " cash-line slots");
      else if (!slots && index != expected)
        Fail(where, "\"" + name + "\" leaves a gap: " + std::string(list) + "." + std::to_string(expected) + " is missing");
      // Continuing from the index found reports a gap once: with 0, 1, 3, 4 the entry 3 names 2 as
      // missing, and 4 passes. After a -1 the count starts at 0 again.
      expected = index + 1;
    }
    return entries;
  }

  // The object a reference names, if it is there and of the wanted kind.
  const TiledObject* Reference(const std::string& where, const TiledProperty& property, std::string_view wantedClass,
                               bool wantTile) {
    // Object references carry their id in the number field.
    const int id = static_cast<int>(property.number);
    const TiledObject* target = map_.FindObject(id);
    if (!target) {
      Fail(where, "\"" + property.name + "\" names no object of this board (id " + std::to_string(id) + ")");
      return nullptr;
    }
    // A tile is wanted for its picture, so its class is ignored; callers then pass an empty
    // wantedClass. Every null return has already been reported, so callers need not report it
    // again.
    if (wantTile && !target->gid) {
      Fail(where, "\"" + property.name + "\" must name a tile object (a sprite), not " + target->Label());
      return nullptr;
    }
    if (!wantTile && target->cls != wantedClass) {
      Fail(where, "\"" + property.name + "\" must name a " + std::string(wantedClass) + ", not " + target->Label());
      return nullptr;
    }
    return target;
  }

  void CheckMap() {
    const std::string where = "map";
    const Properties& properties = map_.properties;
    CheckSchema(where, properties, schema::MapProperties(), "a board");
    const TiledProperty* id = schema::Get(properties, "boardID");
    const auto fileID = FileBoardID(file_);
    if (!fileID) Fail(where, "the file name must be board_<id>.tmj");
    if (!id || id->type != TiledProperty::Type::Int) Fail(where, "boardID (int) must be set");
    else if (fileID && static_cast<int>(id->number) != *fileID)
      Fail(where, "boardID " + std::to_string(static_cast<int>(id->number)) + " does not match the file name");
    // The value read is kept even if it disagrees with the file name, since the lanes' cash-line
    // look-up depends on it.
    boardID_ = id ? static_cast<int>(id->number) : -1;

    // A missing value reads as -1, the default step. Zero and other negative numbers are refused,
    // and so is NaN, because the test is written as not above 0.
    const double step = schema::NumberOr(properties, "sendSpeedOverride", -1);
    if (step != -1 && !(step > 0)) Fail(where, "sendSpeedOverride must be -1 (the default step) or above 0");

    // Id 0 means that no object is named, so these pictures may be left out; a reference that is
    // set must name a tile object.
    for (const char* single : {"DangerArrow", "DangerArrow2", "logo"})
      if (const TiledProperty* reference = schema::Get(properties, single); reference && reference->number != 0)
        Reference(where, *reference, "", true);
    if (const TiledProperty* weather = schema::Get(properties, "weatherEffect"); weather && weather->number != 0)
      Reference(where, *weather, schema::kWeatherClass, false);

    for (const auto& [index, entry] : CheckList(where, properties, "carSpawners"))
      if (const TiledObject* lane = Reference(where, *entry, schema::kLaneClass, false)) {
        // Only lanes whose reference resolved are remembered. A lane listed twice is kept once, so
        // the minimum counts below are of distinct lanes.
        if (!std::count(laneIds_.begin(), laneIds_.end(), lane->id)) laneIds_.push_back(lane->id);
        else Fail(where, "\"" + entry->name + "\" lists " + lane->Label() + " a second time");
      }
    if (laneIds_.empty()) Fail(where, "carSpawners must list at least one lane");
    if (context_.firstPlay && laneIds_.size() < 3) Fail(where, "the first-play board needs at least three lanes in carSpawners");

    const auto modifiers = CheckList(where, properties, "velocityModifiers");
    // Counted from the raw entries rather than laneIds_, so a broken or repeated lane reference
    // does not also cause a false mismatch here.
    if (modifiers.size() != schema::ListEntries(properties, "carSpawners").size())
      Fail(where, "velocityModifiers needs exactly one entry per lane of carSpawners (" +
                      std::to_string(modifiers.size()) + " for " +
                      std::to_string(schema::ListEntries(properties, "carSpawners").size()) + ")");

    for (const auto& [index, entry] : CheckList(where, properties, "ignoreColliders"))
      Reference(where, *entry, schema::kColliderClass, false);

    // Cash lines sit in fixed slots, so gaps are allowed: entries 0 and 3 alone are fine as long
    // as both are below kCashLineSlots.
    const auto lines = CheckList(where, properties, "cashLines", BoardBase::kCashLineSlots);
    const auto dims = CheckList(where, properties, "cashLinesInactive", BoardBase::kCashLineSlots);
    for (const auto& [index, entry] : lines) Reference(where, *entry, "", true);
    for (const auto& [index, entry] : dims) {
      Reference(where, *entry, "", true);
      // A dim line shares the index of its cash line: cashLinesInactive.2 needs cashLines.2, while
      // a cash line may go without a dim one.
      if (!lines.count(index)) Fail(where, "\"" + entry->name + "\" is a dim line without its cash line");
    }
    // Slots count as set even when their reference failed, so a lane that lights one does not add
    // a second problem for the same cause.
    for (const auto& [index, entry] : lines) cashSlots_.insert(index);
  }

  void CheckObject(const TiledObject& object, const TiledLayer& layer) {
    const std::string where = object.Label();
    // A gid of 0 means the object has no picture. at() throws for an unknown gid, so the map must
    // hold a tile for each gid in use.
    if (object.gid && context_.spriteExists && !context_.spriteExists(map_.tiles.at(object.gid).sprite))
      Fail(where, "its image \"" + map_.tiles.at(object.gid).sprite + "\" is not a sprite resource");
    // Each class with its own check returns from here, so the tests below see just goal lines,
    // colliders, plain objects and unknown classes.
    if (object.cls == schema::kLaneClass) return CheckLane(object, where);
    if (schema::IsHazardClass(object.cls)) return CheckHazard(object, where);
    if (object.cls == schema::kStaticHazardClass) return CheckStaticHazard(object, layer, where);
    if (object.cls == schema::kWeatherClass) return CheckWeather(object, where);
    if (!object.cls.empty() && object.cls != schema::kGoalLineClass && object.cls != schema::kColliderClass)
      Fail(where, "class \"" + object.cls + "\" is not one a board uses (CarSpawn, GoalLine, BoxCollider, TrainSpawn, "
                  "BoatMover, Spinner, CrashStatic, WeatherEffect or none)");
    if (!object.properties.empty()) Fail(where, "only CarSpawn objects, hazards and the weather carry properties");
    if (object.cls == schema::kColliderClass && (object.width <= 0 || object.height <= 0 || object.point))
      Fail(where, "a BoxCollider must be a rectangle with a size");
  }

  void CheckLane(const TiledObject& lane, const std::string& where) {
    const Properties& properties = lane.properties;
    CheckSchema(where, properties, schema::LaneProperties(), "a CarSpawn");
    // Works with the carSpawners check in CheckMap from the other side: there each entry must be a
    // lane, here each lane must be an entry.
    if (!std::count(laneIds_.begin(), laneIds_.end(), lane.id)) Fail(where, "the lane is not listed in the map's carSpawners");

    // A missing direction reads as empty text and goes through the same name test.
    const std::string direction = schema::TextOr(properties, "direction", "");
    if (!directions::IsLaneName(direction))
      Fail(where, "direction \"" + direction + "\" must be up, down, left or right, or one of them with a suffix");
    else if (!cashSlots_.count(directions::CashLineIndex(direction, boardID_)))
      Fail(where, "direction \"" + direction + "\" lights cash line " +
                      std::to_string(directions::CashLineIndex(direction, boardID_)) + ", which the map does not set");

    // One axis may be zero, as in (0, -3); only both together leave the lane without a direction
    // of travel.
    if (schema::NumberOr(properties, "velocityX", 0) == 0 && schema::NumberOr(properties, "velocityY", 0) == 0)
      Fail(where, "the travel vector (velocityX, velocityY) must not be zero");
    const std::string goalType = schema::TextOr(properties, "forceGoalType", "none");
    if (goalType != directions::kNoGoalType && !directions::IsBaseWord(goalType))
      Fail(where, "forceGoalType \"" + goalType + "\" must be up, down, left, right or none");

    const TiledProperty* goal = schema::Get(properties, "goalLine");
    // The type is tested again below because CheckSchema has already reported a goalLine of the
    // wrong type, whose number is no object id.
    if (!goal || goal->number == 0) Fail(where, "goalLine must be set");
    else if (goal->type == TiledProperty::Type::Object) Reference(where, *goal, schema::kGoalLineClass, false);

    // Either the lane's own flag or the map's boostLevel makes it a booster lane. A missing
    // boostAmt reads as 0 and is refused.
    const bool booster = schema::FlagOr(properties, "boosterCar", false) || schema::FlagOr(map_.properties, "boostLevel", false);
    if (booster && schema::NumberOr(properties, "boostAmt", 0) == 0)
      Fail(where, "a booster lane needs a boostAmt other than 0");

    // Only the collision partners are counted; oppositeChoices may be empty.
    const auto partners = CheckPartners(lane, where, "collisionChoices");
    CheckPartners(lane, where, "oppositeChoices");
    // forceCollision counts as on when the map leaves it out.
    if (schema::FlagOr(map_.properties, "forceCollision", true) && partners == 0)
      Fail(where, "forceCollision is on, so the lane must list at least one lane in collisionChoices");
  }

  // A hazard's picture is its collider; a train that warns needs the arrow it blinks.
  void CheckHazard(const TiledObject& hazard, const std::string& where) {
    CheckSchema(where, hazard.properties, schema::HazardProperties(hazard.cls), "a " + hazard.cls);
    if (!hazard.gid || hazard.width <= 0 || hazard.height <= 0)
      Fail(where, "a " + hazard.cls + " must be a tile object (a sprite) with a size");
    const bool train = hazard.cls == schema::kTrainClass;
    // The fallback "right" is in both lists below, so a hazard without a direction passes.
    const std::string direction = schema::TextOr(hazard.properties, "direction", "right");
    const std::vector<std::string> known =
        train ? std::vector<std::string>{"right", "left", "up", "circle"} : std::vector<std::string>{"right", "down"};
    // Spinners are left out, since their schema has no direction.
    if (hazard.cls != schema::kSpinnerClass && !std::count(known.begin(), known.end(), direction))
      Fail(where, "direction \"" + direction + "\" is not one a " + hazard.cls + " moves in");
    // The rest concerns the warning arrow, which circling trains and those with neverFlash do not
    // need.
    if (!train || direction == "circle" || schema::FlagOr(hazard.properties, "neverFlash", false)) return;
    // danger2 matters just for trains going left: left with danger2 needs DangerArrow2, while
    // right with danger2 still needs DangerArrow.
    const bool second = direction == "left" && schema::FlagOr(hazard.properties, "danger2", false);
    const char* arrow = second ? "DangerArrow2" : "DangerArrow";
    if (schema::ObjectId(map_.properties, arrow) == 0)
      Fail(where, std::string("the train blinks ") + arrow + ", which the map does not set");
  }

  // Vehicles crash into a solid hazard only while they are in the central
  // area; a trigger takes them anywhere.
  void CheckStaticHazard(const TiledObject& hazard, const TiledLayer& layer, const std::string& where) {
    CheckSchema(where, hazard.properties, schema::StaticHazardProperties(), "a CrashStatic");
    if (!hazard.gid || hazard.width <= 0 || hazard.height <= 0) {
      Fail(where, "a CrashStatic must be a tile object (a sprite) with a size");
      return;
    }
    if (schema::TextOr(hazard.properties, "CrashType", "").empty())
      Fail(where, "CrashType must be set: \"hole\", or the name of a solid obstacle");
    // Triggers work anywhere on the board, so their position is not tested.
    if (schema::FlagOr(hazard.properties, "isTrigger", false)) return;
    const engine::Vec2 centre = board_units::ObjectCentre(map_, layer, hazard);
    const double radians = hazard.rotation * 3.14159265358979323846 / 180;
    const double w = hazard.width / 2, h = hazard.height / 2;
    // Half extents of the upright box around the turned picture. For 100 by 40, w is 50 and h is
    // 20: unrotated that gives 50 and 20 before ToUnits, at 90 degrees 20 and 50, at 45 degrees
    // about 49.5 both ways.
    const float halfX = board_units::ToUnits(std::fabs(w * std::cos(radians)) + std::fabs(h * std::sin(radians)));
    const float halfY = board_units::ToUnits(std::fabs(w * std::sin(radians)) + std::fabs(h * std::cos(radians)));
    // Refused only when the box lies wholly beyond one side of the area; touching the edge is
    // enough to pass.
    if (centre.x - halfX > crash_area::kHalfWidth || centre.x + halfX < -crash_area::kHalfWidth ||
        centre.y - halfY > crash_area::kTop || centre.y + halfY < crash_area::kBottom)
      Fail(where, "a solid CrashStatic must reach into x -2.7..2.7, y -3.5..2.5, where vehicles crash; "
                  "out there only a trigger (isTrigger) takes them");
  }

  void CheckWeather(const TiledObject& weather, const std::string& where) {
    CheckSchema(where, weather.properties, schema::WeatherProperties(), "a WeatherEffect");
    if (weather.gid || weather.point || weather.width <= 0 || weather.height <= 0)
      Fail(where, "a WeatherEffect must be a rectangle with a size, the area its particles are born in");
    const std::string preset = schema::TextOr(weather.properties, "preset", "");
    if (preset.empty()) Fail(where, "preset must name the particle preset of the weather");
    else if (context_.presetExists && !context_.presetExists(preset))
      Fail(where, "preset \"" + preset + "\" is not a particle preset resource");
    // CheckMap makes sure the named object is a WeatherEffect, and this test refuses any other
    // one, so a board cannot hold two.
    if (schema::ObjectId(map_.properties, "weatherEffect") != weather.id)
      Fail(where, "the map's weatherEffect does not name it; a board has one weather, the one it names");
  }

  // Partners are other lanes of this board; crossing partners are of another stream.
  std::size_t CheckPartners(const TiledObject& lane, const std::string& where, std::string_view list) {
    // Crossing partners are compared by their full direction text, so "up" and "up" with a suffix
    // count as different streams.
    const bool crossing = list == "collisionChoices";
    const auto entries = CheckList(where, lane.properties, list);
    for (const auto& [index, entry] : entries) {
      const TiledObject* partner = Reference(where, *entry, schema::kLaneClass, false);
      // Reference has already reported the entry, so it is skipped here.
      if (!partner) continue;
      if (!std::count(laneIds_.begin(), laneIds_.end(), partner->id))
        Fail(where, "\"" + entry->name + "\" names " + partner->Label() + ", which is not in carSpawners");
      else if (partner->id == lane.id)
        Fail(where, "\"" + entry->name + "\" names the lane itself");
      else if (crossing && schema::TextOr(partner->properties, "direction", "") == schema::TextOr(lane.properties, "direction", ""))
        Fail(where, "\"" + entry->name + "\" names " + partner->Label() + " of the same stream, which cannot cross it");
    }
    // Broken entries count too, so a lane with one bad partner is not also told that it lists
    // none.
    return entries.size();
  }

  const TiledMap& map_;
  const std::string& file_;
  const BoardRuleContext& context_;
  BoardProblems problems_;
  // Stays -1 when the map has no boardID.
  int boardID_ = -1;
  // Distinct lanes in carSpawners order, filled by CheckMap.
  std::vector<int> laneIds_;
  // Indices of the cashLines entries; a lane's direction must lead to one of them.
  std::set<int> cashSlots_;
};

}  // namespace

BoardProblems CheckBoardRules(const TiledMap& map, const std::string& file, const BoardRuleContext& context) {
  return Checker(map, file, context).Run();
}
