#pragma once
// The runs of a launch as the game tells them, for the run report: how each
// ended, the continues taken and the cash paid into the purse.
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/run_listener.h"

namespace app {

class RunLog : public RunListener {
 public:
  void RunEnded(const RunEnd& run) override { runs_.push_back(run); }
  void RunContinued(bool withHeart) override { ++(withHeart ? heartContinues_ : videoContinues_); }
  void CashPaidOut(int amount) override { cashPaidOut_ += amount; }

  // runs, continuesUsed and cashPaidOut.
  void Report(nlohmann::json& out) const;

 private:
  std::vector<RunEnd> runs_;
  int heartContinues_ = 0, videoContinues_ = 0;
  std::int64_t cashPaidOut_ = 0;
};

}  // namespace app
