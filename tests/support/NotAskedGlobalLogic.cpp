#include "support/NotAskedGlobalLogic.hpp"

#include "vavuzav/common/data/character/parameter/RaceLogic.hpp"
#include "vavuzav/common/data/degree/DegreeLogic.hpp"
#include "vavuzav/common/data/item/ItemLogic.hpp"
#include "vavuzav/common/data/town/TownContentLogic.hpp"
#include "vavuzav/common/data/achievement/AchievementId.hpp"

namespace vztest {

vavuzav::common::data::config::ConfigLogic NotAskedSection::getConfig() const { notAsked("getConfig"); }
vavuzav::common::time::AppTime NotAskedSection::getTime() { notAsked("getTime"); }
lang::Option<vavuzav::common::time::AppTime> NotAskedSection::getOptionTime() { notAsked("getOptionTime"); }
double NotAskedSection::getElapsedTime() { notAsked("getElapsedTime"); }
bool NotAskedSection::isApplicationActive() const { notAsked("isApplicationActive"); }
bool NotAskedSection::isDuringTutorial() const { notAsked("isDuringTutorial"); }
bool NotAskedSection::isGlobalLoaded() const { notAsked("isGlobalLoaded"); }
bool NotAskedSection::isAfterTutorialGlobalLoaded() const { notAsked("isAfterTutorialGlobalLoaded"); }
bool NotAskedSection::needsDownloadAsset() const { notAsked("needsDownloadAsset"); }
bool NotAskedSection::isGameSystemUnlocked(std::string_view) const { notAsked("isGameSystemUnlocked"); }
std::string NotAskedSection::getAdjustEventToken(std::string_view) const { notAsked("getAdjustEventToken"); }
std::unique_ptr<vavuzav::context::global::ApplicationOptionPeek> NotAskedSection::getApplicationOption() { notAsked("getApplicationOption"); }
const vavuzav::scene::battle::battle::debug::BattleDebugSettings& NotAskedSection::getBattleDebugSettings() const { notAsked("getBattleDebugSettings"); }
vavuzav::common::geom::Rectangle NotAskedSection::getMaxRect() const { notAsked("getMaxRect"); }
vavuzav::common::geom::Rectangle NotAskedSection::getSafeArea() const { notAsked("getSafeArea"); }
std::shared_ptr<const vavuzav::common::data::player::PlayerPeek> NotAskedSection::getPlayer() { notAsked("getPlayer"); }
std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> NotAskedSection::getLogicAssets() const { notAsked("getLogicAssets"); }
std::vector<std::shared_ptr<vavuzav::common::data::character::GeneralCharacterLogic>> NotAskedSection::getAllCharacters() const { notAsked("getAllCharacters"); }
std::shared_ptr<vavuzav::common::data::character::GeneralCharacterLogic> NotAskedSection::getGeneralCharacter(lang::Int) const { notAsked("getGeneralCharacter"); }
vavuzav::common::data::character::parameter::RaceLogic NotAskedSection::getRace(const std::string&) const { notAsked("getRace"); }
vavuzav::common::data::character::parameter::CharacterTagLogic NotAskedSection::getCharacterTag(const std::string&) const { notAsked("getCharacterTag"); }
vavuzav::common::data::item::ItemLogic NotAskedSection::getItem(lang::Int) const { notAsked("getItem"); }
std::shared_ptr<vavuzav::common::data::item::GeneralEquipmentLogic> NotAskedSection::getGeneralEquipment(lang::Int) const { notAsked("getGeneralEquipment"); }
vavuzav::common::data::degree::DegreeLogic NotAskedSection::getDegree(lang::Int) const { notAsked("getDegree"); }
vavuzav::common::data::town::TownContentLogic NotAskedSection::getTownContent() const { notAsked("getTownContent"); }
std::shared_ptr<velmiro::timeline::PlayheadTimeline> NotAskedSection::getTimeline(const std::string&) const { notAsked("getTimeline"); }
std::shared_ptr<const vavuzav::registry::ValueTree> NotAskedSection::getUiData(const std::string&) const { notAsked("getUiData"); }
std::shared_ptr<vavuzav::common::data::quest::repository::EventRepositoryPeek> NotAskedSection::getEventRepository() { notAsked("getEventRepository"); }
std::shared_ptr<vavuzav::common::data::quest::repository::model::QuestModelRepository> NotAskedSection::getQuestRepository() { notAsked("getQuestRepository"); }
std::shared_ptr<vavuzav::common::data::bossBattle::BossBattleRepository> NotAskedSection::getBossBattleRepository() const { notAsked("getBossBattleRepository"); }
std::shared_ptr<vavuzav::common::data::collectItem::CollectItemEventRepository> NotAskedSection::getCollectItemEventRepository() const { notAsked("getCollectItemEventRepository"); }
std::shared_ptr<vavuzav::common::data::campaign::CampaignRepository> NotAskedSection::getCampaignRepository() const { notAsked("getCampaignRepository"); }
std::shared_ptr<vavuzav::common::data::campaign::specialExchange::SpecialExchangeCampaignRepository> NotAskedSection::getSpecialExchangeCampaignRepository() { notAsked("getSpecialExchangeCampaignRepository"); }
std::shared_ptr<vavuzav::common::data::achievement::AchievementRepository> NotAskedSection::getAchievementRepository() const { notAsked("getAchievementRepository"); }
std::vector<vavuzav::common::data::achievement::AchievementId> NotAskedSection::getAllAchievementIds() const { notAsked("getAllAchievementIds"); }
std::vector<vavuzav::common::data::achievement::AchievementId> NotAskedSection::getUnlockedAchievementIds() const { notAsked("getUnlockedAchievementIds"); }
std::shared_ptr<vavuzav::common::data::mission::repository::MissionRepository> NotAskedSection::getMissionRepository() { notAsked("getMissionRepository"); }
std::shared_ptr<const vavuzav::common::data::gacha::GachaRepositoryPeek> NotAskedSection::getGachaRepository() const { notAsked("getGachaRepository"); }
std::shared_ptr<vavuzav::common::data::boxGacha::BoxGachaRepository> NotAskedSection::getBoxGachaRepository() const { notAsked("getBoxGachaRepository"); }
std::shared_ptr<vavuzav::common::data::shop::ShopProductRepository> NotAskedSection::getShopProductRepository() const { notAsked("getShopProductRepository"); }
std::shared_ptr<vavuzav::common::data::growthFund::GrowthFundLogic> NotAskedSection::getGrowthFund() const { notAsked("getGrowthFund"); }
std::shared_ptr<vavuzav::common::data::notification::NotificationPeek> NotAskedSection::getNotification(lang::Int) const { notAsked("getNotification"); }

}  // namespace vztest
