#pragma once
// A list of quests of one category that is shown and judged as one unit
// (a stage node, an event folder): its quests built once, in display
// order, and the questions asked of them together. The subclass supplies
// the status, the quests required to clear the unit and how a quest is
// built (ClientError 2359 "必须在继承方类中覆盖" here).
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/AnyQuestId.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/status/QuestStatusKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::common::data::quest::repository {
class QuestRepository;
}

namespace vavuzav::common::data::quest::category {

class QuestCategorizeLogicBase {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.category.QuestCategorizeLogicBase";
  static constexpr lang::Int MUST_BE_OVERRIDDEN = 2359;
  using Quest = std::shared_ptr<common::QuestLogic>;

  // Only stores.
  QuestCategorizeLogicBase(lang::Int category, std::vector<AnyQuestId> questIds,
                           std::shared_ptr<repository::QuestRepository> questRepository,
                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
  virtual ~QuestCategorizeLogicBase() = default;

  // Built on the first call and kept.
  const std::vector<Quest>& getQuests() const;
  // The quest of the first equal id; none (and nothing built) for an id
  // not in the unit.
  lang::Option<Quest> getQuest(AnyQuestId id) const;
  virtual bool isViewable(const player::PlayerPeek& player, time::AppTime time) const;
  bool isSelectable(const player::PlayerPeek& player, time::AppTime time) const;
  // An empty unit is new, and completed.
  bool isNewStatus(const player::PlayerPeek& player) const;
  bool isCompleted(const player::PlayerPeek& player) const;
  bool isCleared(const player::PlayerPeek& player) const;
  std::vector<Quest> getViewableQuests(const player::PlayerPeek& player, time::AppTime time) const;
  // The required ids the player's progress records of the unit's category
  // do not mark cleared, in the required order.
  std::vector<AnyQuestId> getInsufficientQuestIdsNeedToBeClearedToClear(const player::PlayerPeek& player) const;
  lang::Option<Quest> findViewableAndNotClearedQuest(const player::PlayerPeek& player, time::AppTime time) const;

  virtual status::QuestStatusKind getStatus(const player::PlayerPeek& player, time::AppTime time) const;
  virtual std::vector<AnyQuestId> getQuestIdsNeedToBeClearedToClear() const;
  virtual Quest createQuestLogic(AnyQuestId id) const;

  lang::Int category;
  std::vector<AnyQuestId> questIds;
  std::shared_ptr<repository::QuestRepository> questRepository;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;

 private:
  mutable lang::Option<std::vector<Quest>> questsCache;
};

}  // namespace vavuzav::common::data::quest::category
