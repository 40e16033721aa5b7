#pragma once
// The read view of a boss-battle chapter: its stage nodes. The nodes come
// as their logic, the one type a list of them can share with the chapter.
#include <memory>
#include <vector>

#include "lang/Int.hpp"

namespace vavuzav::common::data::quest::normal::bossBattle {

class BossBattleStageNodeLogic;

class BossBattleChapterPeek {
 public:
  using Node = std::shared_ptr<BossBattleStageNodeLogic>;
  virtual ~BossBattleChapterPeek() = default;
  virtual std::vector<lang::Int> get_stageNodeIds() const = 0;
  virtual std::vector<Node> getStageNodes() const = 0;
  virtual Node getStageNode(lang::Int stageNodeId) const = 0;
};

}  // namespace vavuzav::common::data::quest::normal::bossBattle
