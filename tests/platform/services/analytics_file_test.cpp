// The desktop analytics stand-in's events file: one JSON object a line in the
// data folder, written by a thread of its own, and never a reason for the game
// to stop.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/files/descriptor.h"
#include "platform/services/analytics.h"
#include "support/temp_folder.h"
#include "support/text_file.h"
#include "support/unprivileged.h"

namespace {

using platform::Analytics;
using platform::ProgressionStatus;
using platform::ResourceFlow;

// A file that is missing or cannot be opened gives no lines rather than an error, so callers
// compare the count before they look at a line.
std::vector<std::string> LinesOf(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::int64_t NowMillis() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

// Each test gets a temporary folder of its own, so no test adds to the events of another.
class AnalyticsFileTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder_ / std::string(Analytics::kFileName); }
  // The SDK as the game has it after boot: its folder named, initialized.
  std::unique_ptr<Analytics> Started() const {
    auto sdk = std::make_unique<Analytics>();
    sdk->WriteInFolder(folder_.path());
    sdk->Initialize();
    return sdk;
  }

  testing_support::TempFolder folder_;
};

TEST_F(AnalyticsFileTest, EveryEventIsOneJsonObjectOnALineOfItsOwn) {
  struct Case {
    const char* event;
    std::function<void(Analytics&)> send;
    nlohmann::json fields;  // all but the time
  };
  // A braced list of pairs that each begin with a string becomes a JSON object, which is how the
  // fields are written here. In the float row the expected value is the double 0.1; 0.1f widened
  // to a double is about 0.1000000015, so the row holds only if the float's shortest text is what
  // gets written.
  const Case cases[] = {
      {"progression start",
       [](Analytics& a) { a.ProgressionEvent(ProgressionStatus::Start, "Level 12"); },
       {{"kind", "progression"}, {"name", "Level 12"}, {"value", nullptr}, {"status", "start"}}},
      {"progression complete",
       [](Analytics& a) { a.ProgressionEvent(ProgressionStatus::Complete, "Level 3", 250); },
       {{"kind", "progression"}, {"name", "Level 3"}, {"value", 250}, {"status", "complete"}}},
      {"progression fail",
       [](Analytics& a) { a.ProgressionEvent(ProgressionStatus::Fail, "Level 0", 0); },
       {{"kind", "progression"}, {"name", "Level 0"}, {"value", 0}, {"status", "fail"}}},
      {"design without a value",
       [](Analytics& a) { a.DesignEvent("HelpPushed"); },
       {{"kind", "design"}, {"name", "HelpPushed"}, {"value", nullptr}}},
      {"design with a value",
       [](Analytics& a) { a.DesignEvent("InfiniteEnd:Level_4", 31); },
       {{"kind", "design"}, {"name", "InfiniteEnd:Level_4"}, {"value", 31}}},
      {"design with a float's shortest value",
       [](Analytics& a) { a.DesignEvent("Odd", 0.1f); },
       {{"kind", "design"}, {"name", "Odd"}, {"value", 0.1}}},
      {"design name that needs escaping",
       [](Analytics& a) { a.DesignEvent("Say \"hi\"\\\n\tnow"); },
       {{"kind", "design"}, {"name", "Say \"hi\"\\\n\tnow"}, {"value", nullptr}}},
      {"resource sink",
       [](Analytics& a) { a.ResourceEvent(ResourceFlow::Sink, "gold", 900, "car", "car_17"); },
       {{"kind", "resource"},
        {"name", "car_17"},
        {"value", 900},
        {"flow", "sink"},
        {"currency", "gold"},
        {"itemType", "car"}}},
      {"resource source",
       [](Analytics& a) { a.ResourceEvent(ResourceFlow::Source, "gold", 120, "collect", "EndOfLevel"); },
       {{"kind", "resource"},
        {"name", "EndOfLevel"},
        {"value", 120},
        {"flow", "source"},
        {"currency", "gold"},
        {"itemType", "collect"}}},
  };
  const auto sdk = Started();
  // The two readings enclose the sending alone, not the Flush below, so the time in a line has to
  // be that of the event and not that of its writing. Both bounds are inclusive, since an event
  // may fall in the same millisecond as either.
  const std::int64_t before = NowMillis();
  for (const Case& c : cases) c.send(*sdk);
  const std::int64_t after = NowMillis();
  // The lines are written on another thread; without this wait the file could be read while some
  // are still queued.
  sdk->Flush();

  const std::vector<std::string> lines = LinesOf(File());
  ASSERT_EQ(lines.size(), std::size(cases));
  EXPECT_EQ(sdk->eventsWritten(), std::size(cases));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(cases[i].event);
    SCOPED_TRACE(lines[i]);
    // accept only answers yes or no, where parse would throw, so a broken line ends the test with
    // the event and the line in the message.
    ASSERT_TRUE(nlohmann::json::accept(lines[i]));
    // The ordered type keeps the keys as they stand in the file. The plain json type sorts them,
    // which would put "kind" ahead of "time" and hide the order checked below.
    nlohmann::ordered_json object = nlohmann::ordered_json::parse(lines[i]);
    ASSERT_TRUE(object.is_object());
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    ASSERT_GE(keys.size(), 4u);
    // Only the first four keys have a fixed order. The ones that depend on the kind, such as
    // "status" or "flow", may follow in any order; the size check above keeps begin() + 4 within
    // the vector.
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 4),
              (std::vector<std::string>{"time", "kind", "name", "value"}));
    ASSERT_TRUE(object.at("time").is_number_integer());
    EXPECT_GE(object.at("time").get<std::int64_t>(), before);
    EXPECT_LE(object.at("time").get<std::int64_t>(), after);
    object.erase("time");
    // Writing the object out and parsing it again turns it into the plain json type of the
    // expected fields, so this comparison no longer depends on key order. Numbers compare by
    // value: 250 and 250.0 would both pass.
    EXPECT_EQ(nlohmann::json::parse(object.dump()), cases[i].fields);
  }
}

