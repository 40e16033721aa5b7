#pragma once
// The facade as the asset groups' contents see it, over the ability
// fixture's master tables and a set time; the getters a test does not
// prepare fail with TextError naming themselves.
#include <memory>
#include <string>
#include <vector>

#include "lang/TextError.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/bonus/LoginBonusRepository.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaRepository.hpp"
#include "vavuzav/common/data/character/GeneralCharacterLogic.hpp"
#include "vavuzav/common/data/gacha/GachaRepository.hpp"
#include "vavuzav/common/data/localStore/StoredMiscData.hpp"
#include "vavuzav/common/data/tutorial/support/TutorialAssets.hpp"
#include "vavuzav/common/data/town/TownContentLogic.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/global/GlobalLogicForAssetResolver.hpp"

namespace vztest {

class ResolverGlobalLogic final : public vavuzav::context::global::GlobalLogicForAssetResolver {
 public:
  std::shared_ptr<AbilityAssets> assets = std::make_shared<AbilityAssets>();
  vavuzav::common::time::AppTime now{};
  vavuzav::common::data::localStore::StoredMiscData misc{};
  vavuzav::config::core::DevConfig config;
  lang::Int weightSavingMode = 0;
  bool duringTutorial = false;
  // The town content table.
  std::shared_ptr<TutorialAssets> townAssets = std::make_shared<TutorialAssets>();
  // Where set, the quest repository and the player come from this facade
  // (a loaded world over the same tables).
  std::shared_ptr<vavuzav::context::global::GlobalLogicForAssetResolver> world;

  std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> getLogicAssets() const override {
    return assets;
  }
  vavuzav::common::time::AppTime getTime() override { return now; }
  std::shared_ptr<const vavuzav::common::data::player::PlayerPeek> getPlayer() override {
    if (world) return world->getPlayer();
    notAsked("getPlayer");
  }
  std::shared_ptr<vavuzav::common::data::player::PlayerLogic> getPlayerLogic() override {
    if (world) return world->getPlayerLogic();
    notAsked("getPlayerLogic");
  }
  // A new character over the tables (the character table put by the test).
  std::shared_ptr<vavuzav::common::data::character::GeneralCharacterLogic> getGeneralCharacter(lang::Int id) const override {
    return std::make_shared<vavuzav::common::data::character::GeneralCharacterLogic>(id, assets);
  }
  std::vector<std::shared_ptr<vavuzav::common::data::character::GeneralCharacterLogic>> getAllCharacters()
      const override {
    notAsked("getAllCharacters");
  }
  std::shared_ptr<vavuzav::common::data::item::GeneralEquipmentLogic> getGeneralEquipment(lang::Int) const override {
    notAsked("getGeneralEquipment");
  }
  std::shared_ptr<vavuzav::common::data::quest::repository::model::QuestModelRepository> getQuestRepository()
      override {
    if (world) return world->getQuestRepository();
    notAsked("getQuestRepository");
  }
  std::shared_ptr<vavuzav::common::data::event::EventRepository> getEventRepositoryLogic() override {
    notAsked("getEventRepositoryLogic");
  }
  // A new repository over the tables (its gacha table put by the test).
  std::shared_ptr<vavuzav::common::data::gacha::GachaRepository> getGachaRepositoryLogic() const override {
    return std::make_shared<vavuzav::common::data::gacha::GachaRepository>(assets);
  }
  std::shared_ptr<vavuzav::common::data::boxGacha::BoxGachaRepository> getBoxGachaRepository() const override {
    return std::make_shared<vavuzav::common::data::boxGacha::BoxGachaRepository>(assets);
  }
  std::shared_ptr<vavuzav::common::data::bonus::LoginBonusRepository> getLoginBonusRepository() const override {
    return std::make_shared<vavuzav::common::data::bonus::LoginBonusRepository>(assets);
  }
  std::shared_ptr<vavuzav::common::data::banner::feature::FeatureAnnouncementRepository>
  getFeatureAnnouncementRepository() const override {
    notAsked("getFeatureAnnouncementRepository");
  }
  const vavuzav::common::data::localStore::StoredMiscData& getStoredMiscData() const override { return misc; }
  vavuzav::common::data::town::TownContentLogic getTownContentById(lang::Int id) const override {
    return vavuzav::common::data::town::TownContentLogic(id, *townAssets);
  }
  bool isDuringTutorial() const override { return duringTutorial; }
  const vavuzav::config::core::DevConfig& getDevConfig() const override { return config; }
  std::shared_ptr<const vavuzav::common::data::quest::reward::AdditionalRewardRepository>
  getAdditionalRewardRepository() override {
    return nullptr;
  }
  lang::Int getWeightSavingMode() override { return weightSavingMode; }

 private:
  [[noreturn]] static void notAsked(const std::string& getter) { throw lang::TextError(getter + " is not prepared"); }
};

}  // namespace vztest
