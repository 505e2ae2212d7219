#include "platform/services/analytics.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"

namespace platform {

void Analytics::Initialize() {
  if (!available_) {
    engine::log::Debug("analytics: switched off in the settings");
    return;
  }
  initialized_ = true;
  engine::log::Debug("analytics: initialized");
}

void Analytics::DesignEvent(const std::string& name) { Send("analytics: design " + name); }

void Analytics::DesignEvent(const std::string& name, float value) {
  Send("analytics: design " + name + " " + engine::ShortestText(value));
}

void Analytics::Send(std::string line) {
  if (!initialized_) return;
  engine::log::Debug(line);
  sent_.push_back(std::move(line));
}

Analytics& analytics() {
  static Analytics sdk;
  return sdk;
}

}  // namespace platform
