#pragma once
// The closed list of the master table classes a record may name by class
// (a MasterAssetPath read at run time): each class's catalogue name and
// how to build it over a source. A name not listed finds nothing; input
// never names a class to create beyond these.
#include <optional>
#include <string_view>

#include "vavuzav/master/runtime/MasterTable.hpp"

namespace vavuzav::asset::logic {

struct MasterTableClasses {
  static constexpr std::string_view kTypeName = "vavuzav.asset.logic.MasterTableClasses";
  static std::optional<vavuzav::master::runtime::MasterTableClass> find(std::string_view name);
};

}  // namespace vavuzav::asset::logic
