#pragma once
// The quests by identity, as the quest rules and the rules outside the
// quest model ask for them. The quest model's repository implements it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/AnyQuestOddsId.hpp"
#include "vavuzav/common/data/quest/character/CharacterQuestLogic.hpp"
#include "vavuzav/common/data/quest/common/MultiQuestLogic.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepositoryPeek.hpp"
#include "vavuzav/master/generated/CharacterQuestId.hpp"

namespace vavuzav::common::data::quest::chapter {
class SingleChapterPeek;
}
namespace vavuzav::common::data::quest::stageNode {
class StageNodeLogic;
}

namespace vavuzav::common::data::quest::repository {

class QuestRepository : public QuestRepositoryPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.repository.QuestRepository";
  virtual ~QuestRepository() = default;

  // The quest of the identity (single or co-operative by its group); an
  // identity the repository does not know fails here, never with null.
  // Every call builds a new quest.
  virtual std::shared_ptr<common::QuestLogic> getQuest(const id::QuestIdGroupKind& id) = 0;
  virtual std::shared_ptr<common::QuestLogic> getSingleQuest(const id::SingleQuestIdKind& id) = 0;
  virtual std::shared_ptr<common::MultiQuestLogic> getMultiQuest(const id::MultiQuestIdKind& id) = 0;
  // A character's episode quest, not opened as a trial reading.
  virtual std::shared_ptr<character::CharacterQuestLogic> getCharacterQuestByCharacterQuestId(
      master::generated::CharacterQuestId id) = 0;
  // getBattleQuest, getMainStageNode, getBossBattleStageNode(s) and
  // getMainChapter as the read view has them. A new ex stage node or
  // chapter, failing as the main ones do.
  virtual std::shared_ptr<stageNode::StageNodeLogic> getExStageNode(lang::Int stageNodeId) = 0;
  virtual std::shared_ptr<chapter::SingleChapterPeek> getExChapter(lang::Int chapterId) = 0;
  // The composite ids of the main, ex and boss-battle quests and the ids of
  // the practice quests, in master-table order (chapter keys, then stage
  // keys, then quest keys): a new list on every read.
  virtual std::vector<lang::Int> get_mainQuestIds() = 0;
  virtual std::vector<lang::Int> get_exQuestIds() = 0;
  virtual std::vector<lang::Int> get_bossBattleQuestIds() = 0;
  virtual std::vector<lang::Int> get_practiveQuestIds() = 0;
  // The name of the first quest rank whose enemy levels hold the level
  // (ClientError 2012 where none does).
  virtual std::string getQuestRankNameByEnemyLevel(lang::Int level) = 0;
  // The odds id the server drew for the quest, by its category and quest id
  // alone (an odds id the identity carries plays no part); None without a
  // draw. The daily event quests choose their odds row by it.
  virtual lang::Option<AnyQuestOddsId> getDrawnQuest(const id::QuestIdGroupKind& id) const = 0;
};

}  // namespace vavuzav::common::data::quest::repository
