#pragma once
// The stored miscellany as the game logic changes it: a view over the one
// record in the logic status that hands the whole record to the local store
// after each change.
#include <string>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/localStore/StoredMiscData.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/SingleChapterIdKind.hpp"
#include "vavuzav/context/localStore/LocalStoreForLogic.hpp"

namespace vavuzav::context::global {

class MiscDataLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.global.MiscDataLogic";

  // `store` null: changes are kept in memory only.
  MiscDataLogic(common::data::localStore::StoredMiscData& record, localStore::LocalStoreForLogic* store)
      : record_(record), store_(store) {}

  // The server's tower-dungeon reset states, one per event: each event's
  // first-progress animation mark is cleared, its stored record updated
  // when month or state differs, or appended; the record is saved when a
  // reset record changed or was added.
  void setTowerDungeonResetData(const std::vector<common::data::localStore::StoredTowerDungeonEventResetData>& list);
  // The auto speed level stored for a quest key, 1 when none is stored.
  lang::Int getAutoSpeedLevel(const std::string& questKey) const;
  lang::Int getAutoSpeedLevel(const common::data::quest::id::QuestIdGroupKind& quest) const;
  // Stores the level under the quest's key (the first one makes the
  // per-quest map) and saves; the level already in effect changes nothing.
  void setAutoSpeedLevel(const common::data::quest::id::QuestIdGroupKind& quest, lang::Int level);
  // The last chapter opened, in its stored int form (a main chapter m as m,
  // an extra chapter e as -(e + 1)); none while none is stored.
  lang::Option<common::data::quest::id::SingleChapterIdKind> getLastAccessedChapterId() const;
  void setLastAccessedChapterId(const common::data::quest::id::SingleChapterIdKind& chapter);

  const common::data::localStore::StoredMiscData& record() const noexcept { return record_; }

 private:
  void save();
  common::data::localStore::StoredMiscData& record_;
  localStore::LocalStoreForLogic* store_;
};

}  // namespace vavuzav::context::global
