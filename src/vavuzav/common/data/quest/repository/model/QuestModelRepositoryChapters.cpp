// The main, ex and boss-battle chapters, their stage nodes and quests: what
// reads the chapter, stage-node and quest tables of those three kinds.
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "lang/Show.hpp"
#include "vavuzav/common/data/player/PlayerPeek.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/id/StageNodeMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleChapterLogic.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleStageNodeLogic.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleTables.hpp"
#include "vavuzav/common/data/quest/normal/single/CompositeChapterLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/ExChapterLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/ExQuestLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/ExStageNodeLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/MainChapterLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/MainQuestLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/MainStageNodeLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/SingleQuestTables.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelUnavailable.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::repository::model {

namespace {

// Turns the keys of nested master tables into combined ids and builds logic objects from them,
// passing along self() and the asset container so that an object can come back for its neighbours.
// The plural getters walk an id list and build one object per id. Chapter getters that take an id
// check it against their table first, while stage nodes and quests are built from the bare id. The
// kept main and ex lists feed the latest-chapter searches, and the main list also feeds the
// composite pairing; the two released-quest searches build their chapters afresh and leave the
// kept lists alone.
constexpr lang::Int NO_SUCH_CHAPTER = 2340;
// Shared by both main quest searches, so the code alone does not tell which of them came up empty.
constexpr lang::Int NO_RELEASED_MAIN_QUEST = 2343;

// Because it does not return, the searches can end in a call to it without a return statement of
// their own.
[[noreturn]] void noReleasedMainQuest() {
  throw error::ClientError(NO_RELEASED_MAIN_QUEST, std::string("无法确定已发布的主线关卡中的最后一个主线关卡"));
}

// Works for tables keyed directly by chapter id; it asks for the key alone and does not read the
// row.
template <class ChapterTable>
void requireChapter(const master::runtime::ILogicAssetContainer& assets, lang::Int chapterId) {
  if (!assets.getMasterTable<ChapterTable>()->get_data().exists(chapterId)) {
    throw error::ClientError(NO_SUCH_CHAPTER, "不存在的Chapter: " + lang::show(chapterId));
  }
}

// Expects a table of two levels, chapter and then index. Chapter 3 with indexes 1 and 2 gives 3001
// and 3002; a chapter without nodes adds nothing.
template <class StageNodeTable>
std::vector<lang::Int> stageNodeIdsOf(const master::runtime::ILogicAssetContainer& assets) {
  std::vector<lang::Int> ids;
  const auto& chapters = assets.getMasterTable<StageNodeTable>()->get_data();
  for (const lang::Int chapter : chapters.rawKeys()) {
    for (const lang::Int index : chapters.get(chapter)->rawKeys()) {
      // The ids stay distinct while an index is below 1000: by the formula, chapter 1 with index
      // 1000 would give 2000, the same as chapter 2 with index 0.
      ids.push_back(id::StageNodeMultipliedIdTools::create(chapter, index));
    }
  }
  return ids;
}

// The same walk one level deeper: chapter, index, then quest number.
template <class QuestTable>
std::vector<lang::Int> questIdsOf(const master::runtime::ILogicAssetContainer& assets) {
  std::vector<lang::Int> ids;
  const auto& chapters = assets.getMasterTable<QuestTable>()->get_data();
  for (const lang::Int chapter : chapters.rawKeys()) {
    const auto& stages = *chapters.get(chapter);
    for (const lang::Int index : stages.rawKeys()) {
      for (const lang::Int number : stages.get(index)->rawKeys()) {
        // The three keys go in unmultiplied, and chapter 3, index 2, number 5 becomes 3002005.
        // Passing an already combined stage node id as the index would count the chapter twice.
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
  // Must come before the fallback below, since back() on an empty vector is undefined. The kind
  // serves the message alone.
  if (chapters.empty()) notAvailable("the latest " + std::string(kind) + " chapter of an empty chapter table");
  for (auto it = chapters.rbegin(); it != chapters.rend(); ++it) {
    // The first hit from the end wins, gaps or not: with chapters 1 and 3 released and 2 not, the
    // answer is 3; with 1 and 2 released, it is 2.
    if ((*it)->isReleased(player, time)) return *it;
  }
  // The result may therefore be a chapter that is not released; a caller that cares has to ask
  // isReleased itself.
  return chapters.back();
}

}  // namespace

// Takes the combined quest id, such as 3002005, not the quest's number within its stage node.
std::shared_ptr<common::QuestLogic> QuestModelRepository::getMainQuest(lang::Int id) {
  return std::make_shared<normal::single::MainQuestLogic>(id, self(), logicAssets);
}

// Ex ids are formed like main ids, so the same number can occur in both tables; the choice of
// method decides the kind.
std::shared_ptr<common::QuestLogic> QuestModelRepository::getExQuest(lang::Int id) {
  return std::make_shared<normal::single::ExQuestLogic>(id, self(), logicAssets);
}

std::shared_ptr<normal::single::MainStageNodeLogic> QuestModelRepository::getMainStageNode(lang::Int stageNodeId) {
  return std::make_shared<normal::single::MainStageNodeLogic>(stageNodeId, self(), logicAssets);
}

std::shared_ptr<stageNode::StageNodeLogic> QuestModelRepository::getExStageNode(lang::Int stageNodeId) {
  return std::make_shared<normal::single::ExStageNodeLogic>(stageNodeId, self(), logicAssets);
}

// The ids are the stage node table's own keys, so the unchecked getMainStageNode gets no unknown
// id from here.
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

// Hands out the new MainChapterLogic through the interface the base class declares, so an unknown
// id fails in getMainChapterLogic.
std::shared_ptr<chapter::MainChapterPeek> QuestModelRepository::getMainChapter(lang::Int chapterId) {
  return getMainChapterLogic(chapterId);
}

std::shared_ptr<chapter::SingleChapterPeek> QuestModelRepository::getExChapter(lang::Int chapterId) {
  return getExChapterLogic(chapterId);
}

std::shared_ptr<normal::single::MainChapterLogic> QuestModelRepository::getMainChapterLogic(lang::Int chapterId) {
  // Checked ahead of construction, so that a wrong id fails here with its number rather than
  // later, when the chapter is used.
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
  // Whatever is not Main is taken as Ex, so another kind of chapter id would need its own branch
  // before this line.
  return getExChapterLogic(id.as<id::SingleChapterIdKind::Ex>().value.value);
}

const std::vector<std::shared_ptr<normal::single::MainChapterLogic>>& QuestModelRepository::getMainChapters() {
  // None means not built yet, which differs from an empty list: an empty table is walked once and
  // its empty result is kept as well.
  if (mainChaptersCache.isNone()) {
    std::vector<std::shared_ptr<normal::single::MainChapterLogic>> chapters;
    for (const lang::Int chapterId : get_mainChapterIds()) {
      // Built directly rather than through getMainChapterLogic, since ids read from the chapter
      // table need no existence check.
      chapters.push_back(std::make_shared<normal::single::MainChapterLogic>(chapterId, self(), logicAssets));
    }
    // Stored once the list is complete; if building a chapter throws, the cache stays None and the
    // next call starts over.
    mainChaptersCache = lang::Some(std::move(chapters));
  }
  // The reference points into the member and ends with clearChapterCaches; copy the shared
  // pointers to keep chapters beyond that.
  return mainChaptersCache.get();
}

// Follows getMainChapters with a cache of its own, so asking for one kind does not build the
// other.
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
  // Read once before the loop, because every call makes a new list.
  const auto exIds = get_exChapterIds();
  std::vector<normal::single::CompositeChapterLogic> out;
  // The main chapters come from the kept list while the ex chapters are new, so two calls share
  // their main objects but not their ex objects.
  for (const auto& main : getMainChapters()) {
    lang::Option<std::shared_ptr<normal::single::ExChapterLogic>> ex;
    // The search comes first because getExChapterLogic throws for an id without a row. With main
    // chapters 1, 2, 3 and ex chapters 1, 3, 4, chapter 2 is paired with None and ex chapter 4
    // does not appear.
    if (std::find(exIds.begin(), exIds.end(), main->id) != exIds.end()) ex = lang::Some(getExChapterLogic(main->id));
    out.emplace_back(main, std::move(ex));
  }
  return out;
}

// Chapters that callers still hold live on, but the next read builds new ones, so pointers from
// before and after a clear do not compare equal.
void QuestModelRepository::clearChapterCaches() {
  mainChaptersCache = lang::None;
  exChaptersCache = lang::None;
}

std::shared_ptr<normal::single::MainChapterLogic> QuestModelRepository::getLatestMainChapter(
    const player::PlayerPeek& player, time::AppTime time) {
  // The search runs anew on every call, as its answer depends on player and time; just the
  // chapters are kept, and a first call fills that cache.
  return latestOf(getMainChapters(), player, time, "main");
}

std::shared_ptr<normal::single::ExChapterLogic> QuestModelRepository::getLatestExChapter(
    const player::PlayerPeek& player, time::AppTime time) {
  return latestOf(getExChapters(), player, time, "ex");
}

std::shared_ptr<common::QuestLogic> QuestModelRepository::getReleasedLastMainQuest(time::AppTime time) {
  const auto ids = get_mainChapterIds();
  // Walks from the table's end and stops at the first chapter with an open quest, so earlier
  // chapters are not even built.
  for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
    const auto released = getMainChapterLogic(*it)->getReleasedQuests(time);
    // If chapter 3 has no open quest and chapter 2 has 2001001 and 2001002 in that order, the
    // answer is 2001002. Time alone counts here, not the player's progress.
    if (!released.empty()) return released.back();
  }
  noReleasedMainQuest();
}

std::shared_ptr<common::QuestLogic> QuestModelRepository::getReleasedAndNotPlayedLastMainQuest(
    const player::PlayerPeek& player, time::AppTime time) {
  // Walks forward, unlike getReleasedLastMainQuest, so the earliest gap wins: with 1001001 and
  // 1001003 played and 1001002 open but not, the answer is 1001002.
  for (const lang::Int chapterId : get_mainChapterIds()) {
    for (const auto& quest : getMainChapterLogic(chapterId)->getReleasedQuests(time)) {
      if (!quest->isPlayed(player)) return quest;
    }
  }
  // Also reached when the player has played every released quest, so callers must expect this
  // error from a player who is up to date.
  noReleasedMainQuest();
}

// This table has one level and its keys already are the chapter ids, so nothing is multiplied.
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

// Read from the quest table, not derived from the stage node ids; a stage node without quest rows
// is simply absent here.
std::vector<lang::Int> QuestModelRepository::get_mainQuestIds() {
  return questIdsOf<normal::single::MainQuestTable>(*logicAssets);
}

std::vector<lang::Int> QuestModelRepository::get_exQuestIds() {
  return questIdsOf<normal::single::ExQuestTable>(*logicAssets);
}
// Boss-battle quests are nested by the same three keys, so the shared helper and its id formula
// apply unchanged.
std::vector<lang::Int> QuestModelRepository::get_bossBattleQuestIds() {
  return questIdsOf<normal::bossBattle::BossBattleQuestTable>(*logicAssets);
}

std::vector<lang::Int> QuestModelRepository::get_bossBattleChapterIds() {
  return logicAssets->getMasterTable<normal::bossBattle::BossBattleChapterTable>()->get_data().keys();
}

std::vector<lang::Int> QuestModelRepository::get_bossBattleStageNodeIds() {
  return stageNodeIdsOf<normal::bossBattle::BossBattleStageNodeTable>(*logicAssets);
}

// Unlike getBossBattleChapter, does not look the id up first.
std::shared_ptr<normal::bossBattle::BossBattleStageNodeLogic> QuestModelRepository::getBossBattleStageNode(
    lang::Int stageNodeId) {
  return std::make_shared<normal::bossBattle::BossBattleStageNodeLogic>(stageNodeId, self(), logicAssets);
}

std::vector<std::shared_ptr<normal::bossBattle::BossBattleStageNodeLogic>> QuestModelRepository::getBossBattleStageNodes() {
  std::vector<std::shared_ptr<normal::bossBattle::BossBattleStageNodeLogic>> out;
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
  // Goes through the checked getter, which costs one more lookup per id but passes for keys of the
  // same table.
  for (const lang::Int chapterId : get_bossBattleChapterIds()) out.push_back(getBossBattleChapter(chapterId));
  return out;
}

}  // namespace vavuzav::common::data::quest::repository::model