// The file is a pipe nobody reads yet: a write on the caller's thread would
// never return, and nothing can have reached the file before the reader opens.
TEST_F(AnalyticsFileTest, WritesOffTheThreadThatSendsTheEvent) {
  // The pipe has to exist before the SDK starts, so that the writer opens it instead of creating
  // an ordinary file under that name.
  ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
  const auto sdk = Started();
  sdk->DesignEvent("TestGA:Page1");
  sdk->DesignEvent("TestGA:Page2");
  // sent() holds an event as soon as the call returns, whether or not it has been written;
  // eventsWritten() counts only what the writer has got out.
  EXPECT_EQ(sdk->sent().size(), 2u);
  EXPECT_EQ(sdk->eventsWritten(), 0u);

  // This open blocks until the writer has the other end open. It must come before Flush, as no
  // line can get into the pipe without a reader.
  const platform::files::Descriptor reader(::open(File().c_str(), O_RDONLY));
  sdk->Flush();
  EXPECT_EQ(sdk->eventsWritten(), 2u);
  std::string bytes(4096, '\0');
  // One read is enough: after Flush both short lines lie in the pipe, well within 4096 bytes. An
  // invalid descriptor gives -1, which the next check turns into a failure before the cast to an
  // unsigned size.
  const ssize_t got = reader.valid() ? ::read(reader.get(), bytes.data(), bytes.size()) : -1;
  ASSERT_GT(got, 0);
  bytes.resize(static_cast<std::size_t>(got));
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 2);
  EXPECT_NE(bytes.find("TestGA:Page2"), std::string::npos);
}

// The file is again a pipe, so the events are all still queued when the
// reader opens and the SDK stops at once; the pipe holds them all.
TEST_F(AnalyticsFileTest, EventsStillQueuedReachTheFileWhenTheSdkStops) {
  // At roughly 70 bytes a line, 500 events come to about 35 KB, which fits the 64 KB a Linux pipe
  // holds by default. Reading starts only after the stop, so a number too large for the pipe would
  // leave the writer waiting for room and the stop waiting for the writer.
  constexpr int kEvents = 500;
  struct Case {
    const char* stop;
    // Takes the owning pointer itself, so that one case can destroy the SDK and the other can
    // reset it and leave it alive.
    std::function<void(std::unique_ptr<Analytics>&)> stopIt;
  };
  const Case cases[] = {
      {"destroyed", [](std::unique_ptr<Analytics>& sdk) { sdk.reset(); }},
      {"reset for a new game", [](std::unique_ptr<Analytics>& sdk) { sdk->Reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stop);
    // mkfifo fails on a name that is taken, so the pipe of the previous round has to go first. In
    // the first round there is nothing to remove, which is no error.
    std::filesystem::remove(File());
    ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    auto sdk = Started();
    for (int i = 0; i < kEvents; ++i) sdk->DesignEvent("Queued", static_cast<float>(i));

    // With O_NONBLOCK the open does not wait for the writer, so the stop follows at once. Reads do
    // not wait either: on an empty pipe they give 0 or -1, and both end the loop below.
    const platform::files::Descriptor reader(::open(File().c_str(), O_RDONLY | O_NONBLOCK));
    c.stopIt(sdk);
    std::string bytes;
    char buffer[4096];
    for (ssize_t got; reader.valid() && (got = ::read(reader.get(), buffer, sizeof buffer)) > 0;)
      bytes.append(buffer, static_cast<std::size_t>(got));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), kEvents);
  }
}

