/*
 * Holds the out-of-line bodies of NotAskedSectionOf, each of which passes its own method name to
 * notAsked and so throws instead of returning. The bodies are templates, so they produce code only
 * through the two explicit instantiations at the end, one per supported view. The headers included
 * here complete types that the view header leaves declared, which lets the fakes' users avoid
 * them. A new operation needs a declaration in the header and a body above those instantiations.
 */
#include "support/NotAskedGlobalLogic.hpp"

#include "vavuzav/common/data/character/parameter/RaceLogic.hpp"
#include "vavuzav/common/data/item/ItemLogic.hpp"
#include "vavuzav/common/data/town/TownContentLogic.hpp"
#include "vavuzav/common/data/achievement/AchievementId.hpp"
#include "vavuzav/context/global/GlobalLogicForRemote.hpp"

namespace vztest {

// No return statement is needed here or below, because notAsked is marked noreturn. The value type
// must still be complete where the body is defined, unlike in the header's declaration.
template <class View>
vavuzav::common::data::config::ConfigLogic NotAskedSectionOf<View>::getConfig() const { notAsked("getConfig"); }
template <class View>
vavuzav::common::time::AppTime NotAskedSectionOf<View>::getTime() { notAsked("getTime"); }
// Throws rather than answering an empty option, since an empty option is a legitimate answer that
// the code under test could quietly act on.
template <class View>
lang::Option<vavuzav::common::time::AppTime> NotAskedSectionOf<View>::getOptionTime() { notAsked("getOptionTime"); }
// A made-up 0 would pass for a real elapsed time; the throw shows that the test must supply one.
template <class View>
double NotAskedSectionOf<View>::getElapsedTime() { notAsked("getElapsedTime"); }
// The yes-or-no questions from here to isGameSystemUnlocked throw too: a default false would send
// the code under test down one branch without the test having chosen it.
template <class View>
bool NotAskedSectionOf<View>::isApplicationActive() const { notAsked("isApplicationActive"); }
template <class View>
bool NotAskedSectionOf<View>::isDuringTutorial() const { notAsked("isDuringTutorial"); }
template <class View>
bool NotAskedSectionOf<View>::isGlobalLoaded() const { notAsked("isGlobalLoaded"); }
template <class View>
bool NotAskedSectionOf<View>::isAfterTutorialGlobalLoaded() const { notAsked("isAfterTutorialGlobalLoaded"); }
template <class View>
bool NotAskedSectionOf<View>::needsDownloadAsset() const { notAsked("needsDownloadAsset"); }
// The argument is left unnamed and is not part of the message. Asking for any system gives the
// same text, "not asked: isGameSystemUnlocked", so a debugger or the call site has to tell which
// one was wanted.
template <class View>
bool NotAskedSectionOf<View>::isGameSystemUnlocked(std::string_view) const { notAsked("isGameSystemUnlocked"); }
template <class View>
std::string NotAskedSectionOf<View>::getAdjustEventToken(std::string_view) const { notAsked("getAdjustEventToken"); }
// No option object is created, so there is nothing for the caller to own or release when this
// throws.
template <class View>
std::unique_ptr<vavuzav::context::global::ApplicationOptionPeek> NotAskedSectionOf<View>::getApplicationOption() { notAsked("getApplicationOption"); }
// Returns a reference, so a plain default would need a settings object that outlives the call;
// throwing avoids keeping one.
template <class View>
const vavuzav::scene::battle::battle::debug::BattleDebugSettings& NotAskedSectionOf<View>::getBattleDebugSettings() const { notAsked("getBattleDebugSettings"); }
template <class View>
vavuzav::common::geom::Rectangle NotAskedSectionOf<View>::getMaxRect() const { notAsked("getMaxRect"); }
template <class View>
vavuzav::common::geom::Rectangle NotAskedSectionOf<View>::getSafeArea() const { notAsked("getSafeArea"); }
// A null pointer here would fail only later, where the caller dereferences it. Throwing at the
// question names the missing answer directly, and the same holds for the other pointer results
// below.
template <class View>
std::shared_ptr<const vavuzav::common::data::player::PlayerPeek> NotAskedSectionOf<View>::getPlayer() { notAsked("getPlayer"); }
template <class View>
std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> NotAskedSectionOf<View>::getLogicAssets() const { notAsked("getLogicAssets"); }
// An empty list would read as an account with no characters, so even the list operations refuse to
// answer.
template <class View>
std::vector<std::shared_ptr<vavuzav::common::data::character::GeneralCharacterLogic>> NotAskedSectionOf<View>::getAllCharacters() const { notAsked("getAllCharacters"); }
template <class View>
std::shared_ptr<const vavuzav::common::data::character::GeneralCharacterPeek> NotAskedSectionOf<View>::getGeneralCharacter(lang::Int) const { notAsked("getGeneralCharacter"); }
// RaceLogic is returned by value, which is why its header is included above; the same goes for
// ItemLogic and TownContentLogic.
template <class View>
vavuzav::common::data::character::parameter::RaceLogic NotAskedSectionOf<View>::getRace(const std::string&) const { notAsked("getRace"); }
template <class View>
vavuzav::common::data::character::parameter::CharacterTagLogic NotAskedSectionOf<View>::getCharacterTag(const std::string&) const { notAsked("getCharacterTag"); }
template <class View>
vavuzav::common::data::item::ItemLogic NotAskedSectionOf<View>::getItem(lang::Int) const { notAsked("getItem"); }
template <class View>
std::shared_ptr<const vavuzav::common::data::item::GeneralEquipmentPeek> NotAskedSectionOf<View>::getGeneralEquipment(lang::Int) const { notAsked("getGeneralEquipment"); }
template <class View>
std::shared_ptr<const vavuzav::common::data::degree::DegreePeek> NotAskedSectionOf<View>::getDegree(lang::Int) const { notAsked("getDegree"); }
template <class View>
vavuzav::common::data::town::TownContentLogic NotAskedSectionOf<View>::getTownContent() const { notAsked("getTownContent"); }
// A shared pointer can be returned while its target is only declared, so the timeline and the
// repositories below need no headers of their own here.
template <class View>
std::shared_ptr<velmiro::timeline::PlayheadTimeline> NotAskedSectionOf<View>::getTimeline(const std::string&) const { notAsked("getTimeline"); }
template <class View>
std::shared_ptr<const vavuzav::registry::ValueTree> NotAskedSectionOf<View>::getUiData(const std::string&) const { notAsked("getUiData"); }
template <class View>
std::shared_ptr<vavuzav::common::data::quest::repository::EventRepositoryPeek> NotAskedSectionOf<View>::getEventRepository() { notAsked("getEventRepository"); }
template <class View>
std::shared_ptr<vavuzav::common::data::quest::repository::model::QuestModelRepository> NotAskedSectionOf<View>::getQuestRepository() { notAsked("getQuestRepository"); }
template <class View>
std::shared_ptr<vavuzav::common::data::bossBattle::BossBattleRepository> NotAskedSectionOf<View>::getBossBattleRepository() const { notAsked("getBossBattleRepository"); }
template <class View>
std::shared_ptr<vavuzav::common::data::collectItem::CollectItemEventRepository> NotAskedSectionOf<View>::getCollectItemEventRepository() const { notAsked("getCollectItemEventRepository"); }
template <class View>
std::shared_ptr<vavuzav::common::data::campaign::CampaignRepository> NotAskedSectionOf<View>::getCampaignRepository() const { notAsked("getCampaignRepository"); }
template <class View>
std::shared_ptr<vavuzav::common::data::campaign::specialExchange::SpecialExchangeCampaignRepository> NotAskedSectionOf<View>::getSpecialExchangeCampaignRepository() { notAsked("getSpecialExchangeCampaignRepository"); }
template <class View>
std::shared_ptr<vavuzav::common::data::achievement::AchievementRepository> NotAskedSectionOf<View>::getAchievementRepository() const { notAsked("getAchievementRepository"); }
// AchievementId is held by value in the vector, so its header is included although the
// neighbouring repository types are not.
template <class View>
std::vector<vavuzav::common::data::achievement::AchievementId> NotAskedSectionOf<View>::getAllAchievementIds() const { notAsked("getAllAchievementIds"); }
template <class View>
std::vector<vavuzav::common::data::achievement::AchievementId> NotAskedSectionOf<View>::getUnlockedAchievementIds() const { notAsked("getUnlockedAchievementIds"); }
template <class View>
std::shared_ptr<vavuzav::common::data::mission::repository::MissionRepository> NotAskedSectionOf<View>::getMissionRepository() { notAsked("getMissionRepository"); }
template <class View>
std::shared_ptr<const vavuzav::common::data::gacha::GachaRepositoryPeek> NotAskedSectionOf<View>::getGachaRepository() const { notAsked("getGachaRepository"); }
template <class View>
std::shared_ptr<vavuzav::common::data::boxGacha::BoxGachaRepository> NotAskedSectionOf<View>::getBoxGachaRepository() const { notAsked("getBoxGachaRepository"); }
template <class View>
std::shared_ptr<vavuzav::common::data::shop::ShopProductRepository> NotAskedSectionOf<View>::getShopProductRepository() const { notAsked("getShopProductRepository"); }
template <class View>
std::shared_ptr<vavuzav::common::data::growthFund::GrowthFundLogic> NotAskedSectionOf<View>::getGrowthFund() const { notAsked("getGrowthFund"); }
// The last body before the instantiations. Keep additions above them, since an explicit
// instantiation covers just the members whose definitions have already been seen.
template <class View>
std::shared_ptr<vavuzav::common::data::notification::NotificationPeek> NotAskedSectionOf<View>::getNotification(lang::Int) const { notAsked("getNotification"); }

// Compiles all the bodies for the default view, used or not, so a mistake in one shows up here and
// not only in a test that calls it. A fake over some other view would find no bodies at link time
// unless a matching line is added.
template class NotAskedSectionOf<vavuzav::context::global::GlobalLogicForSection>;
// The same bodies over the remote view. Pure operations which that view adds beyond the sections'
// ones are not answered here and remain for the deriving fake to implement.
template class NotAskedSectionOf<vavuzav::context::global::GlobalLogicForRemote>;

}  // namespace vztest
