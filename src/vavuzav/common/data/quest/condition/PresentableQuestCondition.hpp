#pragma once
// A quest condition the player is shown: its requirement in full, what the
// current player still lacks, and its place among the conditions shown
// (lowest first). The texts reach the player and master data through the
// facade's section view.
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"

namespace vavuzav::context::global {
class GlobalLogicForSection;
}

namespace vavuzav::common::data::quest::condition {

class PresentableQuestCondition {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.condition.PresentableQuestCondition";
  virtual ~PresentableQuestCondition() = default;

  virtual std::vector<std::string> getReadableMessages(context::global::GlobalLogicForSection& global) const = 0;
  virtual std::vector<std::string> getReadableMessagesWhenUnselectable(
      context::global::GlobalLogicForSection& global) const = 0;
  virtual lang::Int getDisplayOrder() const = 0;
};

}  // namespace vavuzav::common::data::quest::condition
