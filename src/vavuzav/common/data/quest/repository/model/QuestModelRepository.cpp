#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"

#include <algorithm>
#include <type_traits>
#include <map>
#include <memory>
#include <utility>

#include "lang/Show.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/data/battle/zone/ZoneTables.hpp"
#include "vavuzav/common/data/player/PlayerPeek.hpp"
#include "vavuzav/common/data/quest/common/QuestCategoryTools.hpp"
#include "vavuzav/common/data/quest/common/QuestFilterFunctions.hpp"
#include "vavuzav/common/data/quest/event/quests/AdventEventQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/ChallengeDungeonEventQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/DailyExpManaEventQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/DailyWeekEventQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/common/data/quest/event/quests/ExpertSingleEventQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/RankingEventQuestTables.hpp"
#include "vavuzav/common/data/quest/event/quests/RankingEventSingleQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/StoryEventSingleQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/TowerDungeonEventQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/WorldStoryEventBossBattleQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/WorldStoryEventSingleQuestLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/id/StageNodeMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleChapterLogic.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleQuestLogic.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleStageNodeLogic.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleTables.hpp"
#include "vavuzav/common/data/quest/normal/character/CharacterQuestLogicImpl.hpp"
#include "vavuzav/common/data/quest/normal/character/CharacterQuestTables.hpp"
#include "vavuzav/common/data/quest/normal/single/CompositeChapterLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/ExChapterLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/ExQuestLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/ExStageNodeLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/MainChapterLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/MainQuestLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/MainStageNodeLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/SingleQuestTables.hpp"
#include "vavuzav/common/data/quest/practice/PracticeQuestLogic.hpp"
#include "vavuzav/common/data/quest/practice/PracticeQuestTables.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestRankTable.hpp"
#include "vavuzav/common/data/quest/skillPreview/SkillPreviewQuestLogic.hpp"
#include "vavuzav/common/data/quest/story/MasterScenarioPathCell.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/tutorial/TutorialQuestLogic.hpp"
#include "vavuzav/common/data/tutorial/TutorialQuestTables.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/registry/ClassRef.hpp"

