#pragma once
// The stage node the player plays next and its first quest to play.
#include <memory>

namespace vavuzav::common::data::quest::stageNode {
class StageNodeLogic;
}
namespace vavuzav::common::data::quest::common {
class QuestLogic;
}

namespace vavuzav::context::global {

struct StageNodeAndQuest {
  std::shared_ptr<common::data::quest::stageNode::StageNodeLogic> stageNode;
  std::shared_ptr<common::data::quest::common::QuestLogic> quest;
};

}  // namespace vavuzav::context::global
