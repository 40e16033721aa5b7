/*
 * Tests whether the listed quests are cleared and words them for the player. The public text
 * methods choose the ids, all of them or only those not cleared, and getMessages passes each to
 * message, which picks the phrase by the kind of id. Quest names come from the repository and may
 * depend on the player, while event and character names come from global. Some phrases also need
 * numbers that are cut out of the integer form of the id.
 */
#include "vavuzav/common/data/quest/condition/QuestConditionByQuestClear.hpp"

#include <algorithm>

#include "vavuzav/common/data/character/GeneralCharacterPeek.hpp"
#include "vavuzav/common/data/player/PlayerPeek.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKindTools.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKindTools.hpp"
#include "vavuzav/common/data/quest/repository/EventRepositoryPeek.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::condition {

namespace {

using G = id::QuestIdGroupKind;
using S = id::SingleQuestIdKind;
using M = id::MultiQuestIdKind;
using tools::UiStringContext;

// Drops the last three decimal digits of an id: 1002003 gives 1002, and a second call gives 1.
lang::Int div1000(lang::Int v) { return math::tolerantFloor(static_cast<double>(v) / 1000.0); }

// The key of the phrase that names a quest of the kind by its name alone.
const char* nameOnlyKey(const S& s) {
  // Holds only the kinds whose phrase needs nothing but questName; kinds that need more context
  // are worded in message.
  if (s.is<S::AdventEvent>()) return "quest_unselectable_reason_message_single_advent_event_quest_clear";
  if (s.is<S::RankingEvent>()) return "quest_unselectable_reason_message_single_ranking_event_quest_clear";
  if (s.is<S::StoryEvent>()) return "quest_unselectable_reason_message_single_story_event_quest_clear";
  if (s.is<S::DailyWeekEvent>()) return "quest_unselectable_reason_message_single_week_event_quest_clear";
  if (s.is<S::DailyExpManaEvent>()) return "quest_unselectable_reason_message_single_daily_exp_mana_event_quest_clear";
  if (s.is<S::ChallengeDungeonEvent>())
    return "quest_unselectable_reason_message_single_challenge_dungeon_event_quest_clear";
  if (s.is<S::Practice>()) return "quest_unselectable_reason_message_single_practice_quest_clear";
  // The same phrase that message gives a multi quest of kind Normal.
  if (s.is<S::BossBattle>()) return "quest_unselectable_reason_message_boss_battle_quest_clear";
  if (s.is<S::TowerDungeonEvent>()) return "quest_unselectable_reason_message_single_tower_dungeon_event_quest_clear";
  if (s.is<S::ExpertSingleEvent>()) return "quest_unselectable_reason_message_single_expert_event_quest_clear";
  // Means the kind has no name-only phrase. message deals with those kinds before it asks here, so
  // a newly added kind needs either a line above or its own branch there.
  return nullptr;
}

}  // namespace

// Each id is resolved through the repository on every call, and the search ends at the first quest
// not cleared.
bool QuestConditionByQuestClear::check(const player::PlayerPeek& player) const {
  return std::all_of(needQuestIds.begin(), needQuestIds.end(),
                     [&](const G& id) { return questRepository->getQuest(id)->isCleared(player); });
}

// Unlike check, this visits the whole list. Order and repeats are kept, so a quest listed twice is
// also reported twice.
std::vector<G> QuestConditionByQuestClear::getNotClearedQuestIdsForCondition(const player::PlayerPeek& player) const {
  std::vector<G> out;
  for (const auto& id : needQuestIds)
    if (!questRepository->getQuest(id)->isCleared(player)) out.push_back(id);
  return out;
}

std::string QuestConditionByQuestClear::getCharacterNameWithNickname(context::global::GlobalLogicForSection& global,
                                                                     master::generated::CharacterId characterId) {
  // The nickname is optional; without one the prefix stays empty and the plain name is returned.
  // Any spacing between the two has to come from the surround phrase, as none is added here.
  const auto character = global.getGeneralCharacter(characterId.value);
  std::string prefix;
  if (const auto& nickname = character->get_nickname(); nickname.isSome()) {
    prefix = global.getLogicAssets()->getUiStringWithContext(
        "quest_unselectable_reason_message_character_nickname_surround", {{"nickname", nickname.get()}});
  }
  return prefix + character->get_name();
}

