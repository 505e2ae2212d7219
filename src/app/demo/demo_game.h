#pragma once
// The toolkit's show-room, run until the game's own screens take over.
#include "app/game.h"

namespace app {

class DemoGame : public Game {
 public:
  void Boot(engine::Engine& engine) override;
  void Report(nlohmann::json& out) const override;

 private:
  int clicks_ = 0;
  friend class DemoController;
};

}  // namespace app
