// The fake server's answers to a quest's end: a battle quest finished (alone
// or in a co-op room) and a quest given up. Their outcomes hold what a
// battle leaves to be resumed (BattleRestoreHeaderValues), whose header
// brings in every scene's vocabulary: kept apart so that the fake's other
// answers do not parse it.
#include <memory>
#include <string>
#include <utility>

#include "vavuzav/common/data/battle/restore/BattleRestoreHeaderValues.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameter.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"
#include "vavuzav/common/data/save/QuestProgress.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"
#include "vavuzav/context/remote/dummy/DummyQuestRewards.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWorld.hpp"
#include "vavuzav/context/remote/dummy/DummyRewards.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/remote/quest/abort/QuestAbortRemoteInput.hpp"
#include "vavuzav/remote/quest/finish/BattleQuestFinishRemoteInput.hpp"
#include "vavuzav/remote/request/MultiBattleQuestFinishRequest.hpp"
#include "vavuzav/remote/request/QuestAbortParameter.hpp"
#include "vavuzav/remote/request/QuestAbortRequest.hpp"
#include "vavuzav/remote/request/QuestFinishRequest.hpp"

namespace vavuzav::context::remote::dummy {

namespace {

// The reward of every finished quest, added to the fake player: the
// answer's common block carries it, its rewards record says what it was.
// With master data the quest's own rewards follow (DummyQuestRewards);
// master data without the quest's tables gives the fixed reward alone.
constexpr lang::Int kQuestTableNotLoaded = 8013;

template <class Out>
Out finishQuest(DummyPlayerLogic& player, const std::shared_ptr<const master::runtime::ILogicAssetContainer>& assets,
                DummyRewards* rewards, const common::data::quest::id::QuestIdGroupKind& quest,
                const common::data::quest::battle::BattleQuestClearParameter& clear) {
  const lang::Int poolBefore = player.save().userInfo.pooled_exp.value;
  player.addFreeMana(DummyRemoteWorld::kQuestRewardMana);
  player.addPooledExperience(DummyRemoteWorld::kQuestRewardPooledExp);
  typename Out::Finished f;
  f.p0.rewards.reward_mana = {DummyRemoteWorld::kQuestRewardMana};
  f.p0.rewards.reward_pool_exp = {DummyRemoteWorld::kQuestRewardPooledExp};
  f.p0.rewards.overflow_pool_exp = {DummyRemoteWorld::kQuestRewardPooledExp -
                                    (player.save().userInfo.pooled_exp.value - poolBefore)};
  if (rewards != nullptr) {
    try {
      DummyQuestRewards::apply(f.p0, quest, clear, player, *rewards, assets);
    } catch (const error::ClientError& e) {
      if (e.code() != kQuestTableNotLoaded) throw;
    }
  }
  // Without the quest's rows the clear is kept all the same, with no score.
  player.applyQuestProgress(quest, common::data::save::QuestProgress{lang::None, true, lang::None});
  return Out{std::move(f)};
}

}  // namespace

void DummyRemote::questFinish(
    const HookEntrancePtr<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>& entrance,
    const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest,
    const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter& clear) {
  using Out = ::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput;
  const common::data::quest::id::QuestIdGroupKind id{common::data::quest::id::QuestIdGroupKind::Single{quest}};
  ::vavuzav::remote::request::QuestFinishRequest request;
  request.quest = quest;
  answer<Out>(entrance, "questFinish", [this, id, clear] {
    if (!logicAssets_) return finishQuest<Out>(*player_, logicAssets_, nullptr, id, clear);
    DummyRewards rewards(*player_, [this](lang::Int character) { addCharacter(character); }, *logicAssets_);
    return finishQuest<Out>(*player_, logicAssets_, &rewards, id, clear);
  }, lang::Some(requestBody(request)));
}

void DummyRemote::multiBattleQuestFinish(
    const HookEntrancePtr<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>& entrance,
    const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest,
    const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter& clear) {
  using Out = ::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput;
  const common::data::quest::id::QuestIdGroupKind id{common::data::quest::id::QuestIdGroupKind::Multi{quest}};
  ::vavuzav::remote::request::MultiBattleQuestFinishRequest request;
  request.quest = quest;
  answer<Out>(entrance, "multiBattleQuestFinish", [this, id, clear] {
    if (!logicAssets_) return finishQuest<Out>(*player_, logicAssets_, nullptr, id, clear);
    DummyRewards rewards(*player_, [this](lang::Int character) { addCharacter(character); }, *logicAssets_);
    return finishQuest<Out>(*player_, logicAssets_, &rewards, id, clear);
  }, lang::Some(requestBody(request)));
}

void DummyRemote::questAbort(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::abort::QuestAbortRemoteInput>& entrance, const ::vavuzav::remote::request::QuestAbortParameter& parameter) {
  ::vavuzav::remote::request::QuestAbortRequest request;
  request.parameter = parameter;
  answer<::vavuzav::remote::quest::abort::QuestAbortRemoteInput>(entrance, "questAbort", [] { return ::vavuzav::remote::quest::abort::QuestAbortRemoteInput{::vavuzav::remote::quest::abort::QuestAbortRemoteInput::Finished{}}; }, lang::Some(requestBody(request)));
}

}  // namespace vavuzav::context::remote::dummy
