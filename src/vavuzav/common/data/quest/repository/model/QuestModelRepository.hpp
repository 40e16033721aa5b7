#pragma once
// The quest model's repository: the one factory of the quests of every
// kind over the master tables, handed back to each quest it builds so that
// the quest reaches its neighbours. Every call builds new logic objects and
// walks the tables again; callers may keep what they get.
//
// Only the lists of main and ex chapters are kept; their chapters hold the
// repository back, so the owner calls clearChapterCaches before letting it
// go.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/AnyQuestOddsId.hpp"
#include "vavuzav/common/data/quest/chapter/MainChapterPeek.hpp"
#include "vavuzav/common/data/quest/chapter/SingleChapterPeek.hpp"
#include "vavuzav/common/data/quest/character/CharacterQuestGroup.hpp"
#include "vavuzav/common/data/quest/id/SingleChapterIdKind.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/common/data/quest/stageNode/StageNodeLogic.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/generated/CharacterId.hpp"
#include "vavuzav/master/runtime/scenario/MasterScenarioPath.hpp"
#include "vavuzav/remote/quest/DrawnQuest.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::common::data::player {
class PlayerPeek;
}
namespace vavuzav::common::data::save {
struct LoadedData;
}

namespace vavuzav::common::data::quest::normal::bossBattle {
class BossBattleChapterLogic;
class BossBattleStageNodeLogic;
}
namespace vavuzav::common::data::quest::normal::single {
class CompositeChapterLogic;
class ExChapterLogic;
class MainChapterLogic;
class MainStageNodeLogic;
class SingleChapterBase;
}

namespace vavuzav::common::data::quest::repository::model {

class QuestModelRepository final : public QuestRepository, public std::enable_shared_from_this<QuestModelRepository> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.repository.model.QuestModelRepository";