// The order of the branches matters: multi ids leave first, then the kinds that may not be
// conditions throw, then the kinds with a phrase of their own are worded, and what remains goes to
// nameOnlyKey.
std::string QuestConditionByQuestClear::message(const player::PlayerPeek& player, const G& id,
                                                context::global::GlobalLogicForSection& global) const {
  const auto assets = global.getLogicAssets();
  // Shared by the single and multi world story quests. The event id is the quest id without its
  // last three digits, so quest 12003 belongs to event 12.
  const auto worldStory = [&](lang::Int questId, const std::string& questName) {
    const std::string eventName = global.getEventRepository()->getWorldStoryEvent(div1000(questId))->get_name();
    return assets->getUiStringWithContext("quest_unselectable_reason_message_event_quest_clear",
                                          {{"eventName", eventName}, {"questName", questName}});
  };
  if (const auto* multi = id.getIf<G::Multi>()) {
    const M& m = multi->value;
    const std::string questName = questRepository->getMultiQuest(m)->getName(player);
    if (m.is<M::WorldStoryEventBossBattle>()) return worldStory(id::MultiQuestIdKindTools::toInt(m), questName);
    // Every multi kind other than Normal that gets this far takes the advent phrase, so a new
    // multi kind would take it too unless it is given a branch.
    const char* key = m.is<M::Normal>() ? "quest_unselectable_reason_message_boss_battle_quest_clear"
                                        : "quest_unselectable_reason_message_advent_boss_battle_quest_clear";
    return assets->getUiStringWithContext(key, {{"questName", questName}});
  }
  const S& s = id.as<G::Single>().value;
  // These refusals come before any repository lookup, so the error does not depend on whether such
  // a quest can be found.
  if (s.is<S::Tutorial>()) throw error::ClientError(TUTORIAL_NOT_CONDITION, std::string("教程关卡不能成为选择条件"));
  if (s.is<S::SkillPreview>())
    throw error::ClientError(SKILL_PREVIEW_NOT_CONDITION, std::string("技能预览不能成为选择条件"));
  if (s.is<S::GachaSkillPreview>())
    throw error::ClientError(SKILL_PREVIEW_NOT_CONDITION, std::string("扭蛋界面的技能预览不能成为选择条件"));
  // A character quest is looked up by its own id type and named together with its target
  // characters, so it leaves before the integer id is worked out.
  if (const auto* character = s.getIf<S::Character>()) {
    const auto quest = questRepository->getCharacterQuestByCharacterQuestId(character->value);
    std::string names;
    for (const auto characterId : quest->getTargetCharacterIds()) {
      // The space goes in only once there is a name before it, so a single character gets no stray
      // blank.
      if (!names.empty()) names += " ";
      names += getCharacterNameWithNickname(global, characterId);
    }
    return assets->getUiStringWithContext("quest_unselectable_reason_message_character_quest_clear",
                                          {{"characterNames", names}, {"questName", quest->getName(player)}});
  }
  const lang::Int q = id::SingleQuestIdKindTools::toInt(s);
  const std::string questName = questRepository->getSingleQuest(s)->getName(player);
  if (s.is<S::Normal>() || s.is<S::Ex>()) {
    // The id packs chapter, stage node and quest in groups of three digits. For q = 1002003, node
    // is 1002, which gives chapter 1, stageNode 2 and quest 3.
    const lang::Int node = div1000(q);
    UiStringContext context{{"chapter", static_cast<double>(div1000(node))},
                            {"stageNode", static_cast<double>(node % 1000)},
                            {"quest", static_cast<double>(q % 1000)},
                            {"questName", questName}};
    return assets->getUiStringWithContext("quest_unselectable_reason_message_single_normal_quest_clear", context);
  }
  // toInt has already given q for the single kind, so the event is found the same way as for a
  // multi boss battle.
  if (s.is<S::WorldStoryEvent>() || s.is<S::WorldStoryEventBossBattle>()) return worldStory(q, questName);
  return assets->getUiStringWithContext(nameOnlyKey(s), {{"questName", questName}});
}

std::vector<std::string> QuestConditionByQuestClear::getMessages(const player::PlayerPeek& player,
                                                                 const std::vector<G>& ids,
                                                                 context::global::GlobalLogicForSection& global) const {
  std::vector<std::string> out;
  out.reserve(ids.size());
  // An exception from message leaves the loop, so the texts built so far are dropped with out.
  for (const auto& id : ids) out.push_back(message(player, id, global));
  return out;
}

std::vector<std::string> QuestConditionByQuestClear::readableMessages(
    context::global::GlobalLogicForSection& global) const {
  const auto player = global.getPlayer();
  return getMessages(*player, needQuestIds, global);
}

// The same player decides which quests are left and is used to name them. Once all are cleared the
// list is empty and no phrase is looked up, so no id can be refused.
std::vector<std::string> QuestConditionByQuestClear::readableMessagesWhenUnselectable(
    context::global::GlobalLogicForSection& global) const {
  const auto player = global.getPlayer();
  return getMessages(*player, getNotClearedQuestIdsForCondition(*player), global);
}

}  // namespace vavuzav::common::data::quest::condition
