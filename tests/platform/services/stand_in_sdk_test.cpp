/*
 * Checks when the advertising and analytics services start and what they leave behind, by their
 * state, the events sent and the log. Availability is set before Initialize, which decides whether
 * a service starts. Where the log matters, the capture is made first so that it sees each line the
 * service writes.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "platform/services/advertising.h"
#include "platform/services/analytics.h"

namespace {

TEST(AdvertisingTest, StartsOnlyWithAWellFormedKeyAndNeverLogsIt) {
  struct Case {
    const char* key;
    bool available;
    bool initialized;
  };
  // Eight characters from 0-9 and a-f start it; upper case, seven, nine, a g or a blank do not.
  // The last key is good, but the service is switched off.
  for (const Case& c : {Case{"0a1b2c3d", true, true}, Case{"9f8e7d6c", true, true},
                        Case{"0A1B2C3D", true, false}, Case{"0a1b2c3", true, false},
                        Case{"0a1b2c3d4", true, false}, Case{"0a1b2c3g", true, false},
                        Case{"0a1b 2c3", true, false}, Case{"0a1b2c3d", false, false}}) {
    SCOPED_TRACE(c.key);
    engine::log::Capture log;
    platform::Advertising sdk;
    sdk.SetAvailable(c.available);
    sdk.Initialize(c.key);
    EXPECT_EQ(sdk.initialized(), c.initialized);
    // An empty log would let the next check pass without proving anything.
    EXPECT_FALSE(log.lines().empty());
    EXPECT_FALSE(log.Contains(c.key));
  }
}

TEST(AnalyticsTest, SendsEventsOnlyOnceInitialized) {
  engine::log::Capture log;
  platform::Analytics sdk;
  sdk.DesignEvent("TestGA:Early");
  sdk.Initialize();
  sdk.DesignEvent("TestGA:Start");
  sdk.DesignEvent("Garage:Buy", 2.5f);
  EXPECT_EQ(sdk.sent(),
            (std::vector<std::string>{"analytics: design TestGA:Start", "analytics: design Garage:Buy 2.5"}));
  EXPECT_EQ(log.Count("analytics: design"), 2);
  EXPECT_FALSE(log.Contains("TestGA:Early"));
}

TEST(AnalyticsTest, SwitchedOffItNeverStarts) {
  platform::Analytics sdk;
  sdk.SetAvailable(false);
  sdk.Initialize();
  sdk.DesignEvent("TestGA:Start");
  EXPECT_FALSE(sdk.initialized());
  EXPECT_TRUE(sdk.sent().empty());
}

}  // namespace
