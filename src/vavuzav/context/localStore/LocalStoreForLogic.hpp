#pragma once
// The local store as the game logic sees it: the logic changes a stored
// record in memory and hands the whole record here to be written, saying
// which parts it replaced (StoredRecordEdits: their members unknown to this
// version go with them); and the viewer id of the account stored on the
// device.
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/localStore/StoredApplicationOptionData.hpp"
#include "vavuzav/common/data/localStore/StoredMiscData.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameterFwd.hpp"
#include "vavuzav/common/data/player/ViewerId.hpp"
#include "vavuzav/context/localStore/StoredRecordEdits.hpp"

namespace vavuzav::common::data::quest::battle {
class BattleQuestLogic;
}

namespace vavuzav::context::localStore {

class LocalStoreForLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.localStore.LocalStoreForLogic";
  virtual ~LocalStoreForLogic() = default;
  // Each writes the file before it returns; LocalStoreError, naming the
  // file, for a record beyond the stored-file cap or a write the file
  // system refuses (the file keeps its last good content).
  virtual void saveMiscData(const common::data::localStore::StoredMiscData& record,
                            const StoredRecordEdits& edits) = 0;
  virtual void saveApplicationOption(const common::data::localStore::StoredApplicationOptionData& record,
                                     const StoredRecordEdits& edits) = 0;
  // Appends the cleared battle's statistics to this start's statistics
  // file (the battle-result flow calls it while the configuration's
  // enableSaveCsv is on).
  virtual void saveBattleStatToCsv(const common::data::quest::battle::BattleQuestLogic& quest,
                                   const common::data::quest::battle::BattleQuestClearParameter& result) = 0;
  // None while no account is stored on the device.
  virtual lang::Option<common::data::player::ViewerId> getViewerId() const = 0;
};

}  // namespace vavuzav::context::localStore
