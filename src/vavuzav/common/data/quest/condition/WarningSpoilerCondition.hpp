#pragma once
// A condition under which a spoiler warning comes before a quest; it is
// not among the conditions presented.
#include <string>
#include <string_view>
#include <vector>

namespace vavuzav::common::data::player {
class PlayerPeek;
}
namespace vavuzav::context::global {
class GlobalLogicForSection;
}

namespace vavuzav::common::data::quest::condition {

class WarningSpoilerCondition {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.condition.WarningSpoilerCondition";
  virtual ~WarningSpoilerCondition() = default;

  virtual bool shouldBeShown(const player::PlayerPeek& player) const = 0;
  virtual std::vector<std::string> messages(context::global::GlobalLogicForSection& global) const = 0;
};

}  // namespace vavuzav::common::data::quest::condition
