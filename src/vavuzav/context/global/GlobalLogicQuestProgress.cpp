// The facade's questions about the player's story progress (the latest
// main and extra chapters, the stage node to play next) and a battle's
// autoplay settings.
#include <memory>
#include <utility>

#include "vavuzav/common/data/battle/BattleAutoplayData.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestLogic.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/normal/single/ExChapterLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/MainChapterLogic.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/data/quest/stageNode/StageNodeLogic.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"

namespace vavuzav::context::global {

namespace {

namespace single = common::data::quest::normal::single;
using common::data::battle::AutoSpeedLevel;
using common::data::quest::id::QuestIdGroupKind;
using common::data::quest::id::SingleQuestIdKind;

// The chapter's latest stage node the player has not cleared and that
// node's first quest still to play; none when either is missing.
lang::Option<StageNodeAndQuest> nextIn(const single::SingleChapterBase& chapter,
                                       const common::data::player::PlayerPeek& player, common::time::AppTime now) {
  // An empty result here means the chapter holds no node that is both reachable by this search and
  // uncleared, and the quest scan is skipped.
  const auto node = chapter.findLatestNotClearedStageNode(player, now);
  if (node.isNone()) return lang::None;
  // The node's quests are tried in the order getQuests gives them, and the first one that is
  // viewable at now and uncleared wins. If the node has quests but none qualifies, the result is
  // none; no other node of the chapter is tried.
  for (const auto& quest : node.get()->getQuests()) {
    if (quest->isViewable(player, now) && !quest->isCleared(player)) return lang::Some(StageNodeAndQuest{node.get(), quest});
  }
  return lang::None;
}

// Turns the node id back into its chapter number by dropping the last three digits: node 12034
// gives 12.034 and so chapter 12. With no next quest the answer is -1, so callers must test for it
// before using the number as a chapter.
lang::Int chapterOf(const lang::Option<StageNodeAndQuest>& next) {
  if (next.isNone()) return -1;
  return common::math::tolerantFloor(static_cast<double>(next.get().stageNode->get_stageNodeId()) / 1000.0);
}

// The kinds whose battles never run faster than X1 (the tutorial, the
// previews and the events ranked or climbed by time).
bool isAlwaysX1(const SingleQuestIdKind& quest) {
  return quest.is<SingleQuestIdKind::Tutorial>() || quest.is<SingleQuestIdKind::RankingEvent>() ||
         quest.is<SingleQuestIdKind::SkillPreview>() || quest.is<SingleQuestIdKind::GachaSkillPreview>() ||
         quest.is<SingleQuestIdKind::TowerDungeonEvent>();
}

}  // namespace

// Works in two lookups: the player and the current time choose the latest main chapter, and that
// chapter's id then fetches the logic object that can search its nodes.
std::shared_ptr<single::MainChapterLogic> GlobalLogic::getLastMainChapter() {
  const auto player = get_player();
  const auto repository = getQuestRepository();
  return repository->getMainChapterLogic(repository->getLatestMainChapter(*player, getTime())->get_id());
}

std::shared_ptr<single::ExChapterLogic> GlobalLogic::getLastExChapter() {
  const auto player = get_player();
  const auto repository = getQuestRepository();
  return repository->getExChapterLogic(repository->getLatestExChapter(*player, getTime())->get_id());
}

// Searches only the latest main chapter. Nodes left uncleared in an earlier chapter are not
// reported, and a fully cleared latest chapter gives none.
lang::Option<StageNodeAndQuest> GlobalLogic::findNextStageNodeAndQuest() {
  const auto chapter = getLastMainChapter();
  return nextIn(*chapter, *get_player(), getTime());
}

lang::Option<StageNodeAndQuest> GlobalLogic::findNextExStageNodeAndQuest() {
  const auto chapter = getLastExChapter();
  return nextIn(*chapter, *get_player(), getTime());
}

// Returns the node without looking at its quests, so it can hold a node while
// findNextExStageNodeAndQuest gives none because no quest in that node is viewable and uncleared.
lang::Option<std::shared_ptr<common::data::quest::stageNode::StageNodeLogic>>
GlobalLogic::findLatestNotClearedExStageNode() {
  const auto chapter = getLastExChapter();
  return chapter->findLatestNotClearedStageNode(*get_player(), getTime());
}

// Gives -1 when the latest main chapter has nothing left to play, not the number of that chapter.
lang::Int GlobalLogic::getNextMainChapter() { return chapterOf(findNextStageNodeAndQuest()); }

lang::Int GlobalLogic::getNextExChapter() { return chapterOf(findNextExStageNodeAndQuest()); }

common::data::battle::BattleAutoplayData GlobalLogic::getAutoplayData(const QuestIdGroupKind& quest) {
  // Asked first: the settings are the player's (2000 before login).
  const auto player = get_player();
  // X1 is the starting limit, so a quest that fails a test below keeps it.
  AutoSpeedLevel allowed = AutoSpeedLevel::X1;
  // The order of the tests matters: one is null for a quest of another group, and the battle quest
  // is looked up only for a single quest that may run faster. X2 also needs the player's maximum
  // rank in it.
  if (const auto* one = quest.getIf<QuestIdGroupKind::Single>(); one && !isAlwaysX1(one->value)) {
    if (getQuestRepository()->getBattleQuest(quest)->isMaxRank(*player)) allowed = AutoSpeedLevel::X2;
  }
  const auto autoSkill = common::data::battle::AutoSkillMode{getApplicationOptionLogic().getAutoSkillMode()};
  // This is the stored choice, X1 when the quest has none. It is passed on beside the limit
  // without being cut down to it here, so a stored level above allowed still reaches the result.
  const auto speed = getMiscData().getAutoSpeedLevel(quest);
  return common::data::battle::BattleAutoplayData(loaded().userOption.auto_play, autoSkill, speed, allowed);
}

}  // namespace vavuzav::context::global
