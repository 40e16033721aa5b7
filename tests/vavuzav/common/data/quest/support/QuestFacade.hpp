#pragma once
// The facade's section view as the quest conditions read it, over an owned
// world (OwnedFixture: the hero 1001 and partners 2001 to 2004, items 10 to
// 15): the player, the logic assets (UI strings answered as "key" and the
// context's fields, recorded), characters, races, tags, items and world
// story events by name. Anything else fails the test that asks.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "lang/TextError.hpp"
#include "vavuzav/common/data/character/GeneralCharacterLogic.hpp"
#include "vavuzav/common/data/character/parameter/RaceLogic.hpp"
#include "vavuzav/common/data/character/support/OwnedFixture.hpp"
#include "vavuzav/common/data/item/ItemLogic.hpp"
#include "vavuzav/common/data/quest/repository/EventRepositoryPeek.hpp"
#include "vavuzav/common/data/quest/support/EventListStub.hpp"
#include "support/NotAskedGlobalLogic.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vztest {

class WorldStoryEvents final : public EventListStub {
 public:
  struct Event final : vavuzav::common::data::quest::repository::WorldStoryEventPeek {
    explicit Event(std::string name) : name(std::move(name)) {}
    std::string get_name() const override { return name; }
    std::string name;
  };
  std::shared_ptr<vavuzav::common::data::quest::repository::WorldStoryEventPeek> getWorldStoryEvent(
      lang::Int id) override {
    return std::make_shared<Event>(names.at(id));
  }
  std::map<lang::Int, std::string> names;
};

class QuestFacade final : public NotAskedSection {
 public:
  explicit QuestFacade(OwnedWorld& world) : world(world) {}

  std::shared_ptr<const vavuzav::common::data::player::PlayerPeek> getPlayer() override { return world.player; }
  std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> getLogicAssets() const override {
    return world.assets;
  }
  std::shared_ptr<const vavuzav::common::data::character::GeneralCharacterPeek> getGeneralCharacter(
      lang::Int id) const override {
    return std::make_shared<vavuzav::common::data::character::GeneralCharacterLogic>(id, world.assets);
  }
  vavuzav::common::data::character::parameter::RaceLogic getRace(const std::string& race) const override {
    return {race, world.assets};
  }
  vavuzav::common::data::character::parameter::CharacterTagLogic getCharacterTag(
      const std::string& tag) const override {
    return {tag, world.assets};
  }
  vavuzav::common::data::item::ItemLogic getItem(lang::Int id) const override { return {{id}, world.assets}; }
  std::shared_ptr<vavuzav::common::data::quest::repository::EventRepositoryPeek> getEventRepository() override {
    return events;
  }
  std::shared_ptr<velmiro::timeline::PlayheadTimeline> getTimeline(const std::string& path) const override {
    throw vavuzav::error::ClientError(8016, path + "的时间轴数据尚未加载");
  }
  std::shared_ptr<const vavuzav::registry::ValueTree> getUiData(const std::string& key) const override {
    throw vavuzav::error::ClientError(8007, key + "的UI JSON尚未加载");
  }

  OwnedWorld& world;
  std::shared_ptr<WorldStoryEvents> events = std::make_shared<WorldStoryEvents>();
};

}  // namespace vztest
