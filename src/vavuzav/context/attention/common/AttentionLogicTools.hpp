#pragma once
// Key comparison over any held invitation: exact text, false when none is held.
#include <string>
#include <string_view>

namespace vavuzav::context::attention::common {

class AttentionLogic;

struct AttentionLogicTools {
  static constexpr std::string_view kTypeName = "vavuzav.context.attention.common.AttentionLogicTools";

  static bool isKeyEqual(const AttentionLogic& logic, const std::string& key);
};

}  // namespace vavuzav::context::attention::common
