#pragma once
// A board's weather: the particles of a preset born over the WeatherEffect
// rectangle, drawn over the vehicles. It waits inactive, emitting, until the
// dispatcher puts the board on screen (BoardBase::weatherEffect).
#include "traffic/board_file/tiled_map.h"

namespace engine {
class GameObject;
}

namespace board_weather {

inline constexpr int kWeatherSortingOrder = 40;  // over the vehicles, under the floating cash

// node sits at the rectangle's centre.
void AddWeather(engine::GameObject& node, const TiledObject& object);
// Whether the weather makes every lane of the board brake as on ice.
bool IcesRoads(const TiledObject& object);

}  // namespace board_weather
