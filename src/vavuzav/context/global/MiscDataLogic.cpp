/*
 * Keeps a locally stored record of the player's choices and progress, such as parties per quest,
 * auto speed, selected stages, home settings and event marks. Setters change the record in memory
 * first and then hand it to the local store through save, while getters read the memory copy. An
 * edits argument tells the store which path was replaced or cleared, or which list entries were
 * removed. Several setters skip the write when nothing changed, and some changes to the
 * tower-dungeon animation marks wait in memory for a later write.
 */
#include "vavuzav/context/global/MiscDataLogic.hpp"

#include <algorithm>
#include <optional>

#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/quest/id/SingleChapterIdKindTools.hpp"
#include "vavuzav/common/data/quest/id/StageNodeMultipliedIdTools.hpp"

namespace vavuzav::context::global {

namespace {

namespace ls = common::data::localStore;
using localStore::StoredRecordEdits;

// The record holds std::optional while the callers use lang::Option; this and nullableOf convert
// between the two, an empty value staying empty in both directions.
template <class T>
lang::Option<T> optionOf(const std::optional<T>& v) {
  return v.has_value() ? lang::Option<T>(lang::Some(*v)) : lang::Option<T>(lang::None);
}
template <class T>
std::optional<T> nullableOf(const lang::Option<T>& v) {
  return v.isSome() ? std::optional<T>(v.get()) : std::nullopt;
}

// The per-chapter stage lists: the first entry of the chapter.
template <class List, class Chapter>
auto* entryOf(List& list, Chapter chapter) {
  // The result points into the list itself, so a caller can edit the entry in place. It must not
  // be used after the list grows or shrinks, since that can move the entries.
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.chapterId == chapter; });
  return it == list.end() ? nullptr : &*it;
}
template <class Entry, class Chapter, class Stage>
void setStage(std::vector<Entry>& list, Chapter chapter, const lang::Option<Stage>& stage) {
  // Updating the existing entry keeps one entry per chapter. A stage of none does not remove the
  // entry but empties its stage.
  if (Entry* e = entryOf(list, chapter)) {
    e->stageNodeId = nullableOf(stage);
    return;
  }
  Entry added;
  added.chapterId = chapter;
  added.stageNodeId = nullableOf(stage);
  list.push_back(std::move(added));
}
template <class Entry, class Chapter>
auto stageOf(const std::vector<Entry>& list, Chapter chapter) {
  using Stage = typename decltype(Entry::stageNodeId)::value_type;
  // A chapter without an entry and an entry with an empty stage both come out as none, so callers
  // cannot tell them apart.
  const auto* e = entryOf(list, chapter);
  return e == nullptr ? lang::Option<Stage>(lang::None) : optionOf(e->stageNodeId);
}
template <class Entry, class Chapter>
lang::Option<lang::Int> compositeOf(const std::vector<Entry>& list, Chapter chapter) {
  // Combines chapter and stage into one number, and only when a stage is stored, so no number is
  // ever made from a chapter alone.
  const auto stage = stageOf(list, chapter);
  if (stage.isNone()) return lang::None;
  return lang::Some(common::data::quest::id::StageNodeMultipliedIdTools::create(chapter.value, stage.get().value));
}

// Multi is stored as 1 and any other kind as 0, so kinds other than Multi share one code.
ls::StoredQuestPlayKind playKindCode(common::data::quest::common::PlayKind kind) {
  return {kind == common::data::quest::common::PlayKind::Multi ? 1 : 0};
}

}  // namespace

// Without a local store the write is silently skipped, but the change made by the caller remains
// in memory and the getters still show it.
void MiscDataLogic::save(const StoredRecordEdits& edits) {
  if (localStore != nullptr) localStore->saveMiscData(data, edits);
}

// Writes the record as it stands, which also brings out changes that were left in memory only.
void MiscDataLogic::store() { save(); }

// --- Tutorial.

void MiscDataLogic::setTutorialCompletionDate(lang::Option<common::time::AppTime> date) {
  // Passing none erases the stored date, and that too is written.
  data.tutorial.tutorialCompletionDate = nullableOf(date);
  save();
}

