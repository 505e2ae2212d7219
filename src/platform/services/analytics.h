#pragma once
// The desktop stand-in for the analytics SDK. A sent event is a debug log line
// ("analytics: design <name>[ <value>]", see analytics_event.h), is kept for
// tests to read back and, once the game has named its data folder, is one
// JSON line of the events file there.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/analytics_event.h"
#include "platform/services/analytics_sdk.h"
#include "platform/services/analytics_writer.h"

namespace platform {

class Analytics final : public AnalyticsSdk {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";

  Analytics() = default;
  // Writes what is still queued. Says nothing of a failure: the log may be gone by then.
  ~Analytics() override = default;
  Analytics(const Analytics&) = delete;
  Analytics& operator=(const Analytics&) = delete;

  // Switched off by the settings, the SDK is absent: Initialize does nothing.
  void SetAvailable(bool available) { available_ = available; }
  // Events from now on go to kFileName in the folder as well.
  void WriteInFolder(const std::filesystem::path& folder);
  void Initialize() override;
  bool initialized() const { return initialized_; }

  // Dropped until initialized, as the SDK has nowhere to send them.
  void ProgressionEvent(ProgressionStatus status, const std::string& name) override;
  void ProgressionEvent(ProgressionStatus status, const std::string& name, int score) override;
  void DesignEvent(const std::string& name) override;
  void DesignEvent(const std::string& name, float value) override;
  void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                     const std::string& itemType, const std::string& itemId) override;

  // Waits until every event sent so far is in the file, or dropped; a file
  // that cannot be written is one log line, the first time it is found.
  void Flush();
  // Events the file has taken.
  std::uint64_t eventsWritten() const { return writer_ ? writer_->linesWritten() : 0; }

  // The log lines of the events sent, oldest first.
  const std::vector<std::string>& sent() const { return sent_; }

  // Back to the state at process start, the events file flushed and closed.
  // For tests and the boot of a new game.
  void Reset();

 private:
  void Send(const AnalyticsEvent& event);
  void ReportWriteFailure();

  bool available_ = true;
  bool initialized_ = false;
  std::filesystem::path file_;
  std::unique_ptr<AnalyticsWriter> writer_;  // started by the first event the file is to hold
  std::vector<std::string> sent_;
};

Analytics& analytics();

}  // namespace platform
