#include "persistence/mend_record.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <unordered_set>

namespace {

// A long list in a log line shows its start.
constexpr std::size_t kMostEntriesShown = 8;

std::string Listed(const std::vector<std::string>& entries) {
  if (entries.empty()) return "none";
  std::string text;
  const std::size_t shown = std::min(entries.size(), kMostEntriesShown);
  for (std::size_t i = 0; i < shown; ++i) text += (i ? ", " : "") + entries[i];
  if (shown < entries.size()) text += " and " + std::to_string(entries.size() - shown) + " more";
  return text;
}

std::string Listed(const std::vector<std::int32_t>& values) {
  std::vector<std::string> entries;
  for (std::int32_t value : values) entries.push_back(std::to_string(value));
  return Listed(entries);
}

template <class Number>
void Within(std::vector<MendedField>& mended, const char* field, Number& value, Number low,
            Number high = std::numeric_limits<Number>::max()) {
  if (value >= low && value <= high) return;
  const Number found = value;
  value = std::clamp(value, low, high);
  const std::string bound = high == std::numeric_limits<Number>::max()
                                ? "at least " + std::to_string(low)
                                : std::to_string(low) + " to " + std::to_string(high);
  mended.push_back({field, std::to_string(found), bound, std::to_string(value)});
}

void OneOf(std::vector<MendedField>& mended, const char* field, std::int32_t& value,
           std::initializer_list<std::int32_t> allowed, std::int32_t fallback) {
  if (std::find(allowed.begin(), allowed.end(), value) != allowed.end()) return;
  std::string bound;
  for (auto it = allowed.begin(); it != allowed.end(); ++it)
    bound += (it == allowed.begin() ? "" : it + 1 == allowed.end() ? " or " : ", ") + std::to_string(*it);
  mended.push_back({field, std::to_string(value), bound, std::to_string(fallback)});
  value = fallback;
}

// A board not played yet holds kNoScore; anything below it is no score either.
void ScoresOrNone(std::vector<MendedField>& mended, const char* field, std::vector<std::int32_t>& scores) {
  std::vector<std::int32_t> below;
  for (std::int32_t& score : scores) {
    if (score >= kNoScore) continue;
    below.push_back(score);
    score = kNoScore;
  }
  if (!below.empty())
    mended.push_back({field, Listed(below), "scores of at least " + std::to_string(kNoScore),
                      std::to_string(kNoScore) + " for each"});
}

// Owned ids index the catalogue's rows; the special vehicles have none (they are
// always sent, never owned). A repeat would make its type come up more often.
void OwnedCars(std::vector<MendedField>& mended, std::vector<std::int32_t>& owned,
               const std::optional<std::vector<int>>& knownIds) {
  std::unordered_set<int> known;
  if (knownIds) known.insert(knownIds->begin(), knownIds->end());
  const auto isKnown = [&](std::int32_t id) { return !knownIds || known.contains(id); };
  std::vector<std::int32_t> kept;
  std::unordered_set<std::int32_t> seen;
  std::vector<std::string> dropped;
  for (std::int32_t id : owned) {
    if (!isKnown(id))
      dropped.push_back(std::to_string(id));
    else if (!seen.insert(id).second)
      dropped.push_back(std::to_string(id) + " again");
    else
      kept.push_back(id);
  }
  // With no vehicle of their own a player would be sent only the special ones,
  // whose cash is the highest owned vehicle's.
  if (kept.empty())
    for (std::int32_t id : SaveData{}.carsOwned)
      if (isKnown(id)) kept.push_back(id);
  if (kept == owned) return;
  const std::string bound =
      std::string(knownIds ? "the catalogue's ids" : "vehicle ids") + ", each once, at least one";
  mended.push_back({"carsOwned", owned.empty() ? "no vehicle" : Listed(dropped), bound, Listed(kept)});
  owned = std::move(kept);
}

}  // namespace

std::string MendedField::Describe() const {
  return field + " held " + found + ", outside " + bound + "; now " + now;
}

std::vector<MendedField> MendRecord(SaveData& record, const RecordDomain& domain) {
  // No code reads didEnjoy, gamesSinceEnjoyed, tollsOnboarding, passedReward,
  // the high scores or lives yet: they are held to what their defaults imply
  // (an answer -1, 0 or 1, counts and steps from 0), nothing tighter.
  std::vector<MendedField> mended;
  Within(mended, "gold", record.gold, std::int64_t{0});
  // activeLanguage is left to the language code, which knows the string tables:
  // it plays an unknown code in English, says so in the log and saves "eng".
  Within(mended, "activeLevel", record.activeLevel, 0, kHighestLevel);
  Within(mended, "previousLevelPlayed", record.previousLevelPlayed, kNoLevelPlayed, kHighestLevel);
  OneOf(mended, "didEnjoy", record.didEnjoy, {kNotAskedToEnjoy, 0, 1}, kNotAskedToEnjoy);
  Within(mended, "gamesSinceEnjoyed", record.gamesSinceEnjoyed, 0);
  OwnedCars(mended, record.carsOwned, domain.knownCarIds);
  Within(mended, "tollsOnboarding", record.tollsOnboarding, 0);
  Within(mended, "passedReward", record.passedReward, 0);
  ScoresOrNone(mended, "levelHighScores", record.levelHighScores);
  ScoresOrNone(mended, "exclusiveHighScores", record.exclusiveHighScores);
  Within(mended, "lives", record.lives, 0);
  // The game tests these flags against 0 in one place and 1 in another, so any
  // other value is yes and no at once. Consent nobody recorded is not given.
  OneOf(mended, "gdprPassed", record.gdprPassed, {0, 1}, 0);
  OneOf(mended, "hasAcceptedGDPR", record.hasAcceptedGDPR, {0, 1}, 0);
  OneOf(mended, "personalisedAds", record.personalisedAds, {0, 1}, 0);
  OneOf(mended, "analyticsOn", record.analyticsOn, {0, 1}, 0);
  return mended;
}
