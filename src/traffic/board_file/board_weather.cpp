/*
 * Fills a node with a particle system laid out over a map rectangle and leaves it switched off
 * until something activates the node. A second query reads the ice flag from the same object.
 */
#include "traffic/board_file/board_weather.h"

#include "engine/engine.h"
#include "engine/particles/particle_preset.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "traffic/board_file/board_schema.h"
#include "traffic/board_file/board_units.h"

namespace board_weather {

void AddWeather(engine::GameObject& node, const TiledObject& object) {
  engine::ParticleSettings settings =
      engine::LoadParticlePreset(node.scene().engine().resources(), board_schema::TextOr(object.properties, "preset", ""));
  // The board decides where the weather comes from; the preset how it falls.
  settings.shape.kind = engine::EmitShape::Kind::Box;
  // Set before Configure, so the map's rectangle replaces the preset's box: 540 × 200 pixels
  // become 5.4 × 2 units.
  settings.shape.size = {board_units::ToUnits(object.width), board_units::ToUnits(object.height)};
  auto& effect = node.AddComponent<engine::ParticleSystem>();
  effect.Configure(settings);
  effect.sortingOrder = kWeatherSortingOrder;
  effect.Play(false);
  node.SetActive(false);
}

bool IcesRoads(const TiledObject& object) { return board_schema::FlagOr(object.properties, "icesRoads", false); }

}  // namespace board_weather
