#pragma once
// The local store as the game logic sees it: the logic changes a stored
// record in memory and hands the whole record here to be written.
#include <string_view>

#include "vavuzav/common/data/localStore/StoredApplicationOptionData.hpp"
#include "vavuzav/common/data/localStore/StoredMiscData.hpp"

namespace vavuzav::context::localStore {

class LocalStoreForLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.localStore.LocalStoreForLogic";
  virtual ~LocalStoreForLogic() = default;
  // Each writes the file at once; LocalStoreError for a record beyond the
  // stored-file cap (the file keeps its last good content).
  virtual void saveMiscData(const common::data::localStore::StoredMiscData& record) = 0;
  virtual void saveApplicationOption(const common::data::localStore::StoredApplicationOptionData& record) = 0;
};

}  // namespace vavuzav::context::localStore
