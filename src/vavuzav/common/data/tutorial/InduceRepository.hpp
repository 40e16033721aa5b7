#pragma once
// Whether an induce prompt may show now: never during the first-run
// tutorial; otherwise once its since-quest is cleared, while its
// until-quest is not, and until it is completed on this device. Both
// quests are looked up whenever the row names them, before the completed
// list is read, so their failures pass through even for a completed one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/master/generated/InduceId.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::common::data::player {
class PlayerPeek;
}
namespace vavuzav::common::data::quest::repository {
class QuestRepository;
}

namespace vavuzav::common::data::tutorial {

class InduceCompletionStore;
class InduceTable;

class InduceRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.tutorial.InduceRepository";

  InduceRepository(const master::runtime::ILogicAssetContainer& logicAssets,
                   std::shared_ptr<quest::repository::QuestRepository> questRepository,
                   std::shared_ptr<const InduceCompletionStore> miscData, bool duringTutorial);

  // 8601 for an id the table lacks (not asked during the tutorial).
  bool isInduceEnabled(const player::PlayerPeek& player, const master::generated::InduceId& id) const;
  // Table order; a new list on every call.
  std::vector<master::generated::InduceId> getAllIds() const;

 private:
  std::shared_ptr<InduceTable> table_;
  std::shared_ptr<quest::repository::QuestRepository> questRepository_;
  std::shared_ptr<const InduceCompletionStore> miscData_;
  bool duringTutorial_;
};

}  // namespace vavuzav::common::data::tutorial
