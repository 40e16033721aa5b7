/*
 * Matches a key by asking hasAttention() first, because getKey() may throw when nothing is held.
 */
#include "vavuzav/context/attention/common/AttentionLogicTools.hpp"

#include "vavuzav/context/attention/common/AttentionLogic.hpp"

namespace vavuzav::context::attention::common {

bool AttentionLogicTools::isKeyEqual(const AttentionLogic& logic, const std::string& key) {
  return logic.hasAttention() && logic.getKey() == key;
}

}  // namespace vavuzav::context::attention::common
