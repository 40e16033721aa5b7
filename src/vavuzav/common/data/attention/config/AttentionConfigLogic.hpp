#pragma once
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::data::attention::config {

struct AttentionConfigLogic {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.attention.config.AttentionConfigLogic";
  // The row of the co-op invitation configuration table the client reads.
  static constexpr lang::Int ATTENTION_CONFIG_ID = 1;
};

}  // namespace vavuzav::common::data::attention::config
