/*
 * Turns the JSON text of a preset into ParticleSettings. Parsing starts from the default settings,
 * lets ReadKey overwrite one field for each key present, and checks the finished whole with
 * ProblemWith. The small readers throw short messages about the value alone; ParseParticlePreset
 * catches them and puts the preset and key in front.
 */
#include "engine/particles/particle_preset.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "engine/resources/resources.h"

namespace engine {
namespace {

using nlohmann::json;

FloatRange ReadRange(const json& value) {
  // A single number becomes a range of no width: 5 gives {5, 5}, so every pick is 5. A pair in the
  // wrong order passes here and is refused by ProblemWith.
  if (value.is_number()) return {value.get<float>(), value.get<float>()};
  if (!value.is_array() || value.size() != 2) throw std::runtime_error("expected a number or [min, max]");
  return {value[0].get<float>(), value[1].get<float>()};
}

Vec2 ReadVec2(const json& value) {
  if (!value.is_array() || value.size() != 2) throw std::runtime_error("expected [x, y]");
  return {value[0].get<float>(), value[1].get<float>()};
}

Color ReadColor(const json& value) {
  const std::string hex = value.get<std::string>();
  // The digits are checked up front because std::stoi is lenient: it would read "1g" as 1 and
  // accept a sign or leading space.
  if ((hex.size() != 6 && hex.size() != 8) || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    throw std::runtime_error("expected a colour \"RRGGBB\" or \"RRGGBBAA\", not \"" + hex + "\"");
  // Two hex digits map to 0..1: "FF8000" gives 1, about 0.502 and 0, with alpha 1 because the last
  // pair is absent.
  const auto channel = [&](std::size_t at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255; };
  return {channel(0), channel(2), channel(4), hex.size() == 8 ? channel(6) : 1.0f};
}

// [[time, value], …] with value read by read.
template <class Key, class Read>
std::vector<Key> ReadKeys(const json& value, Read read) {
  if (!value.is_array()) throw std::runtime_error("expected a list of [time, value]");
  std::vector<Key> keys;
  for (const json& key : value) {
    if (!key.is_array() || key.size() != 2) throw std::runtime_error("expected [time, value]");
    // Keys stay in file order; ProblemWith later refuses times that go backwards, which Evaluate's
    // binary search could not handle.
    keys.push_back({key[0].get<float>(), read(key[1])});
  }
  return keys;
}

float ReadFloat(const json& value) { return value.get<float>(); }

Gradient ReadGradient(const json& value) {
  Gradient gradient;
  // A part left out keeps its empty key list, so a gradient with only "alphas" fades white.
  for (const auto& [key, part] : value.items()) {
    if (key == "colors") gradient.colorKeys = ReadKeys<ColorKey>(part, ReadColor);
    else if (key == "alphas") gradient.alphaKeys = ReadKeys<CurveKey>(part, ReadFloat);
    else throw std::runtime_error("unknown key \"" + key + "\" (colors, alphas)");
  }
  return gradient;
}

EmitShape ReadShape(const json& value) {
  // Exactly one entry is allowed, so a preset naming both a circle and a box is refused instead of
  // one silently winning.
  if (!value.is_object() || value.size() != 1) throw std::runtime_error("expected {\"circle\": radius} or {\"box\": [width, height]}");
  if (value.contains("circle")) return {EmitShape::Kind::Circle, value["circle"].get<float>(), {}};
  if (value.contains("box")) return {EmitShape::Kind::Box, 0, ReadVec2(value["box"])};
  throw std::runtime_error("expected {\"circle\": radius} or {\"box\": [width, height]}");
}

std::vector<Burst> ReadBursts(const json& value) {
  std::vector<Burst> bursts;
  for (const json& burst : value) bursts.push_back({burst.at("time").get<double>(), burst.at("count").get<int>()});
  return bursts;
}

// Sets the one field that key names and leaves the rest alone. Errors thrown here omit the key,
// since the caller adds it.
void ReadKey(ParticleSettings& s, const std::string& key, const json& v) {
  if (key == "sprite") s.sprite = v.get<std::string>();
  else if (key == "duration") s.duration = v.get<double>();
  else if (key == "looping") s.looping = v.get<bool>();
  else if (key == "maxParticles") s.maxParticles = v.get<int>();
  else if (key == "rateOverTime") s.rateOverTime = v.get<float>();
  else if (key == "bursts") s.bursts = ReadBursts(v);
  else if (key == "lifetime") s.lifetime = ReadRange(v);
  else if (key == "speed") s.speed = ReadRange(v);
  else if (key == "direction") s.direction = ReadRange(v);
  else if (key == "size") s.size = ReadRange(v);
  else if (key == "rotation") s.rotation = ReadRange(v);
  else if (key == "angularVelocity") s.angularVelocity = ReadRange(v);
  else if (key == "startColors") {
    // The default white has to go first, or it would stay among the preset's colours. An empty
    // list leaves none, which ProblemWith refuses.
    s.startColors.clear();
    for (const json& c : v) s.startColors.push_back(ReadColor(c));
  } else if (key == "colorOverLife") s.colorOverLife = ReadGradient(v);
  else if (key == "sizeOverLife") s.sizeOverLife.keys = ReadKeys<CurveKey>(v, ReadFloat);
  else if (key == "gravity") s.gravity = ReadVec2(v);
  else if (key == "drag") s.drag = v.get<float>();
  else if (key == "celebration") s.celebration = v.get<bool>();
  else if (key == "shape") s.shape = ReadShape(v);
  else if (key == "space") {
    const std::string space = v.get<std::string>();
    if (space != "local" && space != "world") throw std::runtime_error("expected \"local\" or \"world\"");
    s.space = space == "world" ? SimulationSpace::World : SimulationSpace::Local;
  } else throw std::runtime_error("unknown key");
}

}  // namespace

ParticleSettings ParseParticlePreset(std::string_view name, std::string_view text) {
  const std::string where = "particle preset \"" + std::string(name) + "\": ";
  // With exceptions turned off, malformed text yields a discarded value, which is not an object,
  // so bad syntax and a wrong top-level type end in the same error.
  const json root = json::parse(text, nullptr, false);
  if (!root.is_object()) throw std::runtime_error(where + "not a JSON object");
  ParticleSettings settings;
  for (const auto& [key, value] : root.items()) {
    try {
      ReadKey(settings, key, value);
    } catch (const std::exception& e) {  // the library's type errors as well as ours
      // A bad size in preset "puff" reads: particle preset "puff": size: expected a number or
      // [min, max].
      throw std::runtime_error(where + key + ": " + e.what());
    }
  }
  // This waits until every key is read because some rules span fields: a burst must fall before
  // the duration ends, and the library's sorted objects deliver "bursts" ahead of "duration".
  if (const std::string problem = ProblemWith(settings); !problem.empty()) throw std::runtime_error(where + problem);
  return settings;
}

ParticleSettings LoadParticlePreset(const Resources& resources, std::string_view name) {
  return ParseParticlePreset(name, resources.ReadText(name));
}

}  // namespace engine
