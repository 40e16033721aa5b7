#pragma once
// The score rules of a battle quest: the score bonus rows (copied anew from
// the master table on each construction, in the table's key order, into a
// map without extra information, so a missing id fails with 8601 naming the
// id and "null"), the time-multiplier curve and the lookup of contribution
// bonuses.
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/battle/score/ScoreBonusValues.hpp"
#include "vavuzav/common/data/quest/score/Score.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"
#include "vavuzav/master/generated/ScoreBonusId.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::score {

// A bonus's name as shown and its points as stored.
struct ScoreWithName {
  std::string name;
  double value = 0;

  auto tie() const { return std::tie(name, value); }
  bool operator==(const ScoreWithName&) const = default;
};

class ScoreSource {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.score.ScoreSource";
  using Rows = ds::OrderedMap<std::string, std::shared_ptr<const data::battle::score::ScoreBonusValues>>;

  explicit ScoreSource(const master::runtime::ILogicAssetContainer& logicAssets);

  // The multiplier of a battle's remaining-time ratio (1 - ratio is the
  // part of the time used up); a single-play boss battle's value is scaled
  // by the battle constant without a further step.
  static double getTimeMultiplier(double ratio, bool isSinglePlayBossBattle);

  Score getBonusScore(const master::generated::ScoreBonusId& id) const;
  ScoreWithName getScoreWithName(const master::generated::ScoreBonusId& id) const;
  // The first row, in key order, awarded for contribution place n.
  lang::Option<master::generated::ScoreBonusId> getContributionBonus(lang::Int n) const;

  const master::runtime::ILogicAssetContainer* logicAssets;
  Rows scoreBonusValues;
};

}  // namespace vavuzav::common::data::quest::score
