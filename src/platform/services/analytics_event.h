#pragma once
// One event as the desktop stand-in keeps it, and the two ways it is written:
// a debug log line and a line of the events file.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/services/analytics_sdk.h"

namespace platform {

struct AnalyticsEvent {
  enum class Kind { Progression, Design, Resource };

  static AnalyticsEvent Progression(ProgressionStatus status, const std::string& name,
                                    std::optional<int> score);
  static AnalyticsEvent Design(const std::string& name, std::optional<float> value);
  static AnalyticsEvent Resource(ResourceFlow flow, const std::string& currency, float amount,
                                 const std::string& itemType, const std::string& itemId);

  Kind kind = Kind::Design;
  std::string name;  // the item id for a resource event
  // The score, the design value or the amount; a float keeps the shortest text it was given as.
  std::optional<double> value;
  ProgressionStatus status = ProgressionStatus::Start;
  ResourceFlow flow = ResourceFlow::Source;
  std::string currency;
  std::string itemType;
};

// The double that prints as the float's shortest text: 0.1f gives 0.1, not 0.100000001.
double AsShortestDouble(float value);

// "analytics: progression start Level 3", "analytics: design Garage:Buy 2.5",
// "analytics: resource sink gold 120 car car_5".
std::string LogText(const AnalyticsEvent& event);

// One JSON object without the line break: time (milliseconds since the Unix
// epoch), kind, name and value (null when there is none), then status for a
// progression event or flow, currency and itemType for a resource event.
std::string JsonLine(const AnalyticsEvent& event, std::int64_t unixMillis);

}  // namespace platform
