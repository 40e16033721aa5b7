#pragma once
// The facade's sections view with every operation answered "not asked":
// a test fake derives from it and answers only what its test asks, so an
// operation added to the view touches this file alone. The bodies live in
// NotAskedGlobalLogic.cpp (their return types stay declared here).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"

namespace vztest {

// Throws lang::TextError "not asked: <what>".
[[noreturn]] void notAsked(const std::string& what);

class NotAskedSection : public vavuzav::context::global::GlobalLogicForSection {
 public:
  vavuzav::common::data::config::ConfigLogic getConfig() const override;
  vavuzav::common::time::AppTime getTime() override;
  lang::Option<vavuzav::common::time::AppTime> getOptionTime() override;
  double getElapsedTime() override;
  bool isApplicationActive() const override;
  bool isDuringTutorial() const override;
  bool isGlobalLoaded() const override;
  bool isAfterTutorialGlobalLoaded() const override;
  bool needsDownloadAsset() const override;
  bool isGameSystemUnlocked(std::string_view) const override;
  std::unique_ptr<vavuzav::context::global::ApplicationOptionPeek> getApplicationOption() override;
  const vavuzav::scene::battle::battle::debug::BattleDebugSettings& getBattleDebugSettings() const override;
  vavuzav::common::geom::Rectangle getMaxRect() const override;
  vavuzav::common::geom::Rectangle getSafeArea() const override;
  std::shared_ptr<const vavuzav::common::data::player::PlayerPeek> getPlayer() override;
  std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> getLogicAssets() const override;
  std::vector<std::shared_ptr<vavuzav::common::data::character::GeneralCharacterLogic>> getAllCharacters() const override;
  std::shared_ptr<vavuzav::common::data::character::GeneralCharacterLogic> getGeneralCharacter(lang::Int) const override;
  vavuzav::common::data::character::parameter::RaceLogic getRace(const std::string&) const override;
  vavuzav::common::data::character::parameter::CharacterTagLogic getCharacterTag(const std::string&) const override;
  vavuzav::common::data::item::ItemLogic getItem(lang::Int) const override;
  std::shared_ptr<vavuzav::common::data::item::GeneralEquipmentLogic> getGeneralEquipment(lang::Int) const override;
  vavuzav::common::data::degree::DegreeLogic getDegree(lang::Int) const override;
  vavuzav::common::data::town::TownContentLogic getTownContent() const override;
  std::shared_ptr<velmiro::timeline::PlayheadTimeline> getTimeline(const std::string&) const override;
  std::shared_ptr<const vavuzav::registry::ValueTree> getUiData(const std::string&) const override;
  std::shared_ptr<vavuzav::common::data::quest::repository::EventRepositoryPeek> getEventRepository() override;
  std::shared_ptr<vavuzav::common::data::quest::repository::model::QuestModelRepository> getQuestRepository() override;
  std::shared_ptr<vavuzav::common::data::bossBattle::BossBattleRepository> getBossBattleRepository() const override;
  std::shared_ptr<vavuzav::common::data::collectItem::CollectItemEventRepository> getCollectItemEventRepository() const override;
  std::shared_ptr<vavuzav::common::data::campaign::CampaignRepository> getCampaignRepository() const override;
  std::shared_ptr<vavuzav::common::data::campaign::specialExchange::SpecialExchangeCampaignRepository> getSpecialExchangeCampaignRepository() override;
  std::shared_ptr<vavuzav::common::data::achievement::AchievementRepository> getAchievementRepository() const override;
  std::vector<vavuzav::common::data::achievement::AchievementId> getAllAchievementIds() const override;
  std::vector<vavuzav::common::data::achievement::AchievementId> getUnlockedAchievementIds() const override;
  std::shared_ptr<vavuzav::common::data::mission::repository::MissionRepository> getMissionRepository() override;
  std::shared_ptr<const vavuzav::common::data::gacha::GachaRepositoryPeek> getGachaRepository() const override;
  std::shared_ptr<vavuzav::common::data::boxGacha::BoxGachaRepository> getBoxGachaRepository() const override;
  std::shared_ptr<vavuzav::common::data::shop::ShopProductRepository> getShopProductRepository() const override;
  std::shared_ptr<vavuzav::common::data::growthFund::GrowthFundLogic> getGrowthFund() const override;
  std::shared_ptr<vavuzav::common::data::notification::NotificationPeek> getNotification(lang::Int) const override;
};

}  // namespace vztest
