/*
 * Turns a parsed Tiled map into a board in the scene: a root, a holder for each layer, a node for
 * each map object and a BoardBase on the root. It takes two passes. BuildLayer first creates the
 * nodes and records them by map id in objects_ and lanes_; FillBoard then turns the ids in the
 * properties into pointers. The passes can't be merged, because a property may name an object from
 * a later layer.
 */
#include "traffic/board_file/board_builder.h"

#include <map>

#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/scene/scene.h"
#include "traffic/board_base.h"
#include "traffic/board_file/board_hazards.h"
#include "traffic/board_file/board_schema.h"
#include "traffic/board_file/board_units.h"
#include "traffic/board_file/board_weather.h"
#include "traffic/car_spawn.h"

namespace board_builder {
namespace {

namespace schema = board_schema;
namespace units = board_units;
using Properties = std::vector<TiledProperty>;

// At 3, the ground reaches one whole board past each edge: 3 boards less the one in the middle,
// split over two sides.
constexpr float kGroundBoards = 3;  // the ground's width and height in boards, the board in its middle

// Serves a single build, since its id tables fill up as it goes. It holds the map and the scene by
// reference, so both must outlive it.
class Builder {
 public:
  Builder(const TiledMap& map, engine::Scene& scene) : map_(map), scene_(scene) {}

  engine::GameObject& Build(engine::GameObject* parent) {
    const Properties& properties = map_.properties;
    // A map without the property gets -1, the same as a BoardBase before its data.
    const int id = static_cast<int>(schema::NumberOr(properties, "boardID", -1));
    engine::GameObject& root = scene_.CreateObject("board_" + std::to_string(id), parent);
    root.transform().SetLocalPosition({});
    if (map_.backgroundColor) AddGround(root, *map_.backgroundColor);
    int layerIndex = 0;
    // The index is added to the art's sorting order, so a later layer's images get a higher order
    // than an earlier one's.
    for (const TiledLayer& layer : map_.layers) BuildLayer(root, layer, layerIndex++);
    // Only now are all the ids known that the properties may refer to.
    FillBoard(root.AddComponent<BoardBase>(), id);
    return root;
  }

 private:
  // Under the art, the map's background colour reaching a board's width and
  // height past every edge: far more than a crash's camera shake moves the view.
  void AddGround(engine::GameObject& root, engine::Color color) {
    engine::GameObject& ground = scene_.CreateObject("ground", &root);
    const engine::Vec2 board{units::ToUnits(map_.widthPx), units::ToUnits(map_.heightPx)};
    ground.transform().AddRect().SetSize(board * kGroundBoards);
    auto& image = ground.AddComponent<engine::Image>();  // no sprite: plain colour
    image.color = color;
    image.sortingOrder = kGroundSortingOrder;
    image.raycastTarget = false;
  }

  void BuildLayer(engine::GameObject& root, const TiledLayer& layer, int index) {
    // The holder stays at the root's origin, so the nodes' local positions are also positions in
    // the board's space.
    engine::GameObject& holder = scene_.CreateObject(layer.name, &root);
    holder.transform().SetLocalPosition({});
    for (const TiledObject& object : layer.objects) {
      engine::GameObject& node = scene_.CreateObject(object.name.empty() ? "object " + std::to_string(object.id) : object.name, &holder);
      const engine::Vec2 centre = units::ObjectCentre(map_, layer, object);
      node.transform().SetLocalPosition({centre.x, centre.y, 0});
      node.transform().localRotation = engine::Quat::FromDegreesZ(units::WorldDegrees(object));
      // In Tiled a gid of 0 means no tile, so a plain shape gets a node but no image.
      if (object.gid) AddImage(node, object, kArtSortingOrder + index);
      // A hazard must be a tile object: at throws when the map has no tile under its gid.
      if (schema::IsHazardClass(object.cls)) board_hazards::AddHazard(node, object, map_.tiles.at(object.gid));
      if (object.cls == schema::kStaticHazardClass)
        board_hazards::AddStaticHazard(node, object, map_.tiles.at(object.gid));
      if (object.cls == schema::kColliderClass) {
        auto& collider = node.AddComponent<engine::BoxCollider>();
        collider.size = {units::ToUnits(object.width), units::ToUnits(object.height)};
      }
      if (object.cls == schema::kLaneClass) lanes_[object.id] = &node.AddComponent<CarSpawn>();
      node.SetActive(object.visible && layer.visible);
      if (object.cls == schema::kWeatherClass) {
        board_weather::AddWeather(node, object);
        // Kept for FillLane, which runs after all the layers, so weather in a late layer still
        // ices the lanes of earlier ones.
        icesRoads_ = board_weather::IcesRoads(object);
      }
      // Hidden objects are recorded too, so a property can refer to one that starts inactive.
      objects_[object.id] = &node;
    }
  }

  void AddImage(engine::GameObject& node, const TiledObject& object, int sortingOrder) {
    const TiledTile& tile = map_.tiles.at(object.gid);
    auto& image = node.AddComponent<engine::Image>();
    image.sprite = tile.sprite;
    image.flipX = object.flipX;
    image.sortingOrder = sortingOrder;
    image.raycastTarget = false;  // taps go through the road to the vehicles
    // Width and height are scaled separately, so an object resized in the map need not keep its
    // tile's proportions.
    node.transform().localScale = {units::SpriteScale(object.width, tile.width),
                                   units::SpriteScale(object.height, tile.height), 1};
  }

