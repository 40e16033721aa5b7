#pragma once
// A stop on a chapter's map as the chapters and the map screens read it:
// whether the player may see it, whether its quests are cleared or
// completed, its status, its name and its quests.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/stageNode/StageNodePeek.hpp"
#include "vavuzav/common/data/quest/status/QuestStatusKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::player {
class PlayerPeek;
}

namespace vavuzav::common::data::quest::stageNode {

class StageNodeLogic : public virtual StageNodePeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.stageNode.StageNodeLogic";
  virtual ~StageNodeLogic() = default;

  // Chapter x 1000 + the node's index within the chapter.
  virtual lang::Int get_stageNodeId() const = 0;
  // isViewable, isCleared, getStatus and get_name as the read view has them.
  virtual bool isCompleted(const player::PlayerPeek& player) const = 0;
  // In the node's quest order; built once.
  virtual const std::vector<std::shared_ptr<common::QuestLogic>>& getQuests() const = 0;
};

}  // namespace vavuzav::common::data::quest::stageNode