  // The quests it builds hold it back, so it lives in a shared pointer; the
  // loaded data must outlive it (the facade drops it with its caches).
  static std::shared_ptr<QuestModelRepository> create(
      save::LoadedData& saveData, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  std::shared_ptr<common::QuestLogic> getQuest(const id::QuestIdGroupKind& id) override;
  std::shared_ptr<common::QuestLogic> getSingleQuest(const id::SingleQuestIdKind& id) override;
  std::shared_ptr<common::MultiQuestLogic> getMultiQuest(const id::MultiQuestIdKind& id) override;
  std::shared_ptr<character::CharacterQuestLogic> getCharacterQuestByCharacterQuestId(
      master::generated::CharacterQuestId id) override;
  std::shared_ptr<character::CharacterQuestLogic> getCharacterQuestByCharacterQuestIdForTrialReading(
      master::generated::CharacterQuestId id);
  // The quest's battle definition, built anew (2361 for a story quest).
  std::shared_ptr<battle::BattleQuestLogic> getBattleQuest(const id::QuestIdGroupKind& id) override;

  // Built by id, nothing checked: the logic reads its own rows.
  std::shared_ptr<common::QuestLogic> getMainQuest(lang::Int id);
  std::shared_ptr<common::QuestLogic> getExQuest(lang::Int id);
  std::shared_ptr<normal::single::MainStageNodeLogic> getMainStageNode(lang::Int stageNodeId) override;
  std::shared_ptr<stageNode::StageNodeLogic> getExStageNode(lang::Int stageNodeId) override;
  std::shared_ptr<normal::bossBattle::BossBattleStageNodeLogic> getBossBattleStageNode(lang::Int stageNodeId) override;
  std::vector<std::shared_ptr<normal::bossBattle::BossBattleStageNodeLogic>> getBossBattleStageNodes() override;
  std::vector<std::shared_ptr<stageNode::StageNodeLogic>> getMainStageNodes();
  std::vector<std::shared_ptr<stageNode::StageNodeLogic>> getExStageNodes();

  // A new chapter of an id its table holds (2340 otherwise).
  std::shared_ptr<chapter::MainChapterPeek> getMainChapter(lang::Int chapterId) override;
  std::shared_ptr<chapter::SingleChapterPeek> getExChapter(lang::Int chapterId) override;
  std::shared_ptr<normal::single::MainChapterLogic> getMainChapterLogic(lang::Int chapterId);
  std::shared_ptr<normal::single::ExChapterLogic> getExChapterLogic(lang::Int chapterId);
  std::shared_ptr<normal::bossBattle::BossBattleChapterLogic> getBossBattleChapter(lang::Int chapterId);
  // One per id in table order, new on every call.
  std::vector<std::shared_ptr<normal::bossBattle::BossBattleChapterLogic>> getBossBattleChapters();
  std::shared_ptr<normal::single::SingleChapterBase> getSingleChapter(const id::SingleChapterIdKind& id);
  // One chapter per id in table order, built once and kept until
  // clearChapterCaches; callers do not change the lists.
  const std::vector<std::shared_ptr<normal::single::MainChapterLogic>>& getMainChapters();
  const std::vector<std::shared_ptr<normal::single::ExChapterLogic>>& getExChapters();
  // Each main chapter with the ex chapter of its id where there is one.
  std::vector<normal::single::CompositeChapterLogic> getCompositeChapters();
  // Drops the kept chapter lists, which hold the repository back.
  void clearChapterCaches();

  // The last chapter of the table released for the player, else the
  // table's last chapter (an empty table fails by name).
  std::shared_ptr<normal::single::MainChapterLogic> getLatestMainChapter(const player::PlayerPeek& player,
                                                                         time::AppTime time);
  std::shared_ptr<normal::single::ExChapterLogic> getLatestExChapter(const player::PlayerPeek& player,
                                                                     time::AppTime time);
  // The last quest within its period of the last chapter that has one;
  // the first released quest the player has not played, in chapter, node
  // and quest order (2343 without one).
  std::shared_ptr<common::QuestLogic> getReleasedLastMainQuest(time::AppTime time);
  std::shared_ptr<common::QuestLogic> getReleasedAndNotPlayedLastMainQuest(const player::PlayerPeek& player,
                                                                           time::AppTime time);

  // Ids in table order: chapters by key; stage nodes chapter x 1000 +
  // index; quests (chapter x 1000 + index) x 1000 + number, each from its
  // own table. A new list on every read.
  std::vector<lang::Int> get_mainChapterIds();
  std::vector<lang::Int> get_exChapterIds();
  std::vector<lang::Int> get_bossBattleChapterIds();
  std::vector<lang::Int> get_bossBattleStageNodeIds();
  std::vector<lang::Int> get_mainStageNodeIds();
  std::vector<lang::Int> get_exStageNodeIds();
  std::vector<lang::Int> get_mainQuestIds() override;
  std::vector<lang::Int> get_exQuestIds() override;
  std::vector<lang::Int> get_bossBattleQuestIds() override;
  // The keys of the practice quest table, in table order.
  std::vector<lang::Int> get_practiveQuestIds() override;
  // The first rank in table order whose enemy levels hold the level (2012
  // where none does).
  std::string getQuestRankNameByEnemyLevel(lang::Int level) override;
  std::string getQuestRankNameById(lang::Int id);

  // One practice quest per row, in table order; those viewable at the time.
  std::vector<std::shared_ptr<common::QuestLogic>> getPracticeQuests();
  std::vector<std::shared_ptr<common::QuestLogic>> getViewablePracticeQuests(const player::PlayerPeek& player,
                                                                             time::AppTime time);

  // Every row naming the character in any of its three character columns,
  // each once, in table order (a character without rows: no quests).
  character::CharacterQuestGroup getCharacterQuestGroup(master::generated::CharacterId characterId);
  // One group per listed character that has a row; a row naming two listed
  // characters is in both groups. Groups come in the order of the list.
  std::vector<character::CharacterQuestGroup> getOwnedCharacterQuestGroups(
      const std::vector<master::generated::CharacterId>& characterIds);
  // The character's own quest that needs no earlier character quest: the
  // first row naming only that character and no selectable character
  // quest, opened as a trial reading (ClientError 2344 without one).
  std::shared_ptr<character::CharacterQuestLogic> getCharacterQuestForTrialReading(
      master::generated::CharacterId characterId);

  // The draw a server response reports, recorded in the loaded data in
  // place: a category gets its map on its first draw, a later draw of the
  // same quest replaces the earlier odds id; None changes nothing.
  void updateDrawnQuest(const lang::Option<remote::quest::DrawnQuest>& drawn);
  // The odds id drawn for the quest, by its category and quest id alone (an
  // odds id the identity carries plays no part); None without a draw.
  lang::Option<AnyQuestOddsId> getDrawnQuest(const id::QuestIdGroupKind& id) const override;

  // The scenario of every story step the master data names, as found:
  // the triggered tutorials' scenarios, the zone actions', then the story
  // quests' of the main, ex, practice, character, story-event,
  // ranking-event, advent, challenge-dungeon, world-story and tutorial
  // tables, each table in its order; repeats kept.
  using ScenarioPath = master::runtime::scenario::MasterScenarioPath;
  std::vector<ScenarioPath> getAllScenarios();

  save::LoadedData& saveData;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;

 private:
  QuestModelRepository(save::LoadedData& saveData,
                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
  std::shared_ptr<QuestRepository> self();

  lang::Option<std::vector<std::shared_ptr<normal::single::MainChapterLogic>>> mainChaptersCache;
  lang::Option<std::vector<std::shared_ptr<normal::single::ExChapterLogic>>> exChaptersCache;
};

}  // namespace vavuzav::common::data::quest::repository::model