  // An unknown id gives null here, whereas Lanes throws on one. A caller that uses the result at
  // once, as FillCashLines does, needs an id that exists.
  engine::GameObject* Object(int id) const {
    auto found = objects_.find(id);
    return found == objects_.end() ? nullptr : found->second;
  }
  // Keeps the order of the list, which matters for carSpawners: the velocity modifiers are matched
  // to it by position.
  std::vector<CarSpawn*> Lanes(const Properties& properties, std::string_view list) const {
    std::vector<CarSpawn*> out;
    for (int id : schema::ObjectIds(properties, list)) out.push_back(lanes_.at(id));
    return out;
  }

  // Each flag or number passes the board's present value as the fallback, so the defaults in
  // BoardBase stand for whatever the map leaves out.
  void FillBoard(BoardBase& board, int id) {
    const Properties& p = map_.properties;
    board.boardID = id;
    board.forceCollision = schema::FlagOr(p, "forceCollision", board.forceCollision);
    board.turningLevel = schema::FlagOr(p, "turningLevel", board.turningLevel);
    board.boostLevel = schema::FlagOr(p, "boostLevel", board.boostLevel);
    board.sendSpeedOverride = static_cast<float>(schema::NumberOr(p, "sendSpeedOverride", board.sendSpeedOverride));
    board.DangerArrow = Object(schema::ObjectId(p, "DangerArrow"));
    board.DangerArrow2 = Object(schema::ObjectId(p, "DangerArrow2"));
    board.skipFirstDanger = schema::FlagOr(p, "skipFirstDanger", board.skipFirstDanger);
    for (int collider : schema::ObjectIds(p, "ignoreColliders")) board.ignoreColliders.push_back(Object(collider));
    board.logo = Object(schema::ObjectId(p, "logo"));
    board.weatherEffect = Object(schema::ObjectId(p, "weatherEffect"));
    FillCashLines(board.cashLines, "cashLines", true);
    FillCashLines(board.cashLinesInactive, "cashLinesInactive", false);
    board.carSpawners = Lanes(p, "carSpawners");
    // The modifiers are appended in the order the entries come, and their index is not used. The
    // first one belongs to the first lane of carSpawners, so the two lists must agree in order and
    // length.
    for (const auto& [index, modifier] : schema::ListEntries(p, "velocityModifiers"))
      board.velocityModifiers.push_back(static_cast<float>(modifier->number));
    // Each lane already has its component from the first pass, so lanes can name one another in
    // their choices whatever their order in the map.
    for (const TiledLayer& layer : map_.layers)
      for (const TiledObject& object : layer.objects)
        if (object.cls == schema::kLaneClass) FillLane(*lanes_.at(object.id), object.properties);
  }

  // Lines wait inactive for SetCashLinesActive; a cash line shows only while it flashes.
  void FillCashLines(std::vector<engine::GameObject*>& slots, std::string_view list, bool flashing) {
    for (const auto& [index, entry] : schema::ListEntries(map_.properties, list)) {
      engine::GameObject* line = Object(static_cast<int>(entry->number));
      // The index is the slot and the entry's number is the object's id. Slots must lie from 0 to
      // 7, as the vector has kCashLineSlots places and the access is unchecked; slots that are not
      // listed stay null.
      slots[static_cast<std::size_t>(index)] = line;
      line->SetActive(false);
      // Starts fully transparent, so that making the line active later doesn't show it yet. This
      // needs an image on the object, so a cash line has to be a tile object.
      if (flashing) line->GetComponent<engine::Image>()->color.a = 0;
    }
  }

  void FillLane(CarSpawn& lane, const Properties& p) const {
    lane.direction = schema::TextOr(p, "direction", lane.direction);
    lane.goalLine = Object(schema::ObjectId(p, "goalLine"));
    lane.velocityX = static_cast<float>(schema::NumberOr(p, "velocityX", lane.velocityX));
    lane.velocityY = static_cast<float>(schema::NumberOr(p, "velocityY", lane.velocityY));
    lane.forceGoalType = schema::TextOr(p, "forceGoalType", lane.forceGoalType);
    // Either source is enough: a lane's own flag ices it in any weather, and icy weather overrides
    // a lane that says false.
    lane.icedRoad = schema::FlagOr(p, "icedRoad", lane.icedRoad) || icesRoads_;
    lane.turningCar = schema::FlagOr(p, "turningCar", lane.turningCar);
    lane.boosterCar = schema::FlagOr(p, "boosterCar", lane.boosterCar);
    // The cast drops any fraction, so 2.9 in the map becomes 2.
    lane.boostAmt = static_cast<std::int32_t>(schema::NumberOr(p, "boostAmt", lane.boostAmt));
    lane.turnAmt = static_cast<std::int32_t>(schema::NumberOr(p, "turnAmt", lane.turnAmt));
    lane.flipTurnVelocity = schema::FlagOr(p, "flipTurnVelocity", lane.flipTurnVelocity);
    lane.collisionChoices = Lanes(p, "collisionChoices");
    lane.oppositeChoices = Lanes(p, "oppositeChoices");
  }

  const TiledMap& map_;
  engine::Scene& scene_;
  std::map<int, engine::GameObject*> objects_;
  std::map<int, CarSpawn*> lanes_;
  bool icesRoads_ = false;  // the weather ices every lane
};

}  // namespace

// The builder and its id tables are gone on return; the board keeps its own pointers to the
// scene's objects.
engine::GameObject& BuildBoard(const TiledMap& map, engine::Scene& scene, engine::GameObject* parent) {
  return Builder(map, scene).Build(parent);
}

}  // namespace board_builder
