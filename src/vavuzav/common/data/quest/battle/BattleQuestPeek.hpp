#pragma once
// The battle of a quest as the screens that only show it read it: its
// time limit, how its result is ranked, how far the player has come, and
// the assist character it brings in.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/battle/asset/BattleBgmGroupLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleClearStatus.hpp"
#include "vavuzav/common/data/quest/battle/BattleResultPeek.hpp"
#include "vavuzav/common/data/quest/battle/FieldValues.hpp"
#include "vavuzav/common/data/quest/score/BattleClearRank.hpp"
#include "vavuzav/common/data/quest/score/Score.hpp"
#include "vavuzav/common/data/quest/score/ScoreSource.hpp"
#include "vavuzav/remote/quest/finish/rankingEvent/RankingEventRecord.hpp"

namespace vavuzav::common::data::player {
class PlayerPeek;
}

namespace vavuzav::common::data::quest::battle {

namespace assist {
struct SummonsMultiball;
}

class BattleQuestPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.battle.BattleQuestPeek";
  virtual ~BattleQuestPeek() = default;

  // Cleared at rank 5.
  virtual bool isSSRank(const player::PlayerPeek& player) const = 0;
  // Cleared at rank 5, or cleared where the battle gives no rank.
  virtual bool isMaxRank(const player::PlayerPeek& player) const = 0;
  // Frames at 60 a second.
  virtual lang::Int get_timeLimit() const = 0;
  virtual lang::Int get_timeLimitMillisecond() const = 0;
  virtual bool get_hideRecommendedElement() const = 0;
  // The terrain map of a floor, its field's animation row, its music.
  virtual std::string getTerrainId(lang::Int floor) const = 0;
  virtual FieldValues getFieldValues(lang::Int floor) const = 0;
  virtual data::battle::asset::BattleBgmGroupLogic getBgmGroup(lang::Int floor) const = 0;
  virtual score::ScoreSource getScoreSource() const = 0;
  virtual lang::Option<std::shared_ptr<const BattleResultPeek>> getResultPeek() const = 0;
  virtual lang::Option<::vavuzav::remote::quest::finish::rankingEvent::RankingEventRecord> getRankingEventBestRecord(
      const player::PlayerPeek& player) const = 0;
  virtual score::Score getHighScore(const player::PlayerPeek& player) const = 0;
  virtual BattleClearStatus getClearStatus(const player::PlayerPeek& player) const = 0;
  virtual lang::Option<score::BattleClearRank> getClearRankByScore(double score) const = 0;
  // Made anew by the battle runtime's factory on every call; none where the
  // battle brings no assist character.
  virtual lang::Option<std::shared_ptr<const assist::SummonsMultiball>> getAssistCharacter() const = 0;
};

}  // namespace vavuzav::common::data::quest::battle