namespace vavuzav::common::data::quest::repository::model {

namespace {

// Until their logic lands, a kind fails by name rather than answer wrongly.
[[noreturn]] void notAvailable(std::string_view what) {
  throw lang::TextError("quest repository: " + std::string(what) + " is not available in this client yet");
}

bool names(const normal::character::CharacterQuestValues& row, master::generated::CharacterId character) {
  return row.character_1 == character || (row.character_2.isSome() && row.character_2.get() == character) ||
         (row.character_3.isSome() && row.character_3.get() == character);
}

template <class OddsCompositeId>
lang::Option<lang::Int> oddsOf(const lang::Option<OddsCompositeId>& odds) {
  if (odds.isNone()) return lang::None;
  return lang::Some(odds.get().value);
}

constexpr lang::Int NO_SUCH_CHAPTER = 2340;
constexpr lang::Int NO_RELEASED_MAIN_QUEST = 2343;
constexpr lang::Int NO_QUEST_RANK = 2012;

[[noreturn]] void noReleasedMainQuest() {
  throw error::ClientError(NO_RELEASED_MAIN_QUEST, std::string("无法确定已发布的主线关卡中的最后一个主线关卡"));
}

template <class ChapterTable>
void requireChapter(const master::runtime::ILogicAssetContainer& assets, lang::Int chapterId) {
  if (!assets.getMasterTable<ChapterTable>()->get_data().exists(chapterId)) {
    throw error::ClientError(NO_SUCH_CHAPTER, "不存在的Chapter: " + lang::show(chapterId));
  }
}

template <class StageNodeTable>
std::vector<lang::Int> stageNodeIdsOf(const master::runtime::ILogicAssetContainer& assets) {
  std::vector<lang::Int> ids;
  const auto& chapters = assets.getMasterTable<StageNodeTable>()->get_data();
  for (const lang::Int chapter : chapters.rawKeys()) {
    for (const lang::Int index : chapters.get(chapter)->rawKeys()) {
      ids.push_back(id::StageNodeMultipliedIdTools::create(chapter, index));
    }
  }
  return ids;
}

template <class QuestTable>
std::vector<lang::Int> questIdsOf(const master::runtime::ILogicAssetContainer& assets) {
  std::vector<lang::Int> ids;
  const auto& chapters = assets.getMasterTable<QuestTable>()->get_data();
  for (const lang::Int chapter : chapters.rawKeys()) {
    const auto& stages = *chapters.get(chapter);
    for (const lang::Int index : stages.rawKeys()) {
      for (const lang::Int number : stages.get(index)->rawKeys()) {
        ids.push_back(id::QuestMultipliedIdTools::createWithStageNode(chapter, index, number));
      }
    }
  }
  return ids;
}

// The last released chapter walking back from the table's end, else the
// table's last one.
template <class Chapter>
std::shared_ptr<Chapter> latestOf(const std::vector<std::shared_ptr<Chapter>>& chapters,
                                  const player::PlayerPeek& player, time::AppTime time, std::string_view kind) {
  if (chapters.empty()) notAvailable("the latest " + std::string(kind) + " chapter of an empty chapter table");
  for (auto it = chapters.rbegin(); it != chapters.rend(); ++it) {
    if ((*it)->isReleased(player, time)) return *it;
  }
  return chapters.back();
}

// The scenario of a quest row whose kind is a story; every level of a
// nested table in table order.
template <class Row>
void appendStoryScenario(const Row& row, std::vector<QuestModelRepository::ScenarioPath>& out) {
  using Kind = std::remove_cvref_t<decltype(row.kind)>;
  if (const auto* story = row.kind.template getIf<typename Kind::Story>()) {
    out.push_back(story->value.story_scenario_path);
  }
}
template <class V>
void appendStoryScenarios(const V& value, std::vector<QuestModelRepository::ScenarioPath>& out) {
  if constexpr (requires { value->rawKeys(); }) {
    for (const auto& key : value->rawKeys()) appendStoryScenarios(value->get(key), out);
  } else {
    appendStoryScenario(*value, out);
  }
}
template <class Table>
void appendStoryScenariosOf(const master::runtime::ILogicAssetContainer& assets,
                            std::vector<QuestModelRepository::ScenarioPath>& out) {
  const auto& data = assets.getMasterTable<Table>()->get_data();
  for (const auto& key : data.rawKeys()) appendStoryScenarios(data.get(key), out);
}

}  // namespace

QuestModelRepository::QuestModelRepository(save::LoadedData& saveData_,
                                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_)
    : saveData(saveData_), logicAssets(std::move(logicAssets_)) {}

std::shared_ptr<QuestModelRepository> QuestModelRepository::create(
    save::LoadedData& saveData, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets) {
  return std::shared_ptr<QuestModelRepository>(new QuestModelRepository(saveData, std::move(logicAssets)));
}

std::shared_ptr<QuestRepository> QuestModelRepository::self() { return shared_from_this(); }

std::shared_ptr<common::QuestLogic> QuestModelRepository::getQuest(const id::QuestIdGroupKind& id) {
  if (const auto* single = id.getIf<id::QuestIdGroupKind::Single>()) return getSingleQuest(single->value);
  return getMultiQuest(id.as<id::QuestIdGroupKind::Multi>().value);
}

std::shared_ptr<common::QuestLogic> QuestModelRepository::getSingleQuest(const id::SingleQuestIdKind& id) {
  using S = id::SingleQuestIdKind;
  if (const auto* m = id.getIf<S::Normal>()) return getMainQuest(m->value.value);
  if (const auto* e = id.getIf<S::Ex>()) return getExQuest(e->value.value);
  if (const auto* c = id.getIf<S::Character>()) return getCharacterQuestByCharacterQuestId(c->value);
  if (const auto* t = id.getIf<S::Tutorial>()) {
    return std::make_shared<tutorial::TutorialQuestLogic>(t->value.value, self(), logicAssets);
  }
  if (const auto* p = id.getIf<S::Practice>()) {
    return std::make_shared<practice::PracticeQuestLogic>(p->value.value, self(), logicAssets);
  }
  // The gacha's preview is the same quest with the gacha flag on.
  if (const auto* p = id.getIf<S::SkillPreview>()) {
    return std::make_shared<skillPreview::SkillPreviewQuestLogic>(p->p1, p->p0.value, self(), false, logicAssets);
  }
  if (const auto* p = id.getIf<S::GachaSkillPreview>()) {
    return std::make_shared<skillPreview::SkillPreviewQuestLogic>(p->p1, p->p0.value, self(), true, logicAssets);
  }
  if (const auto* b = id.getIf<S::BossBattle>()) {
    return std::make_shared<normal::bossBattle::BossBattleQuestLogic>(b->value.value, self(), logicAssets);
  }
  namespace eq = event::quests;
  if (const auto* e = id.getIf<S::AdventEvent>()) {
    return std::make_shared<eq::AdventEventQuestLogic>(e->value.value, self(), logicAssets);
  }
  // Asked for by its identity, a ranking quest carries no event.
  if (const auto* e = id.getIf<S::RankingEvent>()) {
    return std::make_shared<eq::RankingEventSingleQuestLogic>(e->value.value, self(), lang::None, logicAssets);
  }
  if (const auto* e = id.getIf<S::StoryEvent>()) {
    return std::make_shared<eq::StoryEventSingleQuestLogic>(e->value.value, self(), logicAssets);
  }
  // A daily quest asked for by its identity plays the odds the identity
  // carries, so it plays what it played when the identity was taken.
  if (const auto* e = id.getIf<S::DailyWeekEvent>()) {
    return std::make_shared<eq::DailyWeekEventQuestLogic>(e->p0.value, oddsOf(e->p1), self(), logicAssets);
  }
  if (const auto* e = id.getIf<S::DailyExpManaEvent>()) {
    return std::make_shared<eq::DailyExpManaEventQuestLogic>(e->p0.value, oddsOf(e->p1), self(), logicAssets);
  }
  if (const auto* e = id.getIf<S::ChallengeDungeonEvent>()) {
    return std::make_shared<eq::ChallengeDungeonEventQuestLogic>(e->value.value, self(), logicAssets);
  }
  if (const auto* e = id.getIf<S::WorldStoryEvent>()) {
    return std::make_shared<eq::WorldStoryEventSingleQuestLogic>(e->value.value, self(), logicAssets);
  }
  if (const auto* e = id.getIf<S::WorldStoryEventBossBattle>()) {
    return std::make_shared<eq::WorldStoryEventBossBattleQuestLogic>(e->value.value, self(), logicAssets);
  }
  if (const auto* e = id.getIf<S::TowerDungeonEvent>()) {
    return std::make_shared<eq::TowerDungeonEventQuestLogic>(e->value.value, self(), logicAssets);
  }
  if (const auto* e = id.getIf<S::ExpertSingleEvent>()) {
    return std::make_shared<eq::ExpertSingleEventQuestLogic>(e->value.value, self(), logicAssets);
  }
  notAvailable("the quest " + lang::show(id));
}

std::shared_ptr<common::MultiQuestLogic> QuestModelRepository::getMultiQuest(const id::MultiQuestIdKind& id) {
  if (const auto* b = id.getIf<id::MultiQuestIdKind::Normal>()) {
    return std::make_shared<normal::bossBattle::BossBattleQuestLogic>(b->value.value, self(), logicAssets);
  }
  if (const auto* e = id.getIf<id::MultiQuestIdKind::AdventEvent>()) {
    return std::make_shared<event::quests::AdventEventQuestLogic>(e->value.value, self(), logicAssets);
  }
  return std::make_shared<event::quests::WorldStoryEventBossBattleQuestLogic>(
      id.as<id::MultiQuestIdKind::WorldStoryEventBossBattle>().value.value, self(), logicAssets);
}

std::shared_ptr<character::CharacterQuestLogic> QuestModelRepository::getCharacterQuestByCharacterQuestId(
    master::generated::CharacterQuestId id) {
  return std::make_shared<normal::character::CharacterQuestLogicImpl>(id, false, self(), logicAssets);
}

std::shared_ptr<character::CharacterQuestLogic>
QuestModelRepository::getCharacterQuestByCharacterQuestIdForTrialReading(master::generated::CharacterQuestId id) {
  return std::make_shared<normal::character::CharacterQuestLogicImpl>(id, true, self(), logicAssets);
}

std::shared_ptr<battle::BattleQuestLogic> QuestModelRepository::getBattleQuest(const id::QuestIdGroupKind& id) {
  // The definition reads the quest's progress through the quest, so the
  // quest lives as long as the definition handed out.
  struct QuestAndBattle {
    std::shared_ptr<common::QuestLogic> quest;
    std::shared_ptr<battle::BattleQuestLogic> battle;
  };
  auto quest = getQuest(id);
  auto battle = quest->getBattleDetail();
  auto both = std::make_shared<QuestAndBattle>(QuestAndBattle{std::move(quest), std::move(battle)});
  battle::BattleQuestLogic* const definition = both->battle.get();
  return std::shared_ptr<battle::BattleQuestLogic>(std::move(both), definition);
}

std::shared_ptr<common::QuestLogic> QuestModelRepository::getMainQuest(lang::Int id) {
  return std::make_shared<normal::single::MainQuestLogic>(id, self(), logicAssets);
}

std::shared_ptr<common::QuestLogic> QuestModelRepository::getExQuest(lang::Int id) {
  return std::make_shared<normal::single::ExQuestLogic>(id, self(), logicAssets);
}

std::shared_ptr<stageNode::StageNodeLogic> QuestModelRepository::getMainStageNode(lang::Int stageNodeId) {
  return std::make_shared<normal::single::MainStageNodeLogic>(stageNodeId, self(), logicAssets);
}

std::shared_ptr<stageNode::StageNodeLogic> QuestModelRepository::getExStageNode(lang::Int stageNodeId) {
  return std::make_shared<normal::single::ExStageNodeLogic>(stageNodeId, self(), logicAssets);
}

std::vector<std::shared_ptr<stageNode::StageNodeLogic>> QuestModelRepository::getMainStageNodes() {
  std::vector<std::shared_ptr<stageNode::StageNodeLogic>> out;
  for (const lang::Int nodeId : get_mainStageNodeIds()) out.push_back(getMainStageNode(nodeId));
  return out;
}

std::vector<std::shared_ptr<stageNode::StageNodeLogic>> QuestModelRepository::getExStageNodes() {
  std::vector<std::shared_ptr<stageNode::StageNodeLogic>> out;
  for (const lang::Int nodeId : get_exStageNodeIds()) out.push_back(getExStageNode(nodeId));
  return out;
}

std::shared_ptr<chapter::SingleChapterPeek> QuestModelRepository::getMainChapter(lang::Int chapterId) {
  return getMainChapterLogic(chapterId);
}

std::shared_ptr<chapter::SingleChapterPeek> QuestModelRepository::getExChapter(lang::Int chapterId) {
  return getExChapterLogic(chapterId);
}

std::shared_ptr<normal::single::MainChapterLogic> QuestModelRepository::getMainChapterLogic(lang::Int chapterId) {
  requireChapter<normal::single::MainChapterTable>(*logicAssets, chapterId);
  return std::make_shared<normal::single::MainChapterLogic>(chapterId, self(), logicAssets);
}

std::shared_ptr<normal::single::ExChapterLogic> QuestModelRepository::getExChapterLogic(lang::Int chapterId) {
  requireChapter<normal::single::ExChapterTable>(*logicAssets, chapterId);
  return std::make_shared<normal::single::ExChapterLogic>(chapterId, self(), logicAssets);
}

std::shared_ptr<normal::single::SingleChapterBase> QuestModelRepository::getSingleChapter(
    const id::SingleChapterIdKind& id) {
  if (const auto* m = id.getIf<id::SingleChapterIdKind::Main>()) return getMainChapterLogic(m->value.value);
  return getExChapterLogic(id.as<id::SingleChapterIdKind::Ex>().value.value);
}

const std::vector<std::shared_ptr<normal::single::MainChapterLogic>>& QuestModelRepository::getMainChapters() {
  if (mainChaptersCache.isNone()) {
    std::vector<std::shared_ptr<normal::single::MainChapterLogic>> chapters;
    for (const lang::Int chapterId : get_mainChapterIds()) {
      chapters.push_back(std::make_shared<normal::single::MainChapterLogic>(chapterId, self(), logicAssets));
    }
    mainChaptersCache = lang::Some(std::move(chapters));
  }
  return mainChaptersCache.get();
}

const std::vector<std::shared_ptr<normal::single::ExChapterLogic>>& QuestModelRepository::getExChapters() {
  if (exChaptersCache.isNone()) {
    std::vector<std::shared_ptr<normal::single::ExChapterLogic>> chapters;
    for (const lang::Int chapterId : get_exChapterIds()) {
      chapters.push_back(std::make_shared<normal::single::ExChapterLogic>(chapterId, self(), logicAssets));
    }
    exChaptersCache = lang::Some(std::move(chapters));
  }
  return exChaptersCache.get();
}

std::vector<normal::single::CompositeChapterLogic> QuestModelRepository::getCompositeChapters() {
  const auto exIds = get_exChapterIds();
  std::vector<normal::single::CompositeChapterLogic> out;
  for (const auto& main : getMainChapters()) {
    lang::Option<std::shared_ptr<normal::single::ExChapterLogic>> ex;
    if (std::find(exIds.begin(), exIds.end(), main->id) != exIds.end()) ex = lang::Some(getExChapterLogic(main->id));
    out.emplace_back(main, std::move(ex));
  }
  return out;
}

void QuestModelRepository::clearChapterCaches() {
  mainChaptersCache = lang::None;
  exChaptersCache = lang::None;
}

std::shared_ptr<normal::single::MainChapterLogic> QuestModelRepository::getLatestMainChapter(
    const player::PlayerPeek& player, time::AppTime time) {
  return latestOf(getMainChapters(), player, time, "main");
}

std::shared_ptr<normal::single::ExChapterLogic> QuestModelRepository::getLatestExChapter(
    const player::PlayerPeek& player, time::AppTime time) {
  return latestOf(getExChapters(), player, time, "ex");
}

std::shared_ptr<common::QuestLogic> QuestModelRepository::getReleasedLastMainQuest(time::AppTime time) {
  const auto ids = get_mainChapterIds();
  for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
    const auto released = getMainChapterLogic(*it)->getReleasedQuests(time);
    if (!released.empty()) return released.back();
  }
  noReleasedMainQuest();
}

