#pragma once
// The read view of any stop on a map: whether the player may see it,
// whether it is cleared, its name and its status.
#include <string>

#include "vavuzav/common/data/quest/status/QuestStatusKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::player {
class PlayerPeek;
}

namespace vavuzav::common::data::quest::stageNode {

class StageNodePeek {
 public:
  virtual ~StageNodePeek() = default;
  virtual bool isViewable(const player::PlayerPeek& player, time::AppTime time) const = 0;
  virtual bool isCleared(const player::PlayerPeek& player) const = 0;
  virtual std::string get_name() const = 0;
  virtual status::QuestStatusKind getStatus(const player::PlayerPeek& player, time::AppTime time) const = 0;
};

}  // namespace vavuzav::common::data::quest::stageNode
