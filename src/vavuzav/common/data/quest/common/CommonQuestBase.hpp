#pragma once
// The answers every quest gives alike, from its row, the player's save
// record and the time the caller passes: period (both bounds inclusive; the
// ignore-period switch opens every period, not the viewable conditions),
// visibility, selectability (period and visibility not asked), play, clear
// and completion, status, event test, spoiler warning and prevention,
// names (the token "::quest_rank::" of a battle quest's name replaced by
// the rank of its enemy level), thumbnail, raw stamina cost, first-clear
// reward and category. The subclass supplies the identity, the spoiler
// prevention (OrdinaryQuestBase), the formatted number and the two
// definitions. Identity, category and raw name are kept once computed; a
// battle definition is built anew wherever one is needed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/common/QuestCommonValues.hpp"
#include "vavuzav/common/data/quest/common/QuestKind.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/common/QuestLogicContext.hpp"

namespace vavuzav::common::data::quest::condition {
class QuestViewableConditionByQuestClear;
class QuestViewableConditionByOwnedCharacter;
class QuestSelectableConditionByPlayerRank;
class QuestSelectableConditionByQuestClear;
class QuestSelectableConditionByOwnedCharacter;
class QuestSelectableConditionByLearningEpisodeNode;
class WarningSpoilerConditionByQuestClear;
}  // namespace vavuzav::common::data::quest::condition

namespace vavuzav::common::data::quest::common {

class CommonQuestBase : public virtual QuestLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.common.CommonQuestBase";
  static constexpr lang::Int MUST_BE_INHERITED = 2364;
  static constexpr std::string_view QUEST_RANK_TOKEN = "::quest_rank::";

  // The conditions of a quest, each possibly absent (null).
  struct Conditions {
    std::shared_ptr<condition::QuestViewableConditionByQuestClear> viewableByQuestClear;
    std::shared_ptr<condition::QuestViewableConditionByOwnedCharacter> viewableByOwnedCharacter;
    std::shared_ptr<condition::QuestSelectableConditionByPlayerRank> selectableByPlayerRank;
    std::shared_ptr<condition::QuestSelectableConditionByQuestClear> selectableByQuestClear;
    std::shared_ptr<condition::QuestSelectableConditionByOwnedCharacter> selectableByOwnedCharacter;
    std::shared_ptr<condition::QuestSelectableConditionByLearningEpisodeNode> selectableByLearningEpisodeNode;
    std::shared_ptr<condition::WarningSpoilerConditionByQuestClear> warningSpoilerByQuestClear;
  };

  // Only stores: it asks nothing the subclass supplies.
  CommonQuestBase(QuestKind kind, QuestCommonValues commonValues, QuestLogicContext context, Conditions conditions);
  ~CommonQuestBase() override;

  // What the subclass supplies (ClientError 2364 "必须继承并使用" here).
  virtual id::QuestIdGroupKind getIdGroup() const;
  virtual bool needsToPreventSpoiler(const player::PlayerPeek& player) const;

  lang::Option<save::QuestProgress> getProgress(const player::PlayerPeek& player) const override;
  bool isWithinPeriod(time::AppTime time) const override;
  bool isViewable(const player::PlayerPeek& player, time::AppTime time) const override;
  bool isSelectable(const player::PlayerPeek& player) const override;
  bool isPlayed(const player::PlayerPeek& player) const override;
  bool isCleared(const player::PlayerPeek& player) const override;
  bool isCompleted(const player::PlayerPeek& player) const override;
  status::QuestStatusKind getStatus(const player::PlayerPeek& player, time::AppTime time) const override;
  bool isEvent() const override;
  bool isBattle() const override { return kind == QuestKind::Battle; }
  bool isStory() const override { return kind == QuestKind::Story; }
  bool isTrialReading() const override { return false; }
  bool isBoostPointAvailableQuest() const override;
  bool shouldShowWarningSpoiler(const player::PlayerPeek& player) const override;
  std::string get_rawName() const override;
  std::string getName(const player::PlayerPeek& player) const override;
  std::string getThumbnailId(const player::PlayerLogic& player) const override;
  lang::Int get_rawStaminaCost() const override;
  id::QuestIdGroupKind get_idGroup() const final;
  lang::Option<std::shared_ptr<reward::QuestClearRewardLogic>> get_firstTimeClearReward() const override;
  QuestCategoryLogic get_category() const override;
  std::vector<std::shared_ptr<condition::WarningSpoilerCondition>> getWarningSpoilerConditions() const override;
  std::vector<std::shared_ptr<condition::QuestViewableCondition>> getViewableConditions() const override;
  std::vector<std::shared_ptr<condition::QuestSelectableCondition>> getSelectableConditions() const override;

  QuestKind kind;
  QuestCommonValues commonValues;
  std::shared_ptr<repository::QuestRepository> questRepository;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  std::shared_ptr<const QuestDetailFactory> detailFactory;
  Conditions conditions;

 private:
  mutable lang::Option<std::string> questNameCache;
  mutable lang::Option<id::QuestIdGroupKind> _idGroup;
  mutable lang::Option<QuestCategoryLogic> _category;
};

}  // namespace vavuzav::common::data::quest::common
