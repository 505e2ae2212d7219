/*
 * The three factories fill one struct with the fields their kind uses, and LogText and JsonLine
 * look at kind to pick those fields back out. Floats become doubles of the same short decimal text
 * while the event is built, so both outputs start from the same number.
 */
#include "platform/services/analytics_event.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/number_text.h"

namespace platform {
namespace {

const char* KindName(AnalyticsEvent::Kind kind) {
  switch (kind) {
    case AnalyticsEvent::Kind::Progression: return "progression";
    case AnalyticsEvent::Kind::Design: return "design";
    case AnalyticsEvent::Kind::Resource: return "resource";
  }
  return "?";
}

const char* StatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "start";
    case ProgressionStatus::Complete: return "complete";
    case ProgressionStatus::Fail: return "fail";
  }
  return "?";
}

const char* FlowName(ResourceFlow flow) { return flow == ResourceFlow::Source ? "source" : "sink"; }

// Whole numbers as integers, so a score reads 120 and not 120.0.
nlohmann::ordered_json ValueJson(const std::optional<double>& value) {
  if (!value) return nullptr;
  // Below this bound a double holds each integer exactly and the cast to int64 loses nothing.
  // Infinity equals its own trunc but fails the bound, and NaN fails the comparison; both stay
  // doubles, which the library dumps as null.
  constexpr double kExactIntegers = 9007199254740992.0;  // 2^53
  if (std::trunc(*value) == *value && std::abs(*value) < kExactIntegers)
    return static_cast<std::int64_t>(*value);
  return *value;
}

}  // namespace

// Widening 0.1f directly would carry the float's rounding error into the double. Printing it as
// "0.1" and reading that text back gives the double nearest to 0.1.
double AsShortestDouble(float value) {
  const std::string text = engine::ShortestText(value);
  double shortest = value;  // inf and nan have no decimal text to read back
  engine::ReadNumber(text.data(), text.data() + text.size(), shortest);
  return shortest;
}

AnalyticsEvent AnalyticsEvent::Progression(ProgressionStatus status, const std::string& name,
                                           std::optional<int> score) {
  AnalyticsEvent event;
  event.kind = Kind::Progression;
  event.name = name;
  // An empty score stays empty through the conversion to optional<double>, so "no score" and a
  // score of 0 remain distinct.
  event.value = score;
  event.status = status;
  return event;
}

// The kind is left at its default, which is Design.
AnalyticsEvent AnalyticsEvent::Design(const std::string& name, std::optional<float> value) {
  AnalyticsEvent event;
  event.name = name;
  if (value) event.value = AsShortestDouble(*value);
  return event;
}

AnalyticsEvent AnalyticsEvent::Resource(ResourceFlow flow, const std::string& currency, float amount,
                                        const std::string& itemType, const std::string& itemId) {
  AnalyticsEvent event;
  event.kind = Kind::Resource;
  // The item id takes the place of the name, so it ends the log line and is the "name" of the JSON
  // line.
  event.name = itemId;
  event.value = AsShortestDouble(amount);
  event.flow = flow;
  event.currency = currency;
  event.itemType = itemType;
  return event;
}

std::string LogText(const AnalyticsEvent& event) {
  std::string value;
  // The separating space belongs to the value: 2.5 becomes " 2.5", and an event without a value
  // leaves no double space or trailing one.
  if (event.value) value.append(" ").append(engine::ShortestText(*event.value));
  switch (event.kind) {
    case AnalyticsEvent::Kind::Progression:
      return std::string("analytics: progression ") + StatusName(event.status) + " " + event.name + value;
    case AnalyticsEvent::Kind::Design: return "analytics: design " + event.name + value;
    case AnalyticsEvent::Kind::Resource:
      return std::string("analytics: resource ") + FlowName(event.flow) + " " + event.currency + value + " " +
             event.itemType + " " + event.name;
  }
  return "analytics: ?";
}

std::string JsonLine(const AnalyticsEvent& event, std::int64_t unixMillis) {
  // ordered_json keeps keys in the order they are added, so these four lead each line and the keys
  // of the kind follow. "value" is present even when it is null.
  nlohmann::ordered_json line = {
      {"time", unixMillis},
      {"kind", KindName(event.kind)},
      {"name", event.name},
      {"value", ValueJson(event.value)},
  };
  if (event.kind == AnalyticsEvent::Kind::Progression) line["status"] = StatusName(event.status);
  if (event.kind == AnalyticsEvent::Kind::Resource) {
    line["flow"] = FlowName(event.flow);
    line["currency"] = event.currency;
    line["itemType"] = event.itemType;
  }
  // Names come from the game, but a bad byte must not cost the line.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace platform
