#pragma once
// The access-count mode of each API endpoint, "/config/access_count_mode":
// rows by endpoint text ("asset/get_path"), one integer column `mode`.
#include <memory>
#include <string>

#include "vavuzav/master/runtime/MasterTable.hpp"

namespace vavuzav::master::config {

struct AccessCountModeRow {
  static constexpr std::string_view kTypeName = "vavuzav.master.config.AccessCountModeRow";
  lang::Int mode = 0;
};

class AccessCountModeTable final
    : public runtime::MasterTableOf<AccessCountModeTable, std::string, std::shared_ptr<const AccessCountModeRow>> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.master.generated.AccessCountModeTable";
  static constexpr std::string_view kMasterPath = "/config/access_count_mode";
  using TableBase = MasterTableOf;
  VZ_MASTER_TABLE_MEMBERS(AccessCountModeTable)

 protected:
  Data buildData(asset::master::IMasterBinary& root) override;
};

}  // namespace vavuzav::master::config
