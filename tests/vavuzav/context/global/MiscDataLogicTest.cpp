// The misc data's operations: each change with its write rule (always, only
// when the record changed, never), the edits that tell the local store which
// parts were replaced, the readers' codings (composite stage ids, the last
// chapter's int form, the auto speed of a quest without an entry), and the
// tower-dungeon and guide-dialog algorithms.
#include "vavuzav/context/global/MiscDataLogic.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "vavuzav/common/data/localStore/LocalStoreDefaults.hpp"

namespace vavuzav::context::global {
namespace {

namespace ls = common::data::localStore;
namespace gen = master::generated;
using common::data::battle::AutoSpeedLevel;
using common::data::quest::common::PlayKind;
using common::data::quest::id::QuestIdGroupKind;
using common::data::quest::id::SingleChapterIdKind;
using common::data::quest::id::SingleQuestIdKind;
using common::time::AppTime;
using localStore::StoredRecordEdits;
using Record = ls::StoredMiscData;

// Stands in for the local store behind MiscDataLogic. It counts the misc data writes and keeps
// what the latest one handed over, so a test can check whether a write happened and what it
// carried.
struct CountingStore final : localStore::LocalStoreForLogic {
  void saveMiscData(const Record& record, const StoredRecordEdits& e) override {
    ++saves;
    // The record is copied at the moment of the write. A change made to the caller's record
    // afterwards does not reach this copy, so comparing the two later shows whether the write came
    // after the last change.
    last = record;
    // Each write overwrites the edits of the one before instead of adding to them, so a test has
    // to look at them before its next operation writes.
    edits = e;
  }
  // The application option, viewer id and battle statistics calls leave the counter and the kept
  // copies alone, so only misc data writes are counted.
  void saveApplicationOption(const ls::StoredApplicationOptionData&, const StoredRecordEdits&) override {}
  lang::Option<common::data::player::ViewerId> getViewerId() const override { return lang::None; }
  void saveBattleStatToCsv(const common::data::quest::battle::BattleQuestLogic&,
                           const common::data::quest::battle::BattleQuestClearParameter&) override {}
  // Starts at zero with each new store; a test that wants the writes of a single operation needs a
  // store of its own for it.
  int saves = 0;
  Record last;
  StoredRecordEdits edits;
};

// The quest shared by the auto speed tests. Its per-quest entry is stored under the key s15_12,
// which questAuto and the readers' test spell out, so a change of the id here must be made to
// those keys too.
const QuestIdGroupKind kPractice{QuestIdGroupKind::Single{SingleQuestIdKind::Practice{{12}}}};
// Builds one reset entry from event, month and status, in that order. All three are plain
// integers, so swapped arguments would still compile.
ls::StoredTowerDungeonEventResetData reset(lang::Int event, lang::Int month, lang::Int status) {
  return {{event}, month, {status}};
}
// Sets only the completed id and the display date in milliseconds; the other fields keep their
// defaults. The cases compare whole records, so an entry added by the logic must match those
// defaults as well.
ls::StoredFeatureGuideDialogData dialog(lang::Int id, double ms) {
  ls::StoredFeatureGuideDialogData d;
  d.completedId = {id};
  d.displayDate = AppTime::make(ms);
  return d;
}
// Gives the record a per-quest object holding a single entry for kPractice. The emplace discards
// an object already there, so this must come before any other per-quest setup in a case.
void questAuto(Record& r, AutoSpeedLevel level) {
  r.quest.quests.emplace();
  (*r.quest.quests)["s15_12"].auto_ = level;
}
// Arguments run category, quest, play kind, party. The play kind is given in its stored integer
// form: 0 matches PlayKind::Single and 1 matches PlayKind::Multi in the cases below.
ls::SelectedPartyForEachQuest party(lang::Int category, lang::Int quest, lang::Int kind, lang::Int id) {
  ls::SelectedPartyForEachQuest p;
  p.questCategory = {category};
  p.questId = {quest};
  p.playKind = {kind};
  p.partyId = {id};
  return p;
}

// Operation, record before, record after (as a change of the one before),
// and whether the record was written.
struct Case {
  const char* name;
  // Applied to a record of the store's defaults, so it sets only what the operation depends on.
  std::function<void(Record&)> before;
  std::function<void(MiscDataLogic&)> operation;
  // Applied to a copy of the prepared record, not to the defaults, so it states just the
  // difference the operation makes. An operation that must leave the record alone passes the empty
  // change.
  std::function<void(Record&)> after;
  // The expected number of writes, held apart from the record change because the two do not always
  // go together: dropping every first-progress mark changes the record with 0 writes, while store
  // writes an unchanged record once.
  int writes;
};

TEST(MiscDataLogic, EveryChangeWithItsWriteRule) {
  auto nothing = [](Record&) {};
  // Some results are easy to miss. Setting X1 where no entry exists creates none, since X1 is what
  // the reader answers there anyway. Announcements 1, 3, 3 with 1 already completed add a single
  // 3. Reset data match stored entries by event, so months 11 and 10 of event 5 both become the
  // passed month 12 entry, while an event not yet stored gets all its passed entries appended.
  const Case cases[] = {
      {"an induce already stored", [](Record& r) { r.tutorial.completedInduces = {{"home"}}; },
       [](MiscDataLogic& m) { m.setCompletedInduce({"home"}); }, nothing, 0},
      {"a new induce", [](Record& r) { r.tutorial.completedInduces = {{"home"}}; },
       [](MiscDataLogic& m) { m.setCompletedInduce({"gacha"}); },
       [](Record& r) { r.tutorial.completedInduces.push_back({"gacha"}); }, 1},
      {"the tutorial's completion", nothing,
       [](MiscDataLogic& m) { m.setTutorialCompletionDate(lang::Some(AppTime::make(5000))); },
       [](Record& r) { r.tutorial.tutorialCompletionDate = AppTime::make(5000); }, 1},
      {"auto speed X1 without an entry", nothing, [](MiscDataLogic& m) { m.setAutoSpeedLevel(kPractice, AutoSpeedLevel::X1); },
       nothing, 0},
      {"auto speed as stored", [](Record& r) { questAuto(r, AutoSpeedLevel::X2); },
       [](MiscDataLogic& m) { m.setAutoSpeedLevel(kPractice, AutoSpeedLevel::X2); }, nothing, 0},
      {"a first auto speed makes the per-quest object", nothing,
       [](MiscDataLogic& m) { m.setAutoSpeedLevel(kPractice, AutoSpeedLevel::Manual); },
       [](Record& r) { questAuto(r, AutoSpeedLevel::Manual); }, 1},
      {"a party for a quest with an entry",
       [](Record& r) { r.selectedParty.partyForEachQuest = {party(1, 100, 0, 3), party(1, 100, 1, 4)}; },
       [](MiscDataLogic& m) { m.setSelectedPartyIdForQuest({1}, {100}, PlayKind::Multi, {7}); },
       [](Record& r) { r.selectedParty.partyForEachQuest[1].partyId = {7}; }, 1},
      {"a party for a new quest", [](Record& r) { r.selectedParty.partyForEachQuest = {party(1, 100, 0, 3)}; },
       [](MiscDataLogic& m) { m.setSelectedPartyIdForQuest({4}, {100}, PlayKind::Single, {2}); },
       [](Record& r) { r.selectedParty.partyForEachQuest.push_back(party(4, 100, 0, 2)); }, 1},
      {"stage progress of a chapter with an entry",
       [](Record& r) { r.quest.mainStageProgress = {{{3}, gen::MainStageNodeId{4}}}; },
       [](MiscDataLogic& m) { m.setMainStageProgress({3}, lang::None); },
       [](Record& r) { r.quest.mainStageProgress[0].stageNodeId.reset(); }, 1},
      {"the last selected stage of a new chapter", nothing,
       [](MiscDataLogic& m) { m.setLastSelectedExStage({2}, lang::Some(gen::ExStageNodeId{6})); },
       [](Record& r) {
         r.quest.lastSelectedExStages = {{{2}, gen::ExStageNodeId{6}}};
         // Selecting a stage also records its chapter as the last selected one, and both changes
         // go out in the same write.
         r.quest.lastSelectedExChapter = gen::ExChapterId{2};
       },
       1},
      {"clearing the last selected main stages",
       [](Record& r) {
         r.quest.lastSelectedMainStages = {{{3}, gen::MainStageNodeId{5}}};
         // The chapter is set along with the list so that the case would fail if clearing the
         // stages left the chapter behind.
         r.quest.lastSelectedMainChapter = gen::MainChapterId{3};
       },
       [](MiscDataLogic& m) { m.clearAllLastSelectedMainStage(); },
       [](Record& r) {
         r.quest.lastSelectedMainStages.clear();
         r.quest.lastSelectedMainChapter.reset();
       },
       1},
      {"the last chapter Ex(0)", nothing,
       [](MiscDataLogic& m) { m.setLastAccessedChapterId(lang::Some(SingleChapterIdKind{SingleChapterIdKind::Ex{{0}}})); },
       [](Record& r) { r.quest.lastAccessedChapterId = -1; }, 1},
      {"the last chapter None", [](Record& r) { r.quest.lastAccessedChapterId = 4; },
       [](MiscDataLogic& m) { m.setLastAccessedChapterId(lang::None); },
       [](Record& r) { r.quest.lastAccessedChapterId.reset(); }, 1},
      {"the home character cleared", [](Record& r) { r.home.characterId = gen::CharacterId{12}; },
       [](MiscDataLogic& m) { m.resetSelectedCharacterInHome(); }, [](Record& r) { r.home.characterId.reset(); }, 1},
      {"announcements already completed", [](Record& r) { r.featureAnnouncement.completedIds = {{1}, {2}}; },
       [](MiscDataLogic& m) { m.completeFeatureAnnouncements({{2}, {1}}); }, nothing, 0},
      {"a new announcement among completed ones", [](Record& r) { r.featureAnnouncement.completedIds = {{1}}; },
       [](MiscDataLogic& m) { m.completeFeatureAnnouncements({{1}, {3}, {3}}); },
       [](Record& r) { r.featureAnnouncement.completedIds.push_back({3}); }, 1},
      {"clearing empty announcement lists", nothing, [](MiscDataLogic& m) { m.clearFeatureAnnouncementCompletedIds(); },
       nothing, 0},
      {"clearing announcement lists", [](Record& r) { r.featureAnnouncement.featureGuideDialogs = {dialog(4, 1)}; },
       [](MiscDataLogic& m) { m.clearFeatureAnnouncementCompletedIds(); },
       [](Record& r) { r.featureAnnouncement.featureGuideDialogs.clear(); }, 1},
      {"no dialog, every stored one still valid",
       [](Record& r) { r.featureAnnouncement.featureGuideDialogs = {dialog(4, 1), dialog(5, 2)}; },
       [](MiscDataLogic& m) { m.completeFeatureGuideDialog(lang::None, AppTime::make(9), {{5}, {4}, {6}}); }, nothing,
       0},
      {"no dialog, one no longer valid",
       [](Record& r) { r.featureAnnouncement.featureGuideDialogs = {dialog(4, 1), dialog(5, 2)}; },
       [](MiscDataLogic& m) { m.completeFeatureGuideDialog(lang::None, AppTime::make(9), {{5}}); },
       [](Record& r) { r.featureAnnouncement.featureGuideDialogs = {dialog(5, 2)}; }, 1},
      {"a stored dialog is dated again",
       [](Record& r) { r.featureAnnouncement.featureGuideDialogs = {dialog(4, 1)}; },
       [](MiscDataLogic& m) { m.completeFeatureGuideDialog(lang::Some(gen::FeatureGuideDialogId{4}), AppTime::make(9), {{4}}); },
       [](Record& r) { r.featureAnnouncement.featureGuideDialogs = {dialog(4, 9)}; }, 1},
      {"a new dialog is appended", nothing,
       [](MiscDataLogic& m) { m.completeFeatureGuideDialog(lang::Some(gen::FeatureGuideDialogId{7}), AppTime::make(9), {}); },
       [](Record& r) { r.featureAnnouncement.featureGuideDialogs = {dialog(7, 9)}; }, 1},
      {"a reset entry equal to the stored one",
       [](Record& r) {
         r.event.towerDungeonEventReset = {reset(5, 11, 2)};
         // Event 5 is marked twice on purpose. Setting its reset data removes only the first mark,
         // so 5, 6, 5 becomes 6, 5. The reset entry equals the stored one, so that removal stays
         // in the record without a write of its own.
         r.event.towerDungeonPlayedFirstProgressAnimation = {{5}, {6}, {5}};
       },
       [](MiscDataLogic& m) { m.setTowerDungeonResetData({reset(5, 11, 2)}); },
       [](Record& r) { r.event.towerDungeonPlayedFirstProgressAnimation = {{6}, {5}}; }, 0},
      {"a reset entry of another month", [](Record& r) { r.event.towerDungeonEventReset = {reset(5, 11, 2), reset(5, 10, 1)}; },
       [](MiscDataLogic& m) { m.setTowerDungeonResetData({reset(5, 12, 2)}); },
       [](Record& r) { r.event.towerDungeonEventReset = {reset(5, 12, 2), reset(5, 12, 2)}; }, 1},
      {"two entries of a new event", [](Record& r) { r.event.towerDungeonEventReset = {reset(1, 3, 1)}; },
       [](MiscDataLogic& m) { m.setTowerDungeonResetData({reset(8, 11, 1), reset(8, 12, 3)}); },
       [](Record& r) { r.event.towerDungeonEventReset = {reset(1, 3, 1), reset(8, 11, 1), reset(8, 12, 3)}; }, 1},
      {"deleting an event without entries", [](Record& r) { r.event.towerDungeonEventReset = {reset(1, 3, 1)}; },
       [](MiscDataLogic& m) { m.deleteTowerDungeonResetData({2}); }, nothing, 0},
      {"deleting every entry of an event",
       [](Record& r) { r.event.towerDungeonEventReset = {reset(2, 3, 1), reset(1, 3, 1), reset(2, 4, 1)}; },
       [](MiscDataLogic& m) { m.deleteTowerDungeonResetData({2}); },
       [](Record& r) { r.event.towerDungeonEventReset = {reset(1, 3, 1)}; }, 1},
      {"a first-progress mark already there", [](Record& r) { r.event.towerDungeonPlayedFirstProgressAnimation = {{5}}; },
       [](MiscDataLogic& m) { m.addTowerDungeonPlayedFirstProgressAnimationData({5}); }, nothing, 0},
      {"every first-progress mark dropped", [](Record& r) { r.event.towerDungeonPlayedFirstProgressAnimation = {{5}, {6}}; },
       [](MiscDataLogic& m) { m.deleteAllTowerDungeonPlayedFirstProgressAnimationData(); },
       [](Record& r) { r.event.towerDungeonPlayedFirstProgressAnimation.clear(); }, 0},
      {"the push token", nothing, [](MiscDataLogic& m) { m.setDeviceTokenData({"tok"}); },
       [](Record& r) { r.deviceTokenId.deviceTokenId = "tok"; }, 1},
      {"store", nothing, [](MiscDataLogic& m) { m.store(); }, nothing, 1},
  };
  for (const auto& c : cases) {
    // Adds the case's name to a failure message, as all cases share the same expectations.
    SCOPED_TRACE(c.name);
    Record record = ls::LocalStoreDefaults::miscData();
    c.before(record);
    // Copied after the preparation and before the operation. Taken any later, it would already
    // contain the operation's change and the comparison would prove nothing.
    Record expected = record;
    c.after(expected);
    CountingStore store;
    // The logic works on this very record, not on a copy, which is why the test can compare the
    // record itself afterwards. The record and the store are declared first and so outlive it.
    MiscDataLogic misc(record, &store);
    c.operation(misc);
    // Compares the whole record, so a change to a part the case does not mention fails too.
    EXPECT_EQ(record, expected);
    EXPECT_EQ(store.saves, c.writes);
    // Without a write the kept copy is still a freshly constructed record that says nothing about
    // the operation.
    if (store.saves > 0) {
      // Holds only if the write came after the operation's final change; a write made halfway
      // would have kept an older state.
      EXPECT_EQ(store.last, record);
    }
  }
}

// What the local store is told was replaced: whole parts, and list entries
// removed at their positions as the list stood.
TEST(MiscDataLogic, ReplacedPartsAndRemovedEntriesAreNamedToTheStore) {
  using Edit = StoredRecordEdits::Edit;
  // One record, store and logic serve all the steps. Each step expects edits different from the
  // step before, so an operation that skipped its write would be caught by the leftover edits.
  Record record = ls::LocalStoreDefaults::miscData();
  CountingStore store;
  MiscDataLogic misc(record, &store);
  misc.setTipsData({{1001}, {2}, {3}});
  // An edit names the part by its path, then says whether a list entry was removed, then gives the
  // position. For a part replaced as a whole the flag is false and the position 0.
  EXPECT_EQ(store.edits.edits(), (std::vector<Edit>{{"tips", false, 0}}));
  misc.setHomeData({gen::CharacterId{3}, {1}});
  EXPECT_EQ(store.edits.edits(), (std::vector<Edit>{{"home", false, 0}}));
  misc.setSelectedPartyIdForQuest({1}, {100}, PlayKind::Single, {3});  // an append: nothing replaced
  EXPECT_TRUE(store.edits.empty());
  // Set directly on the record, bypassing the logic, so this causes no write and no edits.
  record.featureAnnouncement.featureGuideDialogs = {dialog(1, 0), dialog(2, 0), dialog(3, 0), dialog(4, 0)};
  misc.completeFeatureGuideDialog(lang::None, AppTime::make(0), {{2}, {4}});
  // Dialogs 1 and 3 go, being absent from the valid ids. Dialog 1 stands at position 0; once it is
  // gone the list is 2, 3, 4, so dialog 3 is named at position 1 and not at its original 2. The
  // edits therefore have to be applied in order.
  EXPECT_EQ(store.edits.edits(), (std::vector<Edit>{{"featureAnnouncement.featureGuideDialogs", true, 0},
                                                    {"featureAnnouncement.featureGuideDialogs", true, 1}}));
  misc.clearAllExStageProgress();
  // Clearing a list is told as one replacement of the whole part, not as a removal for each entry.
  EXPECT_EQ(store.edits.edits(), (std::vector<Edit>{{"quest.exStageProgress", false, 0}}));
}

TEST(MiscDataLogic, ReadersAnswerFromTheRecordInTheirCodings) {
  Record record = ls::LocalStoreDefaults::miscData();
  // No store is needed to read, and the setter used further down changes the record without one as
  // well. The test keeps editing the record directly, and the logic sees each change.
  MiscDataLogic misc(record, nullptr);
  EXPECT_EQ(misc.getAutoSpeedLevel(kPractice), AutoSpeedLevel::X1);  // no per-quest object
  record.quest.quests.emplace();
  EXPECT_EQ(misc.getAutoSpeedLevel(kPractice), AutoSpeedLevel::X1);  // no entry
  (*record.quest.quests)["s15_12"].auto_ = AutoSpeedLevel::X2;
  EXPECT_EQ(misc.getAutoSpeedLevel(kPractice), AutoSpeedLevel::X2);

  record.quest.lastSelectedMainStages = {{{3}, gen::MainStageNodeId{5}}, {{4}, std::nullopt}, {{3}, gen::MainStageNodeId{9}}};
  // The answer joins chapter and stage node as chapter times 1000 plus node: 3 and 5 give 3005.
  // The later entry of chapter 3 would have given 3009.
  EXPECT_EQ(misc.getLastSelectedMainStage({3}), lang::Some(lang::Int{3005}));  // the first entry of the chapter
  EXPECT_EQ(misc.getLastSelectedMainStage({4}), lang::None);                   // a null stage
  EXPECT_EQ(misc.getLastSelectedMainStage({7}), lang::None);                   // no entry
  record.quest.exStageProgress = {{{2}, gen::ExStageNodeId{8}}};
  // Unlike the last selected stage, progress is answered as the bare stage node id, without the
  // chapter worked in.
  EXPECT_EQ(misc.getExStageProgress({2}), lang::Some(gen::ExStageNodeId{8}));
  EXPECT_EQ(misc.getExStageProgress({1}), lang::None);

  EXPECT_EQ(misc.getLastAccessedChapterId(), lang::None);
  // Main and Ex chapters share one integer. A main chapter is stored as its id, an Ex chapter as
  // minus its id minus one, so Ex 0 is -1 and Ex 3 is -4. The extra one keeps Ex 0 apart from Main
  // 0, which is stored as 0.
  record.quest.lastAccessedChapterId = -1;
  EXPECT_EQ(misc.getLastAccessedChapterId(), lang::Some(SingleChapterIdKind{SingleChapterIdKind::Ex{{0}}}));
  record.quest.lastAccessedChapterId = 0;
  EXPECT_EQ(misc.getLastAccessedChapterId(), lang::Some(SingleChapterIdKind{SingleChapterIdKind::Main{{0}}}));
  misc.setLastAccessedChapterId(lang::Some(SingleChapterIdKind{SingleChapterIdKind::Ex{{3}}}));
  EXPECT_EQ(record.quest.lastAccessedChapterId, -4);

  // Category, quest and play kind must all match, and the first match wins. For Single the first
  // entry is passed over as its kind is 1, the second answers party 4, and party 5 is never
  // reached.
  record.selectedParty.partyForEachQuest = {party(1, 100, 1, 3), party(1, 100, 0, 4), party(1, 100, 0, 5)};
  EXPECT_EQ(misc.getSelectedPartyIdForQuest({1}, {100}, PlayKind::Single), lang::Some(common::data::party::PartyId{4}));
  EXPECT_EQ(misc.getSelectedPartyIdForQuest({1}, {101}, PlayKind::Single), lang::None);
  EXPECT_EQ(misc.getTutorialCompletionDate(), lang::None);
}

}  // namespace
}  // namespace vavuzav::context::global
