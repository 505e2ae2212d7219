#pragma once
// The consent choices while the pages are up. Nothing here is stored: the
// page that accepts copies them where they are kept.
#include "engine/scene/component.h"

namespace engine {
class GameObject;
}

class PersistentData : public engine::Component {
 public:
  engine::GameObject* canvas = nullptr;
  bool hasAccepted = false;
  bool personalisedAds = false;
  bool analyticsOn = false;
  bool consentOn = false;  // the agreement toggle is on

  void SaveHasAccepted() { hasAccepted = true; }
  void SavePersonal() { personalisedAds = true; }
  void SaveNonPersonal() { personalisedAds = false; }
  void SaveAnalyticsOn() { analyticsOn = true; }
  void SaveAnalyticsOff() { analyticsOn = false; }
  bool TakesFrames() const override { return false; }
};
