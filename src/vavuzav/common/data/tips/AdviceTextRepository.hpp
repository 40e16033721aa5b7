#pragma once
// An advice text for a quest, drawn from the logic's random source so that
// a replayed run draws alike: every text of the groups whose rows fit the
// quest (play kind, then range) is equally likely, a group named by
// several rows counting once. Exactly one draw when some text fits, none
// otherwise.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/tips/AdviceTextQuestPlayKind.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::common::random {
class RandomNumberGenerator;
}

namespace vavuzav::common::data::tips {

class AdviceTextRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.tips.AdviceTextRepository";

  AdviceTextRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                       random::RandomNumberGenerator& random);

  static bool matchPlayKind(const quest::id::QuestIdGroupKind& quest, AdviceTextQuestPlayKind playKind);
  lang::Option<std::string> getText(const quest::id::QuestIdGroupKind& quest) const;

 private:
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
  random::RandomNumberGenerator& random_;
};

}  // namespace vavuzav::common::data::tips
