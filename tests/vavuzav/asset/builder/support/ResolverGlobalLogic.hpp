#pragma once
// The facade as the asset groups' contents see it, over the ability
// fixture's master tables and a set time; the getters a test does not
// prepare fail with TextError naming themselves. The getters' bodies are
// compiled once, in ResolverGlobalLogic.cpp: the logic objects they make
// are large and most tests only name them. The fixtures' tables are held by
// declaration: a test that puts rows through their own members includes
// their headers.
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/localStore/StoredMiscData.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/global/GlobalLogicForAssetResolver.hpp"

namespace vztest {

class AbilityAssets;
class TutorialAssets;

class ResolverGlobalLogic final : public vavuzav::context::global::GlobalLogicForAssetResolver {
 public:
  ResolverGlobalLogic();
  ~ResolverGlobalLogic() override;

  // The master tables (AbilityAssets.hpp), made with the facade.
  std::shared_ptr<AbilityAssets> assets;
  vavuzav::common::time::AppTime now{};
  vavuzav::common::data::localStore::StoredMiscData misc{};
  vavuzav::config::core::DevConfig config;
  lang::Int weightSavingMode = 0;
  bool duringTutorial = false;
  // The town content table (TutorialAssets.hpp), made with the facade.
  std::shared_ptr<TutorialAssets> townAssets;
  // Where set, the quest repository and the player come from this facade
  // (a loaded world over the same tables).
  std::shared_ptr<vavuzav::context::global::GlobalLogicForAssetResolver> world;

  std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> getLogicAssets() const override;
  vavuzav::common::time::AppTime getTime() override;
  std::shared_ptr<const vavuzav::common::data::player::PlayerPeek> getPlayer() override;
  std::shared_ptr<vavuzav::common::data::player::PlayerLogic> getPlayerLogic() override;
  // A new character over the tables (the character table put by the test).
  std::shared_ptr<const vavuzav::common::data::character::GeneralCharacterPeek> getGeneralCharacter(
      lang::Int id) const override;
  std::vector<std::shared_ptr<vavuzav::common::data::character::GeneralCharacterLogic>> getAllCharacters()
      const override;
  std::shared_ptr<const vavuzav::common::data::item::GeneralEquipmentPeek> getGeneralEquipment(
      lang::Int) const override;
  std::shared_ptr<vavuzav::common::data::quest::repository::model::QuestModelRepository> getQuestRepository()
      override;
  std::shared_ptr<vavuzav::common::data::event::EventRepository> getEventRepositoryLogic() override;
  // A new repository over the tables (its gacha table put by the test).
  std::shared_ptr<vavuzav::common::data::gacha::GachaRepository> getGachaRepositoryLogic() const override;
  std::shared_ptr<vavuzav::common::data::boxGacha::BoxGachaRepository> getBoxGachaRepository() const override;
  std::shared_ptr<vavuzav::common::data::bonus::LoginBonusRepository> getLoginBonusRepository() const override;
  std::shared_ptr<vavuzav::common::data::banner::feature::FeatureAnnouncementRepository>
  getFeatureAnnouncementRepository() const override;
  const vavuzav::common::data::localStore::StoredMiscData& getStoredMiscData() const override;
  vavuzav::common::data::town::TownContentLogic getTownContentById(lang::Int id) const override;
  bool isDuringTutorial() const override;
  const vavuzav::config::core::DevConfig& getDevConfig() const override;
  std::shared_ptr<const vavuzav::common::data::quest::reward::AdditionalRewardRepository>
  getAdditionalRewardRepository() override;
  lang::Int getWeightSavingMode() override;
};

}  // namespace vztest