std::shared_ptr<common::QuestLogic> QuestModelRepository::getReleasedAndNotPlayedLastMainQuest(
    const player::PlayerPeek& player, time::AppTime time) {
  for (const lang::Int chapterId : get_mainChapterIds()) {
    for (const auto& quest : getMainChapterLogic(chapterId)->getReleasedQuests(time)) {
      if (!quest->isPlayed(player)) return quest;
    }
  }
  noReleasedMainQuest();
}

std::vector<lang::Int> QuestModelRepository::get_mainChapterIds() {
  return logicAssets->getMasterTable<normal::single::MainChapterTable>()->get_data().keys();
}

std::vector<lang::Int> QuestModelRepository::get_exChapterIds() {
  return logicAssets->getMasterTable<normal::single::ExChapterTable>()->get_data().keys();
}

std::vector<lang::Int> QuestModelRepository::get_mainStageNodeIds() {
  return stageNodeIdsOf<normal::single::MainStageNodeTable>(*logicAssets);
}

std::vector<lang::Int> QuestModelRepository::get_exStageNodeIds() {
  return stageNodeIdsOf<normal::single::ExStageNodeTable>(*logicAssets);
}

std::vector<lang::Int> QuestModelRepository::get_mainQuestIds() {
  return questIdsOf<normal::single::MainQuestTable>(*logicAssets);
}

