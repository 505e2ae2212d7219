/*
 * Each event method builds an AnalyticsEvent and hands it to Send, which logs its text, keeps that
 * text in sent_ and, once file_ is set, appends a JSON line through writer_. Send drops events
 * until Initialize has run. The writer is made by the first event that needs it, so changing the
 * file means flushing and dropping the old writer first.
 */
#include "platform/services/analytics.h"

#include <chrono>

#include "engine/core/log.h"

namespace platform {
namespace {

std::int64_t UnixMillis() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

}  // namespace

void Analytics::WriteInFolder(const std::filesystem::path& folder) {
  // Flush comes before the reset because it also logs a failure of the old file; destroying the
  // writer reports nothing.
  Flush();
  writer_.reset();
  file_ = folder / kFileName;
}

void Analytics::Initialize() {
  if (!available_) {
    engine::log::Debug("analytics: switched off in the settings");
    return;
  }
  initialized_ = true;
  engine::log::Debug("analytics: initialized");
}

void Analytics::ProgressionEvent(ProgressionStatus status, const std::string& name) {
  Send(AnalyticsEvent::Progression(status, name, std::nullopt));
}

void Analytics::ProgressionEvent(ProgressionStatus status, const std::string& name, int score) {
  Send(AnalyticsEvent::Progression(status, name, score));
}

void Analytics::DesignEvent(const std::string& name) { Send(AnalyticsEvent::Design(name, std::nullopt)); }

void Analytics::DesignEvent(const std::string& name, float value) {
  Send(AnalyticsEvent::Design(name, value));
}

void Analytics::ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                              const std::string& itemType, const std::string& itemId) {
  Send(AnalyticsEvent::Resource(flow, currency, amount, itemType, itemId));
}

void Analytics::Flush() {
  if (!writer_) return;
  writer_->Flush();
  ReportWriteFailure();
}

void Analytics::Reset() {
  Flush();
  writer_.reset();
  available_ = true;
  initialized_ = false;
  file_.clear();
  sent_.clear();
}

void Analytics::Send(const AnalyticsEvent& event) {
  if (!initialized_) return;
  std::string line = LogText(event);
  engine::log::Debug(line);
  sent_.push_back(std::move(line));
  // An event sent before the folder is named ends here and is not written later.
  if (file_.empty()) return;
  if (!writer_) writer_ = std::make_unique<AnalyticsWriter>(file_);
  writer_->Append(JsonLine(event, UnixMillis()));
  // With a writer thread, this may report the failure of an earlier event; one caused by this line
  // can surface at a later Send or Flush.
  ReportWriteFailure();
}

// Dereferences writer_, so callers make sure there is one.
void Analytics::ReportWriteFailure() {
  if (auto failure = writer_->TakeFailure())
    engine::log::Warning("analytics: events for " + file_.string() + " are dropped: " + *failure);
}

Analytics& analytics() {
  static Analytics sdk;
  return sdk;
}

AnalyticsSdk& analyticsSdk() { return analytics(); }

}  // namespace platform
