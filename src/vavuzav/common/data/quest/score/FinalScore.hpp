#pragma once
// A player's final score: the battle score plus the earned bonuses (the
// running sum capped and floored at each addition, the follow bonus last),
// times the time multiplier, floored and capped. Computed once when made.
#include <string_view>
#include <vector>

#include "vavuzav/common/data/quest/score/Score.hpp"
#include "vavuzav/common/data/quest/score/ScoreSource.hpp"
#include "vavuzav/master/generated/ScoreBonusId.hpp"

namespace vavuzav::common::data::quest::score {

class FinalScore {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.score.FinalScore";
  // The bonus whose points are the battle's own follow total; its row only
  // names it. The follow total is made a Score when passed in (a negative
  // one is refused with 2375).
  static constexpr std::string_view FOLLOW_BONUS = "follow_bonus";

  FinalScore(ScoreSource source, double battleScore, const std::vector<master::generated::ScoreBonusId>& scoreBonuses,
             double timeMultiplier, double totalFollowBonus);

  // The follow bonus is named by its row with the follow total as its value;
  // every other bonus is the source's.
  ScoreWithName getScoreWithName(const master::generated::ScoreBonusId& id) const;

  const ScoreSource source;
  const double battleScore;
  // Sorted by character codes, the first "follow_bonus" moved to the end.
  const std::vector<master::generated::ScoreBonusId> scoreBonuses;
  const double timeMultiplier;
  const Score totalFollowBonus;
  const Score total;

 private:
  struct Computed {
    std::vector<master::generated::ScoreBonusId> bonuses;
    Score total;
  };
  static Computed compute(const ScoreSource& source, double battleScore,
                          std::vector<master::generated::ScoreBonusId> bonuses, double timeMultiplier,
                          Score totalFollowBonus);
  FinalScore(const ScoreSource& source, double battleScore, double timeMultiplier, Score totalFollowBonus,
             Computed computed);
};

}  // namespace vavuzav::common::data::quest::score
