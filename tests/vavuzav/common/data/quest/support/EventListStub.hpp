/*
 * Answers questions about events from public members that a test fills directly. The list getters
 * return what their member holds at the moment of the call, so a test can change a list between
 * two calls. Questions the test did not prepare for throw instead of giving an empty answer,
 * except that an unset list is simply empty.
 */
#pragma once
// An event repository holding its quest id lists as set by a test, one
// list per event kind (none by default), and the music of the events a test
// names; looking up any other event fails.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "lang/Show.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/data/quest/event/EventIdKind.hpp"
#include "vavuzav/common/data/quest/repository/EventRepositoryPeek.hpp"

namespace vztest {

class EventListStub : public vavuzav::common::data::quest::repository::EventRepositoryPeek {
 public:
  // Fails for every id, so code that needs a world story event has to be tested with an override
  // of this method.
  std::shared_ptr<vavuzav::common::data::quest::repository::WorldStoryEventPeek> getWorldStoryEvent(
      lang::Int) override {
    throw lang::TextError("not asked: getWorldStoryEvent");
  }
  lang::Option<std::string> getEventBgmPath(const vavuzav::common::data::quest::event::EventIdKind& event) override {
    // The entries are searched in order and the first match wins, so a second entry for the same
    // event has no effect. An event named with None returns None, which differs from an event not
    // named at all: that one throws.
    for (const auto& [named, bgm] : music) {
      if (named == event) return bgm;
    }
    throw lang::TextError("not asked: the music of " + lang::show(event));
  }
  // The lists are returned by value, so a caller may sort or change its result without altering
  // what the next call gets.
  std::vector<lang::Int> getAllDailyWeekEventQuestIds() override { return dailyWeekEvent; }
  std::vector<lang::Int> getAllDailyExpManaEventQuestIds() override { return dailyExpManaEvent; }
  std::vector<lang::Int> getAllAdventEventQuestIds() override { return adventEvent; }
  std::vector<lang::Int> getAllStoryEventQuestIds() override { return storyEvent; }
  std::vector<lang::Int> getAllChallengeDungeonEventQuestIds() override { return challengeDungeonEvent; }
  std::vector<lang::Int> getAllSingleRankingEventQuestIds() override { return singleRankingEvent; }
  std::vector<lang::Int> getAllWorldStoryEventQuestIds() override { return worldStoryEvent; }
  std::vector<lang::Int> getAllWorldStoryEventBossBattleQuestIds() override { return worldStoryEventBossBattle; }
  std::vector<lang::Int> getAllTowerDungeonEventQuestIds() override { return towerDungeonEvent; }
  std::vector<lang::Int> getAllExpertSingleEventQuestIds() override { return expertSingleEvent; }

  std::vector<lang::Int> dailyWeekEvent;
  std::vector<lang::Int> dailyExpManaEvent;
  std::vector<lang::Int> adventEvent;
  std::vector<lang::Int> storyEvent;
  std::vector<lang::Int> challengeDungeonEvent;
  std::vector<lang::Int> singleRankingEvent;
  std::vector<lang::Int> worldStoryEvent;
  std::vector<lang::Int> worldStoryEventBossBattle;
  std::vector<lang::Int> towerDungeonEvent;
  std::vector<lang::Int> expertSingleEvent;
  // Pairs in a vector need only equality of the event ids, with no ordering or hash. An event
  // without music is entered with None.
  std::vector<std::pair<vavuzav::common::data::quest::event::EventIdKind, lang::Option<std::string>>> music;
};

}  // namespace vztest
