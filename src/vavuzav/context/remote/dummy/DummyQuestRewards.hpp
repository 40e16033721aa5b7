#pragma once
// The rewards the fake server decides for a finished battle quest, as the
// game server would from the quest's rows: the clear rank of the player's
// final score, the common score rewards that rank drops (the first ones in
// the group's order, each by its number), the first-clear reward when the
// player had not cleared the quest, and the first-SS reward at a first SS.
// Each is added to the fake player; the answer names the drops, the rank
// and the old high score; the player's progress records the clear with the
// final score. The rare, additional and event rewards are not drawn.
//
// A developer's quest clear marks the quest cleared as a won battle would
// and gives the first-clear reward before the first clear, nothing more.
#include <memory>
#include <string_view>

#include "vavuzav/common/data/quest/battle/BattleQuestClearParameterFwd.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindFwd.hpp"
#include "vavuzav/remote/quest/finish/BattleQuestFinishResponseFwd.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::context::remote::dummy {

class DummyPlayerLogic;
class DummyRewards;

struct DummyQuestRewards {
  static constexpr std::string_view kTypeName = "vavuzav.context.remote.dummy.DummyQuestRewards";

  static void apply(::vavuzav::remote::quest::finish::BattleQuestFinishResponse& response,
                    const common::data::quest::id::QuestIdGroupKind& quest,
                    const common::data::quest::battle::BattleQuestClearParameter& clear, DummyPlayerLogic& player,
                    DummyRewards& rewards, const std::shared_ptr<const master::runtime::ILogicAssetContainer>& assets);
  // A quest the master data does not hold (the developer commands name the
  // last quest of a chapter as stage node 999, quest 999) is marked cleared
  // without a reward; no assets: the same for every quest.
  static void clear(const common::data::quest::id::QuestIdGroupKind& quest, DummyPlayerLogic& player,
                    DummyRewards* rewards, const std::shared_ptr<const master::runtime::ILogicAssetContainer>& assets);
};

}  // namespace vavuzav::context::remote::dummy
