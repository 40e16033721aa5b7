// The fake server's answers to a quest's end: a battle quest finished (alone
// or in a co-op room) and a quest given up. Their outcomes hold what a
// battle leaves to be resumed (BattleRestoreHeaderValues), whose header
// brings in every scene's vocabulary: kept apart so that the fake's other
// answers do not parse it.
#include <memory>
#include <string>
#include <utility>

#include "lang/Int.hpp"
#include "vavuzav/common/data/battle/restore/BattleRestoreHeaderValues.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameter.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"
#include "vavuzav/common/data/save/QuestProgress.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"
#include "vavuzav/context/remote/dummy/DummyQuestRewards.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWire.hpp"
#include "vavuzav/context/remote/real/QuestOutcomes.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameterTools.hpp"
#include "vavuzav/common/data/quest/id/QuestGroupKind.hpp"
#include "vavuzav/common/data/quest/score/ScoreSource.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "vavuzav/remote/quest/finish/BattleQuestFinishResponse.hpp"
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

::vavuzav::remote::quest::finish::BattleQuestFinishResponse finishQuest(
    DummyPlayerLogic& player, const std::shared_ptr<const master::runtime::ILogicAssetContainer>& assets,
    DummyRewards* rewards, const common::data::quest::id::QuestIdGroupKind& quest,
    const common::data::quest::battle::BattleQuestClearParameter& clear) {
  const lang::Int poolBefore = player.save().userInfo.pooled_exp.value;
  player.addFreeMana(DummyRemoteWorld::kQuestRewardMana);
  player.addPooledExperience(DummyRemoteWorld::kQuestRewardPooledExp);
  ::vavuzav::remote::quest::finish::BattleQuestFinishResponse f;
  f.rewards.reward_mana = {DummyRemoteWorld::kQuestRewardMana};
  f.rewards.reward_pool_exp = {DummyRemoteWorld::kQuestRewardPooledExp};
  f.rewards.overflow_pool_exp = {lang::wrapSub(DummyRemoteWorld::kQuestRewardPooledExp,
                                               lang::wrapSub(player.save().userInfo.pooled_exp.value, poolBefore))};
  if (rewards != nullptr) {
    try {
      DummyQuestRewards::apply(f, quest, clear, player, *rewards, assets);
    } catch (const error::ClientError& e) {
      if (e.code() != kQuestTableNotLoaded) throw;
    }
  }
  // Without the quest's rows the clear is kept all the same, with no score.
  player.applyQuestProgress(quest, common::data::save::QuestProgress{lang::None, true, lang::None});
  return f;
}

// What the finish request reports of the clear: the final score by the
// master data's score rules, the battle score without master data.
::vavuzav::remote::request::BattleQuestClearReport reportOf(
    const common::data::quest::battle::BattleQuestClearParameter& clear,
    const std::shared_ptr<const master::runtime::ILogicAssetContainer>& assets) {
  using Tools = common::data::quest::battle::BattleQuestClearParameterTools;
  const common::data::quest::score::Score score =
      assets ? Tools::getMyFinalScore(clear, common::data::quest::score::ScoreSource(*assets)).total
             : common::data::quest::score::Score{Tools::battleScore(clear)};
  return Tools::report(clear, score);
}

}  // namespace

void DummyRemote::questFinish(
    const HookEntrancePtr<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>& entrance,
    const ::vavuzav::common::data::quest::id::SingleQuestIdKind& quest,
    const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter& clear) {
  ::vavuzav::remote::request::QuestFinishRequest request;
  request.quest = quest;
  request.clear = reportOf(clear, logicAssets_);
  answerFinish(entrance, "questFinish",
               common::data::quest::id::QuestIdGroupKind{common::data::quest::id::QuestIdGroupKind::Single{quest}},
               clear, requestBody(request));
}

void DummyRemote::multiBattleQuestFinish(
    const HookEntrancePtr<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>& entrance,
    const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest,
    const ::vavuzav::common::data::quest::battle::BattleQuestClearParameter& clear) {
  ::vavuzav::remote::request::MultiBattleQuestFinishRequest request;
  request.quest = quest;
  request.clear = reportOf(clear, logicAssets_);
  answerFinish(entrance, "multiBattleQuestFinish",
               common::data::quest::id::QuestIdGroupKind{common::data::quest::id::QuestIdGroupKind::Multi{quest}},
               clear, requestBody(request));
}

// The finish record of the fake's rules; the client half compares the
// common block's characters with the fake player's before the finish.
void DummyRemote::answerFinish(
    const HookEntrancePtr<::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput>& entrance,
    std::string_view operation, const common::data::quest::id::QuestIdGroupKind& id,
    const common::data::quest::battle::BattleQuestClearParameter& clear, RequestBody body) {
  using Out = ::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput;
  const auto group = id.is<common::data::quest::id::QuestIdGroupKind::Multi>() ? common::data::quest::id::QuestGroupKind::Multi
                                                                              : common::data::quest::id::QuestGroupKind::Single;
  auto before = std::make_shared<real::PlayBefore>();
  answerRecord<Out>(
      entrance, operation,
      [this, id, clear, before] {
        *before = real::PlayBefore::ofPlayer(*save_);
        if (!logicAssets_) return DummyRemoteWire::replyValue(finishQuest(*player_, logicAssets_, nullptr, id, clear));
        DummyRewards rewards(*player_, [this](lang::Int character) { addCharacter(character); }, *logicAssets_);
        return DummyRemoteWire::replyValue(finishQuest(*player_, logicAssets_, &rewards, id, clear));
      },
      [before, group](const ResponseData& r) { return real::QuestOutcomes::finish(r, *before, group); }, body);
}

void DummyRemote::questAbort(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::quest::abort::QuestAbortRemoteInput>& entrance, const ::vavuzav::remote::request::QuestAbortParameter& parameter) {
  ::vavuzav::remote::request::QuestAbortRequest request;
  request.parameter = parameter;
  answerRecord<::vavuzav::remote::quest::abort::QuestAbortRemoteInput>(
      entrance, "questAbort", [] { return registry::ValueTree::object(); },
      [](const ResponseData& r) { return real::QuestOutcomes::abort(r, real::PlayBefore()); }, requestBody(request));
}

}  // namespace vavuzav::context::remote::dummy
