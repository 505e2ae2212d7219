/*
 * Reduces the frame costs to four figures and joins them with the run's totals and the game's
 * fields in one JSON object.
 */
#include "app/run_report.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <numeric>

namespace app {

nlohmann::json CostSamples::Summary() const {
  // Without samples the mean would divide by zero and back() would have no element.
  if (samples_.empty()) return {{"mean", 0}, {"p50", 0}, {"p99", 0}, {"max", 0}};
  std::vector<double> sorted = samples_;
  std::sort(sorted.begin(), sorted.end());
  // Nearest rank: the smallest sample with at least that share at or below it.
  auto percentile = [&](double p) {
    // Ranks count from 1: of 10 samples, p50 takes the 5th smallest and p99, at 9.9 rounded up,
    // the 10th.
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
  };
  const double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
  return {{"mean", mean}, {"p50", percentile(0.5)}, {"p99", percentile(0.99)}, {"max", sorted.back()}};
}

nlohmann::json RunReport::ToJson() const {
  nlohmann::json out = {
      {"frames", frames},
      {"gameSeconds", gameSeconds},
      {"seed", seed},
      {"updateMicros", update.Summary()},
      {"renderMicros", render.Summary()},
      {"analyticsEvents", analyticsEvents},
      {"pressesMissed", pressesMissed},
  };
  // Merged last, so the game's value wins where a key is in both.
  out.update(game);
  return out;
}

bool RunReport::Write(const std::string& destination) const {
  const std::string text = ToJson().dump(2) + "\n";
  if (destination == "-") {
    std::cout << text << std::flush;
    return true;
  }
  std::ofstream file(destination, std::ios::binary | std::ios::trunc);
  file << text;
  // Flushing brings out write errors before the result is read; a failed open gives false too.
  return static_cast<bool>(file.flush());
}

}  // namespace app
