#pragma once
// What a run did, written as one JSON object at exit.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

// Per-frame cost samples in microseconds.
class CostSamples {
 public:
  void Add(double micros) { samples_.push_back(micros); }
  // mean, p50, p99 and max; zeros when nothing was sampled.
  nlohmann::json Summary() const;

 private:
  std::vector<double> samples_;
};

struct RunReport {
  std::uint64_t frames = 0;
  double gameSeconds = 0;
  std::uint64_t seed = 0;
  CostSamples update, render;
  // Events the analytics SDK wrote out.
  std::uint64_t analyticsEvents = 0;
  // The command line's presses that never found their button.
  std::vector<std::string> pressesMissed;
  // Fields the game adds of its own.
  nlohmann::json game = nlohmann::json::object();

  nlohmann::json ToJson() const;
  // To a file, or to standard output for "-". False when the file cannot be written.
  bool Write(const std::string& destination) const;
};

}  // namespace app
