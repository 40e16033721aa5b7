#pragma once
// The stored miscellany as the game logic changes it: a view over the one
// record in the logic status that hands the whole record to the local store
// after each change.
#include "lang/Int.hpp"
#include "vavuzav/common/data/localStore/StoredMiscData.hpp"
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

  const common::data::localStore::StoredMiscData& record() const noexcept { return record_; }

 private:
  void save();
  common::data::localStore::StoredMiscData& record_;
  localStore::LocalStoreForLogic* store_;
};

}  // namespace vavuzav::context::global
