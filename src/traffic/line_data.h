#pragma once
// Which lines belong to a lane; a fresh record per request, owned by the caller.
namespace engine {
class GameObject;
}

struct LineData {
  engine::GameObject* line = nullptr;
  engine::GameObject* cashLine = nullptr;
  engine::GameObject* cashLineInactive = nullptr;
};
