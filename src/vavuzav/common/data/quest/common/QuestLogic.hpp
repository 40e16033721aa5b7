#pragma once
// Every quest as the rest of the client sees it, answered from its master
// row, the player's save record and a time the caller gives (no quest reads
// a clock). The quest model implements it; the repository hands quests out
// as it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/common/QuestCategoryLogic.hpp"
#include "vavuzav/common/data/quest/common/QuestProgressHolder.hpp"
#include "vavuzav/common/data/quest/condition/QuestSelectableCondition.hpp"
#include "vavuzav/common/data/quest/condition/QuestViewableCondition.hpp"
#include "vavuzav/common/data/quest/condition/WarningSpoilerCondition.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/status/QuestStatusKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::player {
class PlayerLogic;
class PlayerPeek;
}  // namespace vavuzav::common::data::player
namespace vavuzav::common::data::quest::battle {
class BattleQuestLogic;
}
namespace vavuzav::common::data::quest::story {
class StoryQuestLogic;
}
namespace vavuzav::common::data::quest::reward {
class QuestClearRewardLogic;
}

namespace vavuzav::common::data::quest::common {

class QuestLogic : public QuestProgressHolder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.common.QuestLogic";

  virtual bool isWithinPeriod(time::AppTime time) const = 0;
  // Listed for the player.
  virtual bool isViewable(const player::PlayerPeek& player, time::AppTime time) const = 0;
  // The player may pick it.
  virtual bool isSelectable(const player::PlayerPeek& player) const = 0;
  // Started at least once.
  virtual bool isPlayed(const player::PlayerPeek& player) const = 0;
  virtual bool isCleared(const player::PlayerPeek& player) const = 0;
  virtual bool isCompleted(const player::PlayerPeek& player) const = 0;
  virtual status::QuestStatusKind getStatus(const player::PlayerPeek& player, time::AppTime time) const = 0;
  virtual bool isEvent() const = 0;
  virtual bool isBattle() const = 0;
  virtual bool isStory() const = 0;
  virtual bool isTrialReading() const = 0;
  virtual bool isBoostPointAvailableQuest() const = 0;
  virtual bool shouldShowWarningSpoiler(const player::PlayerPeek& player) const = 0;
  // The name from master data, and as the player is shown it.
  virtual std::string get_rawName() const = 0;
  virtual std::string getName(const player::PlayerPeek& player) const = 0;
  virtual std::string getThumbnailId(const player::PlayerLogic& player) const = 0;
  virtual lang::Int get_rawStaminaCost() const = 0;
  virtual id::QuestIdGroupKind get_idGroup() const = 0;
  virtual lang::Option<std::shared_ptr<reward::QuestClearRewardLogic>> get_firstTimeClearReward() const = 0;
  virtual QuestCategoryLogic get_category() const = 0;
  virtual std::vector<std::shared_ptr<condition::WarningSpoilerCondition>> getWarningSpoilerConditions() const = 0;
  virtual std::vector<std::shared_ptr<condition::QuestViewableCondition>> getViewableConditions() const = 0;
  virtual std::vector<std::shared_ptr<condition::QuestSelectableCondition>> getSelectableConditions() const = 0;
  virtual std::string get_formattedQuestNumber() const = 0;
  // A new definition on every call.
  virtual std::shared_ptr<battle::BattleQuestLogic> getBattleDetail() const = 0;
  virtual std::shared_ptr<story::StoryQuestLogic> getStoryDetail() const = 0;
};

}  // namespace vavuzav::common::data::quest::common