std::vector<lang::Int> QuestModelRepository::get_exQuestIds() {
  return questIdsOf<normal::single::ExQuestTable>(*logicAssets);
}
std::vector<lang::Int> QuestModelRepository::get_bossBattleQuestIds() {
  return questIdsOf<normal::bossBattle::BossBattleQuestTable>(*logicAssets);
}

std::vector<lang::Int> QuestModelRepository::get_bossBattleChapterIds() {
  return logicAssets->getMasterTable<normal::bossBattle::BossBattleChapterTable>()->get_data().keys();
}

std::vector<lang::Int> QuestModelRepository::get_bossBattleStageNodeIds() {
  return stageNodeIdsOf<normal::bossBattle::BossBattleStageNodeTable>(*logicAssets);
}

std::shared_ptr<stageNode::StageNodeLogic> QuestModelRepository::getBossBattleStageNode(lang::Int stageNodeId) {
  return std::make_shared<normal::bossBattle::BossBattleStageNodeLogic>(stageNodeId, self(), logicAssets);
}

std::vector<std::shared_ptr<stageNode::StageNodeLogic>> QuestModelRepository::getBossBattleStageNodes() {
  std::vector<std::shared_ptr<stageNode::StageNodeLogic>> out;
  for (const lang::Int nodeId : get_bossBattleStageNodeIds()) out.push_back(getBossBattleStageNode(nodeId));
  return out;
}

