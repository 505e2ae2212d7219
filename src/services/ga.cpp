/*
 * Turns game events into calls on the analytics SDK, each behind a check made at the moment of the
 * call. Progression and replay events need consent and regular play, while level-select, purchase
 * and payout events need consent alone. An event that fails its check is dropped, not kept for
 * later.
 */
#include "services/ga.h"

#include "engine/core/number_text.h"
#include "persistence/pd.h"
#include "platform/services/analytics_sdk.h"
#include "state/gv.h"

namespace {

constexpr const char* kCurrency = "gold";

// Zero means no consent; any other value counts as given.
bool Consented() { return pd::saveData().analyticsOn != 0; }
// Level-select replays have no levels to report.
bool ConsentedInRegularPlay() { return Consented() && gv::levelSelectActive == -1; }

std::string LevelName(int id) { return "Level " + std::to_string(id); }

// Shared by the two endings of a level. A start carries no money and so makes its own call.
void SendProgression(platform::ProgressionStatus status, int id, int money) {
  if (ConsentedInRegularPlay()) platform::analyticsSdk().ProgressionEvent(status, LevelName(id), money);
}

}  // namespace

void GA::LogLevelStart(int id) {
  if (ConsentedInRegularPlay())
    platform::analyticsSdk().ProgressionEvent(platform::ProgressionStatus::Start, LevelName(id));
}

void GA::LogLevelComplete(int id, int money) {
  SendProgression(platform::ProgressionStatus::Complete, id, money);
}

void GA::LogLevelFail(int id, int money) { SendProgression(platform::ProgressionStatus::Fail, id, money); }

void GA::LogCustom(const std::string& name, float value) {
  if (!Consented() && !gv::testGA) return;
  // The comparison is exact, so a genuine value of -1 also goes out without a number.
  if (value == -1) platform::analyticsSdk().DesignEvent(name);
  else platform::analyticsSdk().DesignEvent(name, value);
}

void GA::LogInfiniteStart(float value, bool exclusive) {
  if (!Consented()) return;
  const char* prefix = exclusive ? "InfiniteExclusiveStart:Level_" : "InfiniteStart:Level_";
  platform::analyticsSdk().DesignEvent(prefix + engine::ShortestText(value));
}

void GA::LogInfiniteEnd(float value, bool exclusive, float score) {
  if (!Consented()) return;
  const char* prefix = exclusive ? "InfiniteExclusiveEnd:Level_" : "InfiniteEnd:Level_";
  // The entry's place becomes part of the event name, and the score is the number sent with it.
  platform::analyticsSdk().DesignEvent(prefix + engine::ShortestText(value), score);
}

void GA::LogReplayLevel(float value) {
  if (ConsentedInRegularPlay())
    platform::analyticsSdk().DesignEvent("ReplayLevel:Level" + engine::ShortestText(value));
}

// The amount isn't tested, so a car bought for 0 is still reported, unlike an empty payout in
// LogCollectGold.
void GA::LogCarPurchase(int carID, int amt) {
  if (!Consented()) return;
  platform::analyticsSdk().ResourceEvent(platform::ResourceFlow::Sink, kCurrency, static_cast<float>(amt),
                                         "car", "car_" + std::to_string(carID));
}

void GA::LogCollectGold(int amt) {
  if (!Consented() || amt == 0) return;
  platform::analyticsSdk().ResourceEvent(platform::ResourceFlow::Source, kCurrency, static_cast<float>(amt),
                                         "collect", "EndOfLevel");
}
