#pragma once
// The scenes whose loading shows tips, "/config/tips_loading_transition":
// keyed by scene reference, stored as the decimal constructor index. Only
// the keys are read.
#include <memory>

#include "vavuzav/common/data/scene/SceneReference.hpp"
#include "vavuzav/master/runtime/MasterTable.hpp"

namespace vavuzav::master::config {

struct TipsLoadingTransitionRow {
  static constexpr std::string_view kTypeName = "vavuzav.master.config.TipsLoadingTransitionRow";
};

class TipsLoadingTransitionTable final
    : public runtime::MasterTableOf<TipsLoadingTransitionTable, common::data::scene::SceneReference,
                                    std::shared_ptr<const TipsLoadingTransitionRow>> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.master.generated.TipsLoadingTransitionTable";
  static constexpr std::string_view kMasterPath = "/config/tips_loading_transition";
  using TableBase = MasterTableOf;
  VZ_MASTER_TABLE_MEMBERS(TipsLoadingTransitionTable)

 protected:
  Data buildData(asset::master::IMasterBinary& root) override;
};

}  // namespace vavuzav::master::config