std::shared_ptr<normal::bossBattle::BossBattleChapterLogic> QuestModelRepository::getBossBattleChapter(
    lang::Int chapterId) {
  requireChapter<normal::bossBattle::BossBattleChapterTable>(*logicAssets, chapterId);
  return std::make_shared<normal::bossBattle::BossBattleChapterLogic>(chapterId, self(), logicAssets);
}

std::vector<std::shared_ptr<normal::bossBattle::BossBattleChapterLogic>> QuestModelRepository::getBossBattleChapters() {
  std::vector<std::shared_ptr<normal::bossBattle::BossBattleChapterLogic>> out;
  for (const lang::Int chapterId : get_bossBattleChapterIds()) out.push_back(getBossBattleChapter(chapterId));
  return out;
}

std::vector<lang::Int> QuestModelRepository::get_practiveQuestIds() {
  return logicAssets->getMasterTable<practice::PracticeQuestTable>()->get_data().keys();
}

std::string QuestModelRepository::getQuestRankNameById(lang::Int id) {
  return logicAssets->getMasterTable<QuestRankTable>()->get_data().get(id)->name;
}

std::string QuestModelRepository::getQuestRankNameByEnemyLevel(lang::Int level) {
  const auto& ranks = logicAssets->getMasterTable<QuestRankTable>()->get_data();
  // Where ranges overlap the rank listed first wins.
  for (const lang::Int id : ranks.rawKeys()) {
    const auto& rank = *ranks.get(id);
    if (rank.enemy_level.min <= level && level <= rank.enemy_level.max) return rank.name;
  }
  throw error::ClientError(NO_QUEST_RANK, "找不到与指定敌方级别(" + lang::show(level) + ")对应的关卡等级。");
}

