#pragma once
// The one entry to the events: a short-lived value made anew whenever one
// is asked for, holding the game systems unlocked at that moment, the
// global logic, the quest repository its event logics are handed and the
// boss-battle repository it hands on. Its lists of every event quest id of
// a kind read the quest tables straight, in table order (event keys, then
// position keys), whatever is unlocked; a new list on every call.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/event/GameSystemUnlockCondition.hpp"
#include "vavuzav/common/data/quest/repository/EventRepositoryPeek.hpp"

namespace vavuzav::context::global {
class GlobalLogicForDataLogic;
}
namespace vavuzav::common::data::quest::repository {
class QuestRepository;
}
namespace vavuzav::common::data::bossBattle {
class BossBattleRepository;
}

namespace vavuzav::common::data::event {

class EventRepository final : public quest::repository::EventRepositoryPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.event.EventRepository";

  // Reads no table.
  EventRepository(GameSystemUnlockCondition gameSystemUnlockCondition,
                  std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic,
                  std::shared_ptr<quest::repository::QuestRepository> questRepository,
                  std::shared_ptr<bossBattle::BossBattleRepository> bossBattleRepository);

  // A new world story event (8601 without its row or quest entries).
  std::shared_ptr<quest::repository::WorldStoryEventPeek> getWorldStoryEvent(lang::Int id) override;

  std::vector<lang::Int> getAllDailyWeekEventQuestIds() override;
  std::vector<lang::Int> getAllDailyExpManaEventQuestIds() override;
  std::vector<lang::Int> getAllAdventEventQuestIds() override;
  std::vector<lang::Int> getAllStoryEventQuestIds() override;
  std::vector<lang::Int> getAllChallengeDungeonEventQuestIds() override;
  std::vector<lang::Int> getAllSingleRankingEventQuestIds() override;
  std::vector<lang::Int> getAllWorldStoryEventQuestIds() override;
  std::vector<lang::Int> getAllWorldStoryEventBossBattleQuestIds() override;
  std::vector<lang::Int> getAllTowerDungeonEventQuestIds() override;
  std::vector<lang::Int> getAllExpertSingleEventQuestIds() override;

  const GameSystemUnlockCondition gameSystemUnlockCondition;
  const std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic;
  const std::shared_ptr<quest::repository::QuestRepository> questRepository;
  const std::shared_ptr<bossBattle::BossBattleRepository> bossBattleRepository;
};

}  // namespace vavuzav::common::data::event
