#pragma once
// Every picture the game scene may draw, by sprite resource name, each once:
// the tiles of the given boards (road, hazards, props, lines, arrows, logo),
// every vehicle type of the catalogue and the two special ones, then the
// interface and effect sprites.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Resources;
}

std::vector<std::string> GamePictures(const engine::Resources& resources,
                                      const std::vector<std::int32_t>& boards);
