#pragma once
// An advent quest over its row: a story is played alone and known as the
// single-play AdventEvent(id); a battle or a battle to lose is a co-op
// battle, known as the co-op AdventEvent(id) however it was asked for
// (category 7 both). The details come from the single-play factory.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/common/MultiQuestLogic.hpp"
#include "vavuzav/common/data/quest/common/OrdinaryQuestBase.hpp"
#include "vavuzav/common/data/quest/event/AdventEventQuestValues.hpp"

namespace vavuzav::common::data::quest::event::quests {

class AdventEventQuestLogic final : public common::OrdinaryQuestBase, public common::MultiQuestLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.quests.AdventEventQuestLogic";
  // The ClientError code of asking a story for its co-op identity.
  static constexpr lang::Int NOT_MULTI = 2203;

  // The row of the composite id (event x 1000 + position) is read here
  // (8601 without one).
  AdventEventQuestLogic(lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                        std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  // A story row has none: NOT_MULTI, "<id> 不是多人关卡".
  id::MultiQuestIdKind get_multiIdKind() const override;
  id::QuestIdGroupKind getIdGroup() const override;
  // The row's sub name, "" without one.
  std::string get_formattedQuestNumber() const override;
  std::shared_ptr<story::StoryQuestLogic> getStoryDetail() const override;
  std::shared_ptr<battle::BattleQuestLogic> getBattleDetail() const override;

  const AdventEventQuestValues values;
  const lang::Int id;

 private:
  AdventEventQuestLogic(AdventEventQuestValues row, lang::Int id,
                        std::shared_ptr<repository::QuestRepository> questRepository,
                        std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
};

}  // namespace vavuzav::common::data::quest::event::quests
