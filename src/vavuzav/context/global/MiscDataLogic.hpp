#pragma once
// The stored miscellany as the game logic reads and changes it: a view over
// the one record in the logic status (a new view at every request; it keeps
// nothing of its own). Readers answer from the record itself. Each change
// is made in the record and, where the operation says so, the whole record
// is written through the local store before the operation returns ("saves"
// always, "saves if changed" only when the record changed).
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/battle/AutoSpeedLevel.hpp"
#include "vavuzav/common/data/localStore/StoredDeviceToken.hpp"
#include "vavuzav/common/data/localStore/StoredFeatureGuideDialogData.hpp"
#include "vavuzav/common/data/localStore/StoredHomeData.hpp"
#include "vavuzav/common/data/localStore/StoredMiscData.hpp"
#include "vavuzav/common/data/localStore/StoredTipsData.hpp"
#include "vavuzav/common/data/localStore/StoredTowerDungeonEventResetData.hpp"
#include "vavuzav/common/data/party/PartyId.hpp"
#include "vavuzav/common/data/quest/AnyQuestId.hpp"
#include "vavuzav/common/data/quest/common/PlayKind.hpp"
#include "vavuzav/common/data/quest/common/QuestCategory.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/SingleChapterIdKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/context/localStore/LocalStoreForLogic.hpp"
#include "vavuzav/context/localStore/StoredRecordEdits.hpp"
#include "vavuzav/master/generated/DegreeId.hpp"
#include "vavuzav/master/generated/ExChapterId.hpp"
#include "vavuzav/master/generated/ExStageNodeId.hpp"
#include "vavuzav/master/generated/FeatureAnnouncementId.hpp"
#include "vavuzav/master/generated/FeatureGuideDialogId.hpp"
#include "vavuzav/master/generated/InduceId.hpp"
#include "vavuzav/master/generated/MainChapterId.hpp"
#include "vavuzav/master/generated/MainStageNodeId.hpp"
#include "vavuzav/master/generated/TowerDungeonEventId.hpp"

namespace vavuzav::context::global {

class MiscDataLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.global.MiscDataLogic";
  using Record = common::data::localStore::StoredMiscData;

  // `store` null: changes are kept in memory only.
  MiscDataLogic(Record& record, localStore::LocalStoreForLogic* store) : data(record), localStore(store) {}

  // --- Tutorial.
  // Saves; None stores null.
  void setTutorialCompletionDate(lang::Option<common::time::AppTime> date);
  lang::Option<common::time::AppTime> getTutorialCompletionDate() const;
  // Appends an induce not yet stored; saves if changed.
  void setCompletedInduce(const master::generated::InduceId& induce);
  const std::vector<master::generated::InduceId>& getCompletedInduces() const;

  // --- Tips: replaced whole; saves.
  void setTipsData(const common::data::localStore::StoredTipsData& tips);
  const common::data::localStore::StoredTipsData& getTipsData() const;

  // --- The party chosen per quest and play kind (0 single, 1 co-op): the
  // first matching entry takes the party, else a new entry is appended;
  // saves.
  void setSelectedPartyIdForQuest(common::data::quest::common::QuestCategory category,
                                  common::data::quest::AnyQuestId questId, common::data::quest::common::PlayKind kind,
                                  common::data::party::PartyId party);
  lang::Option<common::data::party::PartyId> getSelectedPartyIdForQuest(
      common::data::quest::common::QuestCategory category, common::data::quest::AnyQuestId questId,
      common::data::quest::common::PlayKind kind) const;

  // --- Room sharing: the three choices replaced; saves.
  void setLastSelectRoomShareTypes(const std::vector<bool>& types);
  const std::vector<bool>& getLastSelectRoomShareTypes() const;

  // --- Auto speed per quest key: X1 while nothing is stored.
  common::data::battle::AutoSpeedLevel getAutoSpeedLevel(const common::data::quest::id::QuestIdGroupKind& quest) const;
  // Nothing for the level read now; else the level under the quest's key
  // (the first one makes the per-quest object) and saves.
  void setAutoSpeedLevel(const common::data::quest::id::QuestIdGroupKind& quest,
                         common::data::battle::AutoSpeedLevel level);