lang::Option<common::time::AppTime> MiscDataLogic::getTutorialCompletionDate() const {
  return optionOf(data.tutorial.tutorialCompletionDate);
}

void MiscDataLogic::setCompletedInduce(const master::generated::InduceId& induce) {
  auto& list = data.tutorial.completedInduces;
  // A repeated completion ends here, which keeps the list free of duplicates and saves a write.
  if (std::find(list.begin(), list.end(), induce) != list.end()) return;
  list.push_back(induce);
  save();
}

// This is a reference to the live list, not a copy. Completing another induce may reallocate it,
// so iterators and element references must not be held across setCompletedInduce.
const std::vector<master::generated::InduceId>& MiscDataLogic::getCompletedInduces() const {
  return data.tutorial.completedInduces;
}

// --- Tips.

void MiscDataLogic::setTipsData(const ls::StoredTipsData& tips) {
  data.tips = tips;
  save({"tips"});
}

const ls::StoredTipsData& MiscDataLogic::getTipsData() const { return data.tips; }

// --- Parties per quest.

void MiscDataLogic::setSelectedPartyIdForQuest(common::data::quest::common::QuestCategory category,
                                               common::data::quest::AnyQuestId questId,
                                               common::data::quest::common::PlayKind kind,
                                               common::data::party::PartyId party) {
  auto& list = data.selectedParty.partyForEachQuest;
  const auto code = playKindCode(kind);
  // Category, quest and play-kind code together form the key. The same quest played in Multi (code
  // 1) and otherwise (code 0) therefore keeps two separate parties.
  const auto it = std::find_if(list.begin(), list.end(), [&](const ls::SelectedPartyForEachQuest& e) {
    return e.questCategory == category && e.questId == questId && e.playKind == code;
  });
  if (it != list.end()) {
    it->partyId = party;
  } else {
    ls::SelectedPartyForEachQuest added;
    added.questCategory = category;
    added.questId = questId;
    added.playKind = code;
    added.partyId = party;
    list.push_back(std::move(added));
  }
  save();
}

lang::Option<common::data::party::PartyId> MiscDataLogic::getSelectedPartyIdForQuest(
    common::data::quest::common::QuestCategory category, common::data::quest::AnyQuestId questId,
    common::data::quest::common::PlayKind kind) const {
  // The lookup must use the same code as the setter, or a stored party would not be found.
  const auto code = playKindCode(kind);
  for (const auto& e : data.selectedParty.partyForEachQuest)
    if (e.questCategory == category && e.questId == questId && e.playKind == code) return lang::Some(e.partyId);
  return lang::None;
}

// --- Room sharing.

void MiscDataLogic::setLastSelectRoomShareTypes(const std::vector<bool>& types) {
  data.roomShare.lastSelectRoomShareTypes = types;
  save();
}

const std::vector<bool>& MiscDataLogic::getLastSelectRoomShareTypes() const {
  return data.roomShare.lastSelectRoomShareTypes;
}

// --- Auto speed.

common::data::battle::AutoSpeedLevel MiscDataLogic::getAutoSpeedLevel(
    const common::data::quest::id::QuestIdGroupKind& quest) const {
  const auto& quests = data.quest.quests;
  // No map at all and no entry for the quest both mean X1, the default speed.
  if (!quests.has_value()) return common::data::battle::AutoSpeedLevel::X1;
  const auto it = quests->find(common::data::quest::id::QuestIdGroupKindTools::toKey(quest));
  return it == quests->end() ? common::data::battle::AutoSpeedLevel::X1 : it->second.auto_;
}

void MiscDataLogic::setAutoSpeedLevel(const common::data::quest::id::QuestIdGroupKind& quest,
                                      common::data::battle::AutoSpeedLevel level) {
  // Asking for the level already in force does nothing. Setting X1 on a quest without an entry
  // therefore creates neither an entry nor a write.
  if (getAutoSpeedLevel(quest) == level) return;
  auto& quests = data.quest.quests;
  // The map is created only when a level differing from the default is first stored. The indexing
  // after it adds a missing entry, while an existing one has only its auto speed changed.
  if (!quests.has_value()) quests.emplace();
  (*quests)[common::data::quest::id::QuestIdGroupKindTools::toKey(quest)].auto_ = level;
  save();
}

