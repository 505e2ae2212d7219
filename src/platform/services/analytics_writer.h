#pragma once
// Appends lines to the events file from a thread of its own, so the frame that
// sends an event never waits on the disk; a page has no threads (it runs
// without cross-origin isolation) and files in memory, so there each line is
// written as it comes. The first failure (the folder cannot be made, the file
// cannot be opened or written) stops the writing for good: the lines after it
// are dropped.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class AnalyticsWriter {
 public:
  // On a thread of the writer's own, or by Append itself: for a program of one thread (a page).
  enum class Writing { OnItsOwnThread, AsTheyCome };
#ifdef __EMSCRIPTEN__
  static constexpr Writing kPlatformWriting = Writing::AsTheyCome;
#else
  static constexpr Writing kPlatformWriting = Writing::OnItsOwnThread;
#endif

  explicit AnalyticsWriter(std::filesystem::path file, Writing writing = kPlatformWriting);
  // Writes what is still queued, then stops the thread.
  ~AnalyticsWriter();
  AnalyticsWriter(const AnalyticsWriter&) = delete;
  AnalyticsWriter& operator=(const AnalyticsWriter&) = delete;

  // Without the line break. Takes a lock only to queue the line.
  void Append(std::string line);
  // Waits until every line appended so far is written or dropped.
  void Flush();
  std::uint64_t linesWritten() const;
  // Why the writing stopped, the first time it is asked; nothing otherwise.
  // The thread never logs: the log is the frame's.
  std::optional<std::string> TakeFailure();

 private:
  class EventsFile;
  void Run();
  // Writes what is queued; the lock is held on the way in and out, not while writing.
  void WriteQueued(std::unique_lock<std::mutex>& lock);

  const std::filesystem::path file_;
  mutable std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable idle_;
  std::vector<std::string> queue_;
  bool writing_ = false;  // the thread holds lines taken off the queue
  bool stopping_ = false;
  bool failed_ = false;
  std::optional<std::string> failure_;
  std::uint64_t written_ = 0;
  std::unique_ptr<EventsFile> events_;  // the thread's alone while there is one
  std::thread thread_;                  // not joinable when the lines are written as they come
};

}  // namespace platform
