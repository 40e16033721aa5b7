#pragma once
// The events as the quest rules reach them, which the event repository
// implements: a new world story event of an id on every call, failing with
// the master map's missing-key error (ClientError 8601) when the event's
// row is missing, and the composite ids of the quests of every kind.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/event/EventIdKind.hpp"
#include "vavuzav/common/data/quest/repository/WorldStoryEventPeek.hpp"

namespace vavuzav::common::data::quest::repository {

class EventRepositoryPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.repository.EventRepositoryPeek";
  virtual ~EventRepositoryPeek() = default;

  virtual std::shared_ptr<WorldStoryEventPeek> getWorldStoryEvent(lang::Int id) = 0;
  // The music of the event's row where its kind has one (none where the
  // row leaves it out or the kind has no music); 8601 without the row.
  virtual lang::Option<std::string> getEventBgmPath(const event::EventIdKind& event) = 0;

  // The composite quest ids of every event of a kind, in master-table
  // order (event keys, then position keys); a new list on every call.
  virtual std::vector<lang::Int> getAllDailyWeekEventQuestIds() = 0;
  virtual std::vector<lang::Int> getAllDailyExpManaEventQuestIds() = 0;
  virtual std::vector<lang::Int> getAllAdventEventQuestIds() = 0;
  virtual std::vector<lang::Int> getAllStoryEventQuestIds() = 0;
  virtual std::vector<lang::Int> getAllChallengeDungeonEventQuestIds() = 0;
  virtual std::vector<lang::Int> getAllSingleRankingEventQuestIds() = 0;
  virtual std::vector<lang::Int> getAllWorldStoryEventQuestIds() = 0;
  virtual std::vector<lang::Int> getAllWorldStoryEventBossBattleQuestIds() = 0;
  virtual std::vector<lang::Int> getAllTowerDungeonEventQuestIds() = 0;
  virtual std::vector<lang::Int> getAllExpertSingleEventQuestIds() = 0;
};

}  // namespace vavuzav::common::data::quest::repository
