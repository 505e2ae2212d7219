#pragma once
// A dark outline under a text of the play screen, so it reads on any ground:
// copies of the text, nudged around it and drawn before it, that follow what
// the text shows, its size, its fade and whether it is shown.
#include <array>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class TextOutline : public engine::Component {
 public:
  static constexpr int kCopies = 8;

  // An empty outline under parent; made before its text, so it is drawn first.
  static TextOutline& Make(engine::GameObject& parent, const std::string& name);
  void Follow(engine::Text& text);

  engine::Text* source = nullptr;
  std::array<engine::Text*, kCopies> copies{};

  void Update() override;
};