std::vector<std::shared_ptr<common::QuestLogic>> QuestModelRepository::getPracticeQuests() {
  std::vector<std::shared_ptr<common::QuestLogic>> out;
  for (const lang::Int id : get_practiveQuestIds()) {
    out.push_back(std::make_shared<practice::PracticeQuestLogic>(id, self(), logicAssets));
  }
  return out;
}

std::vector<std::shared_ptr<common::QuestLogic>> QuestModelRepository::getViewablePracticeQuests(
    const player::PlayerPeek& player, time::AppTime time) {
  std::vector<std::shared_ptr<common::QuestLogic>> out;
  for (auto& quest : getPracticeQuests()) {
    if (common::QuestFilterFunctions::isViewable(player, time, *quest)) out.push_back(std::move(quest));
  }
  return out;
}

character::CharacterQuestGroup QuestModelRepository::getCharacterQuestGroup(
    master::generated::CharacterId characterId) {
  const auto& rows = logicAssets->getMasterTable<normal::character::CharacterQuestTable>()->get_data();
  std::vector<character::CharacterQuestGroup::Quest> quests;
  for (const lang::Int id : rows.rawKeys()) {
    if (names(*rows.get(id), characterId)) quests.push_back(getCharacterQuestByCharacterQuestId({id}));
  }
  return character::CharacterQuestGroup(characterId.value, std::move(quests));
}

std::vector<character::CharacterQuestGroup> QuestModelRepository::getOwnedCharacterQuestGroups(
    const std::vector<master::generated::CharacterId>& characterIds) {
  const auto& rows = logicAssets->getMasterTable<normal::character::CharacterQuestTable>()->get_data();
  std::map<master::generated::CharacterId, std::vector<character::CharacterQuestGroup::Quest>> byCharacter;
  for (const auto& c : characterIds) byCharacter.try_emplace(c);
  for (const lang::Int id : rows.rawKeys()) {
    const auto& row = *rows.get(id);
    std::vector<master::generated::CharacterId> named{row.character_1};
    if (row.character_2.isSome()) named.push_back(row.character_2.get());
    if (row.character_3.isSome()) named.push_back(row.character_3.get());
    std::shared_ptr<character::CharacterQuestLogic> quest;
    for (const auto& c : named) {
      const auto it = byCharacter.find(c);
      if (it == byCharacter.end()) continue;
      if (!quest) quest = getCharacterQuestByCharacterQuestId({id});
      // A row naming one character twice is still one quest of its group.
      if (it->second.empty() || it->second.back() != quest) it->second.push_back(quest);
    }
  }
  std::vector<character::CharacterQuestGroup> out;
  for (const auto& c : characterIds) {
    auto it = byCharacter.find(c);
    if (it == byCharacter.end() || it->second.empty()) continue;
    out.emplace_back(c.value, std::move(it->second));
    byCharacter.erase(it);
  }
  return out;
}

