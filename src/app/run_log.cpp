/*
 * Adds the tallies to the report under three keys and leaves its other fields alone.
 */
#include "app/run_log.h"

namespace app {

void RunLog::Report(nlohmann::json& out) const {
  // Begins as an array, so a launch in which no run ended reports an empty list rather than null.
  nlohmann::json runs = nlohmann::json::array();
  for (const RunEnd& run : runs_)
    runs.push_back({{"board", run.board},
                    {"level", run.level},
                    {"outcome", run.completed ? "complete" : "crash"},
                    {"score", run.score},
                    {"cash", run.cash},
                    {"levelSelectBoard", run.levelSelectBoard},
                    {"bestScore", run.bestScore}});
  out["runs"] = std::move(runs);
  out["continuesUsed"] = {{"heart", heartContinues_}, {"video", videoContinues_}};
  out["cashPaidOut"] = cashPaidOut_;
}

}  // namespace app
