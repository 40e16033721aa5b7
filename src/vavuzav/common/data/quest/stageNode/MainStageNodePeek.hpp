#pragma once
// The read view of a stop on a main chapter's map: a stage node with the
// background style of its quest selection screen.
#include "vavuzav/common/data/quest/stageNode/QuestSelectBackgroundStyle.hpp"
#include "vavuzav/common/data/quest/stageNode/StageNodePeek.hpp"

namespace vavuzav::common::data::quest::stageNode {

class MainStageNodePeek : public virtual StageNodePeek {
 public:
  virtual const QuestSelectBackgroundStyle& get_questSelectBackgroundStyle() const = 0;
};

}  // namespace vavuzav::common::data::quest::stageNode