std::shared_ptr<character::CharacterQuestLogic> QuestModelRepository::getCharacterQuestForTrialReading(
    master::generated::CharacterId characterId) {
  const auto& rows = logicAssets->getMasterTable<normal::character::CharacterQuestTable>()->get_data();
  for (const lang::Int id : rows.rawKeys()) {
    const auto& row = *rows.get(id);
    if (row.character_1 == characterId && row.character_2.isNone() && row.character_3.isNone() &&
        row.selectable_need_character_quest_id_1.isNone() && row.selectable_need_character_quest_id_2.isNone()) {
      return getCharacterQuestByCharacterQuestIdForTrialReading({id});
    }
  }
  throw error::ClientError(2344, "无法确定角色ID“" + lang::show(characterId.value) + "”用于试读的角色关卡");
}

void QuestModelRepository::updateDrawnQuest(const lang::Option<remote::quest::DrawnQuest>& drawn) {
  if (drawn.isNone()) return;
  const auto& d = drawn.get();
  saveData.drawnQuestList[d.category_id][d.quest_id] = d.odds_id;
}

lang::Option<AnyQuestOddsId> QuestModelRepository::getDrawnQuest(const id::QuestIdGroupKind& id) const {
  const auto category = saveData.drawnQuestList.find({common::QuestCategoryTools::fromQuestIdGroupKind(id)});
  if (category == saveData.drawnQuestList.end()) return lang::None;
  const auto quest = category->second.find({id::QuestIdGroupKindTools::toAnyQuestId(id)});
  if (quest == category->second.end()) return lang::None;
  return lang::Some(quest->second);
}

}  // namespace vavuzav::common::data::quest::repository::model

namespace vavuzav::common::data::quest::repository::model {

std::vector<QuestModelRepository::ScenarioPath> QuestModelRepository::getAllScenarios() {
  std::vector<ScenarioPath> out;
  const auto& tutorials = logicAssets->getMasterTable<tutorial::TriggeredTutorialTable>()->get_data();
  for (const lang::Int tutorialId : tutorials.rawKeys()) {
    const auto& steps = *tutorials.get(tutorialId);
    for (const lang::Int step : steps.rawKeys()) {
      const auto& contents = steps.get(step)->contents_kind;
      if (const auto* play = contents.getIf<tutorial::TriggeredTutorialContentsKind::PlayScenario>()) {
        out.push_back(play->value.story_scenario_path);
      }
    }
  }
  // A zone action names its scenario by path alone; its table is always
  // the scenario table.
  const auto& zoneSets = logicAssets->getMasterTable<data::battle::zone::ZoneActionTable>()->get_data();
  for (const auto& zoneSet : zoneSets.rawKeys()) {
    const auto& zones = *zoneSets.get(zoneSet);
    for (const lang::Int zone : zones.rawKeys()) {
      for (const auto& action : *zones.get(zone)) {
        if (const auto* scenario = action.action.getIf<data::battle::zone::ZoneActionKind::Scenario>()) {
          using Cell = master::runtime::MasterCellCodec<ScenarioPath>;
          out.push_back(ScenarioPath{
              {{registry::ClassRef(std::string(Cell::kScenarioCommandTable)), scenario->value.scenario_path}}});
        }
      }
    }
  }
  namespace ev = event::quests;
  appendStoryScenariosOf<normal::single::MainQuestTable>(*logicAssets, out);
  appendStoryScenariosOf<normal::single::ExQuestTable>(*logicAssets, out);
  appendStoryScenariosOf<practice::PracticeQuestTable>(*logicAssets, out);
  appendStoryScenariosOf<normal::character::CharacterQuestTable>(*logicAssets, out);
  appendStoryScenariosOf<ev::StoryEventSingleQuestTable>(*logicAssets, out);
  appendStoryScenariosOf<ev::RankingEventSingleQuestTable>(*logicAssets, out);
  appendStoryScenariosOf<ev::AdventEventQuestTable>(*logicAssets, out);
  appendStoryScenariosOf<ev::ChallengeDungeonEventQuestTable>(*logicAssets, out);
  appendStoryScenariosOf<ev::WorldStoryEventQuestTable>(*logicAssets, out);
  appendStoryScenariosOf<tutorial::TutorialQuestTable>(*logicAssets, out);
  return out;
}

}  // namespace vavuzav::common::data::quest::repository::model
