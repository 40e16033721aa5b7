#pragma once
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::data::config {

struct ConfigLogic {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.config.ConfigLogic";
  // The rows of the game configuration table and of the news settings
  // table that the client reads.
  static constexpr lang::Int CONFIG_ID = 1;
  static constexpr lang::Int NEWS_ID = 1;
};

}  // namespace vavuzav::common::data::config