TEST_F(AnalyticsFileTest, EventsOfEachLaunchAreAddedToTheFile) {
  for (const char* launch : {"first", "second"}) {
    // The SDK is destroyed at the end of each round, and that alone gets its event written, as
    // there is no Flush. The second launch therefore finds the first one's line in the file.
    const auto sdk = Started();
    sdk->DesignEvent(launch);
  }
  const std::vector<std::string> lines = LinesOf(File());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[0]).at("name"), "first");
  EXPECT_EQ(nlohmann::json::parse(lines[1]).at("name"), "second");
}

// Sends events across two flushes: true when the game could go on as if the
// file were fine, with the one log line that says why nothing is written.
bool GoesOnWithOneLogLine(const std::filesystem::path& folder) {
  engine::log::Capture log;
  Analytics sdk;
  sdk.WriteInFolder(folder);
  sdk.Initialize();
  // Three events come before the first flush and one after it, which gives the 4 in sent() below
  // and shows that a later event does not log the failure again.
  for (int i = 0; i < 3; ++i) sdk.DesignEvent("Before", static_cast<float>(i));
  sdk.Flush();
  sdk.ProgressionEvent(ProgressionStatus::Start, "Level 2");
  sdk.Flush();
  const bool oneLine = log.Count(Analytics::kFileName) == 1 && log.Count("are dropped") == 1;
  return oneLine && sdk.initialized() && sdk.sent().size() == 4 && sdk.eventsWritten() == 0;
}

TEST_F(AnalyticsFileTest, AFolderThatCannotBeWrittenCostsOneLogLineAndTheEvents) {
  // As root the check runs in a child that dropped its privileges.
  const std::filesystem::path readOnly = folder_ / "read-only";
  // The folders belong to whoever runs the test, so the modes set next let another user pass
  // through the outer one and write in the inner one.
  std::filesystem::create_directories(readOnly);
  ::chmod(folder_.path().c_str(), 0755);
  ::chmod(readOnly.c_str(), 0777);
  // The same check has to answer false while the folder is writable, or its later success would
  // prove nothing. Comparing with true also fails when no answer came because the privileges could
  // not be dropped.
  ASSERT_EQ(testing_support::AsUnprivileged([&] { return !GoesOnWithOneLogLine(readOnly); }), true)
      << "an ordinary user can write the events before the folder is made read-only";
  // The run above left an events file. It must go before the mode changes, because a read-only
  // folder stops files being created or removed but not an existing one being appended to, and its
  // owner could not delete it afterwards.
  std::filesystem::remove(readOnly / std::string(Analytics::kFileName));
  ::chmod(readOnly.c_str(), 0555);
  testing_support::WriteText(folder_ / "file", "not a folder");

  const struct {
    const char* name;
    std::filesystem::path folder;
  } cases[] = {{"read-only folder", readOnly},
               {"a file where the folder should be", folder_ / "file" / "zoomtown"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The answer is an optional: no value means the check could not be run as an ordinary user,
    // which is kept apart from a check that ran and failed.
    const auto wentOn = testing_support::AsUnprivileged([&] { return GoesOnWithOneLogLine(c.folder); });
    ASSERT_TRUE(wentOn.has_value()) << "cannot drop root's privileges";
    EXPECT_TRUE(*wentOn);
  }
  EXPECT_FALSE(std::filesystem::exists(readOnly / std::string(Analytics::kFileName)));
}

}  // namespace
