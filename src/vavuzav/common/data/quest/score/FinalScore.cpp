/*
 * Works out a player's total once, at construction, and keeps it with its inputs. The public
 * constructor makes the follow total a Score, has compute sort the bonuses and sum the points, and
 * delegates to the private constructor, which stores the results in const members. Points of
 * ordinary bonuses come from the ScoreSource.
 */
#include "vavuzav/common/data/quest/score/FinalScore.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "vavuzav/common/data/quest/score/ScoreTools.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace vavuzav::common::data::quest::score {

using master::generated::ScoreBonusId;

// The follow total is clamped even when the follow bonus was not earned, so a negative one throws
// either way.
FinalScore::FinalScore(ScoreSource source_, double battleScore_, const std::vector<ScoreBonusId>& scoreBonuses_,
                       double timeMultiplier_, double totalFollowBonus_)
    : FinalScore(source_, battleScore_, timeMultiplier_, ScoreTools::clamp(totalFollowBonus_),
                 compute(source_, battleScore_, scoreBonuses_, timeMultiplier_, ScoreTools::clamp(totalFollowBonus_))) {}

FinalScore::FinalScore(const ScoreSource& source_, double battleScore_, double timeMultiplier_,
                       Score totalFollowBonus_, Computed computed)
    : source(source_),
      battleScore(battleScore_),
      scoreBonuses(std::move(computed.bonuses)),
      timeMultiplier(timeMultiplier_),
      totalFollowBonus(totalFollowBonus_),
      total(computed.total) {}

// For example, a battle score of 100.7 becomes 100; a bonus of 50 and a follow total of 30 make
// 180; times 1.37 that is 246.6, and the total is 246.
FinalScore::Computed FinalScore::compute(const ScoreSource& source, double battleScore,
                                         std::vector<ScoreBonusId> bonuses, double timeMultiplier,
                                         Score totalFollowBonus) {
  Score total = ScoreTools::clamp(battleScore);
  // Ids are ASCII, so byte order is the order of character codes ("B"
  // before "a").
  std::stable_sort(bonuses.begin(), bonuses.end(),
                   [](const ScoreBonusId& a, const ScoreBonusId& b) { return a.value < b.value; });
  const auto follow =
      std::find_if(bonuses.begin(), bonuses.end(), [](const ScoreBonusId& id) { return id.value == FOLLOW_BONUS; });
  // Kept as a flag because the erase below invalidates the iterator. Just one entry is taken out:
  // a second "follow_bonus" stays among the ordinary bonuses and adds the points of its row.
  const bool hasFollow = follow != bonuses.end();
  if (hasFollow) bonuses.erase(follow);
  for (const auto& id : bonuses) total = ScoreTools::add(total, source.getBonusScore(id));
  if (hasFollow) {
    total = ScoreTools::add(total, totalFollowBonus);
    bonuses.push_back(ScoreBonusId{std::string(FOLLOW_BONUS)});
  }
  // The battle floor: three separate additions of the tolerance.
  return Computed{std::move(bonuses), ScoreTools::clamp(math::MathFixed::ffloor(total.value * timeMultiplier))};
}

// The follow bonus still needs its row in the source for the description, though that row's points
// are ignored here.
ScoreWithName FinalScore::getScoreWithName(const ScoreBonusId& id) const {
  if (id.value == FOLLOW_BONUS) {
    return ScoreWithName{source.scoreBonusValues.get(id.value)->description, totalFollowBonus.value};
  }
  return source.getScoreWithName(id);
}

}  // namespace vavuzav::common::data::quest::score
