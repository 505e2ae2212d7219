#pragma once
// Stand-in for the analytics SDK: a sent event is a debug log line
// ("analytics: design <name>[ <value>]") and is kept for tests to read back.
#include <string>
#include <vector>

namespace platform {

class Analytics {
 public:
  // Switched off by the settings, the SDK is absent: Initialize does nothing.
  void SetAvailable(bool available) { available_ = available; }
  void Initialize();
  bool initialized() const { return initialized_; }

  // Dropped until initialized, as the SDK has nowhere to send them.
  void DesignEvent(const std::string& name);
  void DesignEvent(const std::string& name, float value);

  // The lines of the events sent, oldest first.
  const std::vector<std::string>& sent() const { return sent_; }

  // Back to the state at process start. For tests and the boot of a new game.
  void Reset() { *this = Analytics(); }

 private:
  void Send(std::string line);

  bool available_ = true;
  bool initialized_ = false;
  std::vector<std::string> sent_;
};

Analytics& analytics();

}  // namespace platform
