// A board file from anywhere: the Tiled reader, the board rules and, for a
// board that keeps them, its scene objects; and the play order's file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board_check.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "fuzz_support.h"
#include "traffic/board_file/board_builder.h"

namespace {

engine::Engine& Engine() {
  static engine::Engine engine{engine::Engine::Options{}};
  return engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  BoardProblems orderProblems;
  (void)ReadPlayOrder(text, Engine().resources().root() / "boards", orderProblems);

  const BoardCheck check = fuzz::CheckBoard(text, Engine().resources(), size % 2 == 1);
  fuzz::Require(check.map.has_value() == check.problems.empty(),
                "a board is kept exactly when it breaks no rule");
  if (!check.map) return 0;
  engine::Scene scene(Engine(), "fuzz");
  board_builder::BuildBoard(*check.map, scene, nullptr);
  return 0;
}