  // --- Stage progress per chapter: the first entry of the chapter takes the
  // stage number (None: null), else an entry is appended; saves.
  void setMainStageProgress(master::generated::MainChapterId chapter,
                            lang::Option<master::generated::MainStageNodeId> stage);
  lang::Option<master::generated::MainStageNodeId> getMainStageProgress(master::generated::MainChapterId chapter) const;
  void setExStageProgress(master::generated::ExChapterId chapter, lang::Option<master::generated::ExStageNodeId> stage);
  lang::Option<master::generated::ExStageNodeId> getExStageProgress(master::generated::ExChapterId chapter) const;
  // Empty the list; save.
  void clearAllMainStageProgress();
  void clearAllExStageProgress();
  void setMainChapterProgress(lang::Option<master::generated::MainChapterId> chapter);
  lang::Option<master::generated::MainChapterId> getMainChapterProgress() const;

  // --- The stage last selected per chapter, and the chapter last selected:
  // as the progress lists, then the chapter becomes the last selected one;
  // saves.
  void setLastSelectedMainStage(master::generated::MainChapterId chapter,
                                lang::Option<master::generated::MainStageNodeId> stage);
  // The stage node's composite id (chapter x 1000 + stage number); None
  // without an entry or with a null stage.
  lang::Option<lang::Int> getLastSelectedMainStage(master::generated::MainChapterId chapter) const;
  void setLastSelectedExStage(master::generated::ExChapterId chapter,
                              lang::Option<master::generated::ExStageNodeId> stage);
  lang::Option<lang::Int> getLastSelectedExStage(master::generated::ExChapterId chapter) const;
  // The chapter null and the list empty; save.
  void clearAllLastSelectedMainStage();
  void clearAllLastSelectedExStage();

  // --- The last chapter opened, in its stored int form (a main chapter m as
  // m, an ex chapter e as -(e + 1)); saves.
  void setLastAccessedChapterId(const lang::Option<common::data::quest::id::SingleChapterIdKind>& chapter);
  lang::Option<common::data::quest::id::SingleChapterIdKind> getLastAccessedChapterId() const;

  // --- Home: replaced whole, or its character cleared; saves.
  void setHomeData(const common::data::localStore::StoredHomeData& home);
  const common::data::localStore::StoredHomeData& getHomeData() const;
  void resetSelectedCharacterInHome();

  // --- Feature announcements and guide dialogs.
  const std::vector<master::generated::FeatureAnnouncementId>& getCompletedFeatureAnnouncementIds() const;
  // Appends the ids not yet stored; saves if changed.
  void completeFeatureAnnouncements(const std::vector<master::generated::FeatureAnnouncementId>& ids);
  const std::vector<common::data::localStore::StoredFeatureGuideDialogData>& getFeatureGuideDialogDatas() const;
  // Drops the entries whose dialog is no longer valid, then (with a dialog)
  // dates every entry of the dialog or appends one; saves if changed (a
  // given dialog always changes).
  void completeFeatureGuideDialog(lang::Option<master::generated::FeatureGuideDialogId> dialog,
                                  common::time::AppTime displayDate,
                                  const std::vector<master::generated::FeatureGuideDialogId>& validIds);
  // Empties both lists; saves if changed.
  void clearFeatureAnnouncementCompletedIds();

  // --- Degrees: replaced; saves.
  void setLastTimeOwnedDegreeIds(const std::vector<master::generated::DegreeId>& ids);
  const std::vector<master::generated::DegreeId>& getLastTimeOwnedDegreeIds() const;

  // --- Tower-dungeon events.
  // The server's reset states: each event's first-progress mark goes (in
  // memory), its stored entries take a differing month or state, an event
  // without any is appended after the whole list; saves if an entry changed
  // or was appended.
  void setTowerDungeonResetData(const std::vector<common::data::localStore::StoredTowerDungeonEventResetData>& list);
  const std::vector<common::data::localStore::StoredTowerDungeonEventResetData>& getTowerDungeonResetData() const;
  // Every entry of the event; saves if changed.
  void deleteTowerDungeonResetData(master::generated::TowerDungeonEventId event);
  const std::vector<master::generated::TowerDungeonEventId>& getTowerDungeonPlayedFirstProgressAnimationData() const;
  // Saves if changed.
  void addTowerDungeonPlayedFirstProgressAnimationData(master::generated::TowerDungeonEventId event);
  // Empties the marks in memory only: the file keeps them until the record
  // is next written.
  void deleteAllTowerDungeonPlayedFirstProgressAnimationData();

  // --- The push device token: replaced whole; saves.
  void setDeviceTokenData(const common::data::localStore::StoredDeviceToken& token);
  const common::data::localStore::StoredDeviceToken& getDeviceTokenData() const;

  // Writes the whole record.
  void store();

  // The record in the logic status and the store it is written through.
  Record& data;
  localStore::LocalStoreForLogic* localStore;

 private:
  void save(const localStore::StoredRecordEdits& edits = {});
};

}  // namespace vavuzav::context::global