// --- Stage progress.

void MiscDataLogic::setMainStageProgress(master::generated::MainChapterId chapter,
                                         lang::Option<master::generated::MainStageNodeId> stage) {
  // Touches only the given chapter's entry; the progress of other chapters stays as it was.
  setStage(data.quest.mainStageProgress, chapter, stage);
  save();
}

lang::Option<master::generated::MainStageNodeId> MiscDataLogic::getMainStageProgress(
    master::generated::MainChapterId chapter) const {
  return stageOf(data.quest.mainStageProgress, chapter);
}

void MiscDataLogic::setExStageProgress(master::generated::ExChapterId chapter,
                                       lang::Option<master::generated::ExStageNodeId> stage) {
  setStage(data.quest.exStageProgress, chapter, stage);
  save();
}

lang::Option<master::generated::ExStageNodeId> MiscDataLogic::getExStageProgress(
    master::generated::ExChapterId chapter) const {
  return stageOf(data.quest.exStageProgress, chapter);
}

void MiscDataLogic::clearAllMainStageProgress() {
  // Empties the per-chapter stages only. The chapter kept by setMainChapterProgress is a separate
  // field and survives.
  data.quest.mainStageProgress.clear();
  save({"quest.mainStageProgress"});
}

void MiscDataLogic::clearAllExStageProgress() {
  data.quest.exStageProgress.clear();
  save({"quest.exStageProgress"});
}

void MiscDataLogic::setMainChapterProgress(lang::Option<master::generated::MainChapterId> chapter) {
  data.quest.mainChapterProgress = nullableOf(chapter);
  save();
}

lang::Option<master::generated::MainChapterId> MiscDataLogic::getMainChapterProgress() const {
  return optionOf(data.quest.mainChapterProgress);
}

// --- Last selected stages.

void MiscDataLogic::setLastSelectedMainStage(master::generated::MainChapterId chapter,
                                             lang::Option<master::generated::MainStageNodeId> stage) {
  // Remembers the stage for this chapter and also makes the chapter the last selected one, even
  // when the stage is none. Stages remembered for other chapters are kept.
  setStage(data.quest.lastSelectedMainStages, chapter, stage);
  data.quest.lastSelectedMainChapter = chapter;
  save();
}

// Returns the number combined from chapter and stage, not the bare stage id that the setter took.
lang::Option<lang::Int> MiscDataLogic::getLastSelectedMainStage(master::generated::MainChapterId chapter) const {
  return compositeOf(data.quest.lastSelectedMainStages, chapter);
}

void MiscDataLogic::setLastSelectedExStage(master::generated::ExChapterId chapter,
                                           lang::Option<master::generated::ExStageNodeId> stage) {
  setStage(data.quest.lastSelectedExStages, chapter, stage);
  data.quest.lastSelectedExChapter = chapter;
  save();
}

lang::Option<lang::Int> MiscDataLogic::getLastSelectedExStage(master::generated::ExChapterId chapter) const {
  return compositeOf(data.quest.lastSelectedExStages, chapter);
}

void MiscDataLogic::clearAllLastSelectedMainStage() {
  // The last chapter is dropped together with the list, so it cannot name a chapter whose stage
  // entry is gone.
  data.quest.lastSelectedMainChapter.reset();
  data.quest.lastSelectedMainStages.clear();
  save({"quest.lastSelectedMainStages"});
}

void MiscDataLogic::clearAllLastSelectedExStage() {
  data.quest.lastSelectedExChapter.reset();
  data.quest.lastSelectedExStages.clear();
  save({"quest.lastSelectedExStages"});
}

// --- Last accessed chapter.

void MiscDataLogic::setLastAccessedChapterId(const lang::Option<common::data::quest::id::SingleChapterIdKind>& chapter) {
  if (chapter.isSome()) {
    // The chapter kind is stored as a single integer, which the getter turns back with fromInt.
    // The two conversions must stay a matching pair, or records already stored would be read as
    // other chapters.
    data.quest.lastAccessedChapterId = common::data::quest::id::SingleChapterIdKindTools::toInt(chapter.get());
  } else {
    data.quest.lastAccessedChapterId.reset();
  }
  save();
}

