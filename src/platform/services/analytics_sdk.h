#pragma once
// The analytics SDK as the game sees it: started once, then given three kinds
// of event. What delivers them, and when, is the SDK's business.
#include <string>

namespace platform {

enum class ProgressionStatus { Start, Complete, Fail };
// Whether the currency came to the player (source) or went from them (sink).
enum class ResourceFlow { Source, Sink };

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;

  virtual void Initialize() = 0;
  virtual void ProgressionEvent(ProgressionStatus status, const std::string& name) = 0;
  virtual void ProgressionEvent(ProgressionStatus status, const std::string& name, int score) = 0;
  // The name's parts may be separated by colons.
  virtual void DesignEvent(const std::string& name) = 0;
  virtual void DesignEvent(const std::string& name, float value) = 0;
  virtual void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                             const std::string& itemType, const std::string& itemId) = 0;
};

// The SDK of this build, which the game's events go to.
AnalyticsSdk& analyticsSdk();

}  // namespace platform
