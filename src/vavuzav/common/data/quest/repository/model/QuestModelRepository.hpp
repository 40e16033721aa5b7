#pragma once
// The quest model's repository: the one factory of the quests of every
// kind over the master tables, handed back to each quest it builds so that
// the quest reaches its neighbours. Every call builds new logic objects and
// walks the tables again; callers may keep what they get.
//
// The kinds whose logic has not landed yet (main, ex and boss-battle
// quests, the event and tutorial quests) and the quest ranks fail with a
// TextError naming what is missing, never with a wrong answer.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/AnyQuestOddsId.hpp"
#include "vavuzav/common/data/quest/character/CharacterQuestGroup.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/generated/CharacterId.hpp"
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

  std::vector<lang::Int> get_mainQuestIds() override;
  std::vector<lang::Int> get_exQuestIds() override;
  std::vector<lang::Int> get_bossBattleQuestIds() override;
  // The keys of the practice quest table, in table order.
  std::vector<lang::Int> get_practiveQuestIds() override;
  std::string getQuestRankNameByEnemyLevel(lang::Int level) override;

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
  lang::Option<AnyQuestOddsId> getDrawnQuest(const id::QuestIdGroupKind& id) const;

  save::LoadedData& saveData;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;

 private:
  QuestModelRepository(save::LoadedData& saveData,
                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
  std::shared_ptr<QuestRepository> self();
};

}  // namespace vavuzav::common::data::quest::repository::model
