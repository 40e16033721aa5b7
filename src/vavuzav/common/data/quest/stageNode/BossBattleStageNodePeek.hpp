#pragma once
// The read view of a boss of the boss list: a stage node with its images,
// its number text and its clear count text.
#include <string>

#include "vavuzav/common/data/quest/stageNode/StageNodePeek.hpp"

namespace vavuzav::common::data::quest::stageNode {

class BossBattleStageNodePeek : public virtual StageNodePeek {
 public:
  virtual std::string get_imageId() const = 0;
  virtual std::string get_headerBackgroundImageId() const = 0;
  virtual std::string get_formattedStageNumber() const = 0;
  virtual std::string getClearCountText(const player::PlayerPeek& player) const = 0;
};

}  // namespace vavuzav::common::data::quest::stageNode