lang::Option<common::data::quest::id::SingleChapterIdKind> MiscDataLogic::getLastAccessedChapterId() const {
  const auto& stored = data.quest.lastAccessedChapterId;
  if (!stored.has_value()) return lang::None;
  return lang::Some(common::data::quest::id::SingleChapterIdKindTools::fromInt(*stored));
}

// --- Home.

void MiscDataLogic::setHomeData(const ls::StoredHomeData& home) {
  data.home = home;
  save({"home"});
}

const ls::StoredHomeData& MiscDataLogic::getHomeData() const { return data.home; }

// Clears only the chosen character; the other home settings stay.
void MiscDataLogic::resetSelectedCharacterInHome() {
  data.home.characterId.reset();
  save();
}

// --- Feature announcements.

const std::vector<master::generated::FeatureAnnouncementId>& MiscDataLogic::getCompletedFeatureAnnouncementIds()
    const {
  return data.featureAnnouncement.completedIds;
}

void MiscDataLogic::completeFeatureAnnouncements(const std::vector<master::generated::FeatureAnnouncementId>& ids) {
  auto& list = data.featureAnnouncement.completedIds;
  bool changed = false;
  // Ids are checked against the growing list, so repeats within the argument are caught too:
  // completed [1, 2] with ids [2, 3, 3] becomes [1, 2, 3], written once after the loop.
  for (const auto& id : ids) {
    if (std::find(list.begin(), list.end(), id) != list.end()) continue;
    list.push_back(id);
    changed = true;
  }
  if (changed) save();
}

const std::vector<ls::StoredFeatureGuideDialogData>& MiscDataLogic::getFeatureGuideDialogDatas() const {
  return data.featureAnnouncement.featureGuideDialogs;
}

