#pragma once
// Makes chosen file calls fail for as long as it lives, and keeps every call asked.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/files/file_calls.h"

namespace testing_support {

class InjectedFaults : public platform::files::CallFaults {
 public:
  static constexpr int kEveryTime = 0;
  struct Fault {
    platform::files::Call call;
    int nth;  // 1 for the first such call, or kEveryTime
    int error;
  };

  explicit InjectedFaults(std::vector<Fault> faults = {}, std::size_t mostBytesPerWrite = SIZE_MAX)
      : faults_(std::move(faults)), mostBytesPerWrite_(mostBytesPerWrite) {
    platform::files::InjectFaults(this);
  }
  ~InjectedFaults() override { platform::files::InjectFaults(nullptr); }
  InjectedFaults(const InjectedFaults&) = delete;
  InjectedFaults& operator=(const InjectedFaults&) = delete;

  int ErrorFor(platform::files::Call call) override {
    calls_.push_back(call);
    const auto nth = static_cast<int>(std::ranges::count(calls_, call));
    for (const Fault& fault : faults_) {
      if (fault.call != call || (fault.nth != kEveryTime && fault.nth != nth)) continue;
      ++failed_;
      return fault.error;
    }
    return 0;
  }
  std::size_t MostBytesPerWrite() override { return mostBytesPerWrite_; }

  const std::vector<platform::files::Call>& calls() const { return calls_; }
  // How many calls were made to fail.
  int failed() const { return failed_; }

 private:
  std::vector<Fault> faults_;
  std::size_t mostBytesPerWrite_;
  std::vector<platform::files::Call> calls_;
  int failed_ = 0;
};

}  // namespace testing_support
