#pragma once
// The reduced form of a loaded state: the nested records and nothing of
// the account.
#include <string_view>

#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/simple/LoadedSimpleData.hpp"

namespace vavuzav::common::data::save::simple {

struct LoadedSimpleDataTool {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.save.simple.LoadedSimpleDataTool";
  // The same for every loaded state: the argument is not read.
  static LoadedSimpleData getSimpleData(const LoadedData& loadedData);
};

}  // namespace vavuzav::common::data::save::simple
