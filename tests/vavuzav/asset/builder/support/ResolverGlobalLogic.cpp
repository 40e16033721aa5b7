/*
 * Answers the facade's getters in one of four ways. Some hand back public members that a test sets
 * at will, some build a logic object or repository over the shared tables on the spot, and the
 * player and quest getters pass the call on to `world`. The rest, and those same getters while
 * `world` is empty, end in notAsked, so a test that reaches further than it prepared stops with
 * the getter's name. The one exception is the additional reward repository, whose absence is
 * reported as null.
 */
#include "vavuzav/asset/builder/support/ResolverGlobalLogic.hpp"

#include <memory>
#include <string>
#include <vector>

#include "lang/TextError.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/bonus/LoginBonusRepository.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaRepository.hpp"
#include "vavuzav/common/data/character/GeneralCharacterLogic.hpp"
#include "vavuzav/common/data/gacha/GachaRepository.hpp"
#include "vavuzav/common/data/town/TownContentLogic.hpp"
#include "vavuzav/common/data/tutorial/support/TutorialAssets.hpp"

namespace vztest {

namespace {

namespace data = vavuzav::common::data;

// Being [[noreturn]], it lets a getter with a return value end in this call without a return
// statement. The text is the getter's name plus a fixed tail, as in "getPlayer is not prepared".
[[noreturn]] void notAsked(const std::string& getter) { throw lang::TextError(getter + " is not prepared"); }

}  // namespace

// Both tables exist from the start, so a test can put rows at once; `world` stays null until a
// test assigns it.
ResolverGlobalLogic::ResolverGlobalLogic()
    : assets(std::make_shared<AbilityAssets>()), townAssets(std::make_shared<TutorialAssets>()) {}
ResolverGlobalLogic::~ResolverGlobalLogic() = default;

// Shares ownership of the same tables the test fills, so rows put after this call are seen through
// the pointer too.
std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> ResolverGlobalLogic::getLogicAssets() const {
  return assets;
}
vavuzav::common::time::AppTime ResolverGlobalLogic::getTime() { return now; }
std::shared_ptr<const data::player::PlayerPeek> ResolverGlobalLogic::getPlayer() {
  if (world) return world->getPlayer();
  notAsked("getPlayer");
}
std::shared_ptr<data::player::PlayerLogic> ResolverGlobalLogic::getPlayerLogic() {
  if (world) return world->getPlayerLogic();
  notAsked("getPlayerLogic");
}
std::shared_ptr<const data::character::GeneralCharacterPeek> ResolverGlobalLogic::getGeneralCharacter(
    lang::Int id) const {
  // Two calls with the same id give two separate objects; do not compare them by pointer.
  return std::make_shared<data::character::GeneralCharacterLogic>(id, assets);
}
std::vector<std::shared_ptr<data::character::GeneralCharacterLogic>> ResolverGlobalLogic::getAllCharacters() const {
  notAsked("getAllCharacters");
}
std::shared_ptr<const data::item::GeneralEquipmentPeek> ResolverGlobalLogic::getGeneralEquipment(lang::Int) const {
  notAsked("getGeneralEquipment");
}
std::shared_ptr<data::quest::repository::model::QuestModelRepository> ResolverGlobalLogic::getQuestRepository() {
  if (world) return world->getQuestRepository();
  notAsked("getQuestRepository");
}
std::shared_ptr<data::event::EventRepository> ResolverGlobalLogic::getEventRepositoryLogic() {
  notAsked("getEventRepositoryLogic");
}
std::shared_ptr<data::gacha::GachaRepository> ResolverGlobalLogic::getGachaRepositoryLogic() const {
  return std::make_shared<data::gacha::GachaRepository>(assets);
}
std::shared_ptr<data::boxGacha::BoxGachaRepository> ResolverGlobalLogic::getBoxGachaRepository() const {
  return std::make_shared<data::boxGacha::BoxGachaRepository>(assets);
}
std::shared_ptr<data::bonus::LoginBonusRepository> ResolverGlobalLogic::getLoginBonusRepository() const {
  return std::make_shared<data::bonus::LoginBonusRepository>(assets);
}
std::shared_ptr<data::banner::feature::FeatureAnnouncementRepository>
ResolverGlobalLogic::getFeatureAnnouncementRepository() const {
  notAsked("getFeatureAnnouncementRepository");
}
const data::localStore::StoredMiscData& ResolverGlobalLogic::getStoredMiscData() const { return misc; }
data::town::TownContentLogic ResolverGlobalLogic::getTownContentById(lang::Int id) const {
  // Dereferences townAssets without a check, so a test that replaces the pointer must not leave it
  // null.
  return data::town::TownContentLogic(id, *townAssets);
}
bool ResolverGlobalLogic::isDuringTutorial() const { return duringTutorial; }
const vavuzav::config::core::DevConfig& ResolverGlobalLogic::getDevConfig() const { return config; }
std::shared_ptr<const data::quest::reward::AdditionalRewardRepository>
ResolverGlobalLogic::getAdditionalRewardRepository() {
  // Null is an ordinary answer here, not a failure: a caller has to test the pointer before using
  // it.
  return nullptr;
}
lang::Int ResolverGlobalLogic::getWeightSavingMode() { return weightSavingMode; }

}  // namespace vztest
