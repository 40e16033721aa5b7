/*
 * Declares the table that maps each integer id to a shared, read-only ConfigRow, built by
 * buildData() from the binary's integer map.
 */
#pragma once
// The configuration table, "/config/config": rows by integer id.
#include <memory>

#include "vavuzav/master/config/ConfigRow.hpp"
#include "vavuzav/master/runtime/MasterTable.hpp"

namespace vavuzav::master::config {

class ConfigTable final : public runtime::MasterTableOf<ConfigTable, lang::Int, std::shared_ptr<const ConfigRow>> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.master.generated.ConfigTable";
  static constexpr std::string_view kMasterPath = "/config/config";
  using TableBase = MasterTableOf;
  // Needs the matching VZ_MASTER_TABLE_DEFINE, which stands in ConfigTables.cpp.
  VZ_MASTER_TABLE_MEMBERS(ConfigTable)

 protected:
  Data buildData(asset::master::IMasterBinary& root) override;
};

}  // namespace vavuzav::master::config
