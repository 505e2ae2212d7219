/*
 * Append queues lines under mutex_, and WriteQueued takes the whole queue and writes it through
 * EventsFile with the lock released. Run calls it on the writer's thread; without a thread, Append
 * calls it directly. queued_ wakes the thread and idle_ wakes Flush. The first failure sets
 * failed_, after which Append drops its lines.
 */
#include "platform/services/analytics_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <utility>

#include "platform/files/data_folder.h"
#include "platform/files/descriptor.h"
#include "platform/files/os_error.h"
#include "platform/result.h"

namespace platform {
namespace {

constexpr mode_t kFileMode = 0644;

Status WriteAll(const files::Descriptor& file, const std::filesystem::path& path, const std::string& bytes) {
  std::size_t done = 0;
  // write may take fewer bytes than it is given, so the loop goes on from done: if 100 of 250
  // bytes go out, the next call offers the remaining 150. A call interrupted by a signal before
  // writing anything is repeated.
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(file.get(), bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return files::OsError("cannot write", path);
    done += static_cast<std::size_t>(wrote);
  }
  return Ok();
}

}  // namespace

// Opened on the first lines, so a game that sends nothing leaves no file.
class AnalyticsWriter::EventsFile {
 public:
  explicit EventsFile(const std::filesystem::path& path) : path_(path) {}

  Status Append(const std::vector<std::string>& lines) {
    if (!file_) {
      // O_CREAT makes the file but not its folder, so the folder comes first. O_APPEND keeps the
      // lines already in the file.
      if (Status made = files::CreateFolder(path_.parent_path()); !made) return made;
      file_ = std::make_unique<files::Descriptor>(
          ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kFileMode));
      if (!file_->valid()) return files::OsError("cannot open", path_);
    }
    std::string bytes;
    for (const std::string& line : lines) {
      bytes.append(line);
      bytes.push_back('\n');
    }
    return WriteAll(*file_, path_, bytes);
  }

 private:
  // Refers to the writer's file_, which is declared before events_ and so outlives this object.
  const std::filesystem::path& path_;
  std::unique_ptr<files::Descriptor> file_;
};

AnalyticsWriter::AnalyticsWriter(std::filesystem::path file, Writing writing)
    : file_(std::move(file)), events_(std::make_unique<EventsFile>(file_)) {
  // Started in the body, once the members Run uses have been constructed.
  if (writing == Writing::OnItsOwnThread) thread_ = std::thread([this] { Run(); });
}

AnalyticsWriter::~AnalyticsWriter() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    // Set under the lock, so the thread cannot check the flag, miss the change and then sleep
    // through the notification.
    stopping_ = true;
  }
  queued_.notify_one();
  thread_.join();
}

void AnalyticsWriter::Append(std::string line) {
  std::unique_lock lock(mutex_);
  if (failed_) return;
  queue_.push_back(std::move(line));
  if (!thread_.joinable()) {
    WriteQueued(lock);  // no thread to hand it to
    return;
  }
  lock.unlock();
  queued_.notify_one();
}

void AnalyticsWriter::Flush() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: WriteQueued empties it before the lines reach the file, and
  // writing_ covers that gap.
  idle_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

std::uint64_t AnalyticsWriter::linesWritten() const {
  const std::lock_guard lock(mutex_);
  return written_;
}

std::optional<std::string> AnalyticsWriter::TakeFailure() {
  const std::lock_guard lock(mutex_);
  return std::exchange(failure_, std::nullopt);
}

void AnalyticsWriter::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, with everything written
    WriteQueued(lock);
  }
}

void AnalyticsWriter::WriteQueued(std::unique_lock<std::mutex>& lock) {
  std::vector<std::string> lines;
  // The swap leaves an empty queue, so Append can add lines while this batch is being written.
  lines.swap(queue_);
  writing_ = true;
  lock.unlock();
  const Status wrote = events_->Append(lines);
  lock.lock();
  // A batch counts only as a whole: if three lines fail partway, none of them is added to
  // written_.
  if (wrote) {
    written_ += lines.size();
  } else if (!failed_) {
    failed_ = true;
    failure_ = wrote.error();
    // Lines queued during the failed write are dropped too, which also lets a waiting Flush
    // return.
    queue_.clear();
  }
  writing_ = false;
  idle_.notify_all();
}

}  // namespace platform
