#pragma once
// The read view of the quest repository: the main stage nodes and
// chapters, the boss-battle stage nodes and a quest's battle definition,
// each built anew on every call. Where the callers also need the logic
// behind a node or a battle, the logic comes out (the view's interfaces
// are among its bases).
#include <memory>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"

namespace vavuzav::common::data::quest::battle {
class BattleQuestLogic;
}
namespace vavuzav::common::data::quest::chapter {
class MainChapterPeek;
}
namespace vavuzav::common::data::quest::normal::single {
class MainStageNodeLogic;
}
namespace vavuzav::common::data::quest::normal::bossBattle {
class BossBattleStageNodeLogic;
}

namespace vavuzav::common::data::quest::repository {

class QuestRepositoryPeek {
 public:
  virtual ~QuestRepositoryPeek() = default;
  // A new main stage node of the composite id (chapter x 1000 + index),
  // failing as its tables do (8601, 2010).
  virtual std::shared_ptr<normal::single::MainStageNodeLogic> getMainStageNode(lang::Int stageNodeId) = 0;
  // A new main chapter; a chapter its table does not hold is refused first
  // (ClientError 2340).
  virtual std::shared_ptr<chapter::MainChapterPeek> getMainChapter(lang::Int chapterId) = 0;
  // Every boss-battle stage node, chapters and nodes in table order.
  virtual std::vector<std::shared_ptr<normal::bossBattle::BossBattleStageNodeLogic>> getBossBattleStageNodes() = 0;
  virtual std::shared_ptr<normal::bossBattle::BossBattleStageNodeLogic> getBossBattleStageNode(
      lang::Int stageNodeId) = 0;
  // The battle definition of the quest of the identity, built anew (a story
  // quest has none: ClientError 2361).
  virtual std::shared_ptr<battle::BattleQuestLogic> getBattleQuest(const id::QuestIdGroupKind& id) = 0;
};

}  // namespace vavuzav::common::data::quest::repository