// First drops stored dialogs that are not in validIds, then records the given dialog with its
// display date. With no dialog it only prunes, and with an empty validIds the pruning removes
// every stored entry. The given dialog itself is not checked against validIds.
void MiscDataLogic::completeFeatureGuideDialog(lang::Option<master::generated::FeatureGuideDialogId> dialog,
                                               common::time::AppTime displayDate,
                                               const std::vector<master::generated::FeatureGuideDialogId>& validIds) {
  auto& list = data.featureAnnouncement.featureGuideDialogs;
  StoredRecordEdits edits;
  bool changed = false;
  // The index moves on only when an entry is kept, because an erase shifts the next entry into the
  // same position.
  for (std::size_t i = 0; i < list.size();) {
    if (std::find(validIds.begin(), validIds.end(), list[i].completedId) != validIds.end()) {
      ++i;
      continue;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    // The recorded index is the position at the moment of removal. For [A, B, C] with only C
    // valid, A and B are both recorded as 0, so the removals make sense only in the order they
    // were noted.
    edits.removed("featureAnnouncement.featureGuideDialogs", i);
    changed = true;
  }
  if (dialog.isSome()) {
    // A given dialog counts as a change even if its stored date is already the same, so this path
    // ends in a write.
    changed = true;
    bool found = false;
    for (auto& e : list) {
      if (!(e.completedId == dialog.get())) continue;
      e.displayDate = displayDate;
      found = true;
    }
    if (!found) {
      ls::StoredFeatureGuideDialogData added;
      added.displayDate = displayDate;
      added.completedId = dialog.get();
      list.push_back(std::move(added));
    }
  }
  if (changed) save(edits);
}

void MiscDataLogic::clearFeatureAnnouncementCompletedIds() {
  auto& announcement = data.featureAnnouncement;
  // With both lists already empty there is nothing to clear, and the write is avoided.
  if (announcement.completedIds.empty() && announcement.featureGuideDialogs.empty()) return;
  announcement.completedIds.clear();
  announcement.featureGuideDialogs.clear();
  save({"featureAnnouncement.featureGuideDialogs"});
}

// --- Degrees.

void MiscDataLogic::setLastTimeOwnedDegreeIds(const std::vector<master::generated::DegreeId>& ids) {
  data.degree.lastTimeOwnedDegreeIds = ids;
  save();
}

const std::vector<master::generated::DegreeId>& MiscDataLogic::getLastTimeOwnedDegreeIds() const {
  return data.degree.lastTimeOwnedDegreeIds;
}

// --- Tower-dungeon events.

void MiscDataLogic::setTowerDungeonResetData(const std::vector<ls::StoredTowerDungeonEventResetData>& list) {
  auto& event = data.event;
  auto& marks = event.towerDungeonPlayedFirstProgressAnimation;
  bool changed = false;
  // New entries wait here until the loop is over, so the search for a stored entry sees only those
  // that existed before the call.
  std::vector<ls::StoredTowerDungeonEventResetData> pending;
  for (const auto& reset : list) {
    // In memory only: written with the record's next write.
    if (const auto m = std::find(marks.begin(), marks.end(), reset.eventId); m != marks.end()) marks.erase(m);
    bool stored = false;
    for (auto& r : event.towerDungeonEventReset) {
      if (!(r.eventId == reset.eventId)) continue;
      stored = true;
      // An entry whose month and status already match is left alone and does not cause a write. A
      // difference in either one updates the entry in place.
      if (r.resetMonth != reset.resetMonth || !(r.resetStatus == reset.resetStatus)) {
        r.eventId = reset.eventId;
        r.resetMonth = reset.resetMonth;
        r.resetStatus = reset.resetStatus;
        changed = true;
      }
    }
    if (!stored) pending.push_back(reset);
  }
  for (auto& reset : pending) {
    event.towerDungeonEventReset.push_back(std::move(reset));
    changed = true;
  }
  // Removing an animation mark does not set changed, so a call that did only that ends without a
  // write.
  if (changed) save();
}

const std::vector<ls::StoredTowerDungeonEventResetData>& MiscDataLogic::getTowerDungeonResetData() const {
  return data.event.towerDungeonEventReset;
}

void MiscDataLogic::deleteTowerDungeonResetData(master::generated::TowerDungeonEventId event) {
  auto& list = data.event.towerDungeonEventReset;
  StoredRecordEdits edits;
  // Removes every entry of the event, noting positions as they are at that moment. Deleting event
  // 5 from [5, 7, 5] notes 0 and then 1, since the last entry has moved from 2 to 1 by then.
  for (std::size_t i = 0; i < list.size();) {
    if (!(list[i].eventId == event)) {
      ++i;
      continue;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    edits.removed("event.towerDungeonEventReset", i);
  }
  // If the event had no entry, no removal was noted and the record is not written.
  if (!edits.empty()) save(edits);
}

const std::vector<master::generated::TowerDungeonEventId>&
MiscDataLogic::getTowerDungeonPlayedFirstProgressAnimationData() const {
  return data.event.towerDungeonPlayedFirstProgressAnimation;
}

void MiscDataLogic::addTowerDungeonPlayedFirstProgressAnimationData(master::generated::TowerDungeonEventId event) {
  auto& marks = data.event.towerDungeonPlayedFirstProgressAnimation;
  // An event is marked once; marking it again neither changes the list nor writes.
  if (std::find(marks.begin(), marks.end(), event) != marks.end()) return;
  marks.push_back(event);
  save();
}

void MiscDataLogic::deleteAllTowerDungeonPlayedFirstProgressAnimationData() {
  // Changes memory only. The stored record keeps the old marks until another setter or store
  // writes it.
  data.event.towerDungeonPlayedFirstProgressAnimation.clear();
}

// --- Push device token.

void MiscDataLogic::setDeviceTokenData(const ls::StoredDeviceToken& token) {
  // Replaces the token data as a whole and names its path for the store.
  data.deviceTokenId = token;
  save({"deviceTokenId"});
}

const ls::StoredDeviceToken& MiscDataLogic::getDeviceTokenData() const { return data.deviceTokenId; }

}  // namespace vavuzav::context::global
