/*
 * Answers the two sorts of question differently: asking for one event throws, while asking for
 * quest ids gives an empty list, so a loop over the ids simply does nothing. It keeps no state, so
 * the calls may come in any order and give the same answers each time.
 */
#pragma once
// The events while no event table is loaded: every event lookup fails as
// the lookup of a missing master row does, and no event has quests.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/quest/repository/EventRepositoryPeek.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::standin {

class NoEventRepository final : public common::data::quest::repository::EventRepositoryPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.standin.NoEventRepository";

  // Throws for every id, so a caller never gets a null event from here. The id is used only in the
  // message: 7 gives "world story event 7 is not loaded".
  std::shared_ptr<common::data::quest::repository::WorldStoryEventPeek> getWorldStoryEvent(lang::Int id) override {
    throw error::ClientError(8601, "world story event " + lang::intToText(id) + " is not loaded");
  }
  std::vector<lang::Int> getAllDailyWeekEventQuestIds() override { return {}; }
  std::vector<lang::Int> getAllDailyExpManaEventQuestIds() override { return {}; }
  std::vector<lang::Int> getAllAdventEventQuestIds() override { return {}; }
  std::vector<lang::Int> getAllStoryEventQuestIds() override { return {}; }
  std::vector<lang::Int> getAllChallengeDungeonEventQuestIds() override { return {}; }
  std::vector<lang::Int> getAllSingleRankingEventQuestIds() override { return {}; }
  std::vector<lang::Int> getAllWorldStoryEventQuestIds() override { return {}; }
  std::vector<lang::Int> getAllWorldStoryEventBossBattleQuestIds() override { return {}; }
  std::vector<lang::Int> getAllTowerDungeonEventQuestIds() override { return {}; }
  std::vector<lang::Int> getAllExpertSingleEventQuestIds() override { return {}; }
};

}  // namespace vavuzav::context::standin
