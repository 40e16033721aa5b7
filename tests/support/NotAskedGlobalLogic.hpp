/*
 * Provides base classes for test fakes in which an operation the test did not override throws,
 * naming itself. A call made through a view lands in the fake's own override if it has one, and
 * otherwise in the body supplied here, which goes to notAsked. Both templates inherit from their
 * View parameter, so a fake can be passed wherever that view is expected. They hold no state of
 * their own, and the exception passes through the code under test like any other, so a handler
 * there can swallow it.
 */
#pragma once
// The facade's views with every operation answered "not asked": a test
// fake derives from one and answers only what its test asks, so an
// operation added to a view touches this file alone. The sections' bodies
// live in NotAskedGlobalLogic.cpp (their return types stay declared here);
// the data logics' view, whose answers are all pointers or small values,
// is answered here, over any view that extends it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"

namespace vztest {

// Throws lang::TextError "not asked: <what>".
[[noreturn]] inline void notAsked(const std::string& what) { throw lang::TextError("not asked: " + what); }

// Over the sections' view or a view that extends it (GlobalLogicForRemote);
// its bodies are compiled once for each, in NotAskedGlobalLogic.cpp.
template <class View = vavuzav::context::global::GlobalLogicForSection>
class NotAskedSectionOf : public View {
 public:
  // Each declaration repeats the view's signature with override, so a renamed operation or a
  // changed parameter or const in the view stops the build here instead of leaving a stale method
  // behind. A signature changed here must be changed in the .cpp body as well.
  vavuzav::common::data::config::ConfigLogic getConfig() const override;
  // Not const, unlike getConfig above. A fake that answers it has to match this exactly; writing
  // override there turns a mismatch into a compile error rather than a second, unrelated method.
  vavuzav::common::time::AppTime getTime() override;
  // Separate from getTime: a fake that answers one still throws for the other, so code that uses
  // both needs both overridden.
  lang::Option<vavuzav::common::time::AppTime> getOptionTime() override;
  double getElapsedTime() override;
  bool isApplicationActive() const override;
  bool isDuringTutorial() const override;
  bool isGlobalLoaded() const override;
  bool isAfterTutorialGlobalLoaded() const override;
  bool needsDownloadAsset() const override;
  // A fake that overrides this receives a view of the caller's characters and should copy them if
  // it records the question for later.
  bool isGameSystemUnlocked(std::string_view) const override;
  std::string getAdjustEventToken(std::string_view) const override;
  // The caller becomes the owner of the result, so a fake that answers this has to hand out a new
  // object on each call.
  std::unique_ptr<vavuzav::context::global::ApplicationOptionPeek> getApplicationOption() override;
  // An answering fake must return settings that outlive the call, for instance a member of the
  // fake, and not a local.
  const vavuzav::scene::battle::battle::debug::BattleDebugSettings& getBattleDebugSettings() const override;
  vavuzav::common::geom::Rectangle getMaxRect() const override;
  vavuzav::common::geom::Rectangle getSafeArea() const override;
  std::shared_ptr<const vavuzav::common::data::player::PlayerPeek> getPlayer() override;
  std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> getLogicAssets() const override;
  // Independent of getGeneralCharacter below: answering the list does not make lookups by number
  // work, and a fake has to keep the two consistent itself.
  std::vector<std::shared_ptr<vavuzav::common::data::character::GeneralCharacterLogic>> getAllCharacters() const override;
  std::shared_ptr<const vavuzav::common::data::character::GeneralCharacterPeek> getGeneralCharacter(
      lang::Int) const override;
  // RaceLogic is only declared as far as this header needs. A test that overrides or calls this by
  // value has to include the type's own header.
  vavuzav::common::data::character::parameter::RaceLogic getRace(const std::string&) const override;
  vavuzav::common::data::character::parameter::CharacterTagLogic getCharacterTag(const std::string&) const override;
  vavuzav::common::data::item::ItemLogic getItem(lang::Int) const override;
  std::shared_ptr<const vavuzav::common::data::item::GeneralEquipmentPeek> getGeneralEquipment(
      lang::Int) const override;
  std::shared_ptr<const vavuzav::common::data::degree::DegreePeek> getDegree(lang::Int) const override;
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
  // The full list and the unlocked list are separate questions; overriding this one leaves
  // getUnlockedAchievementIds throwing.
  std::vector<vavuzav::common::data::achievement::AchievementId> getAllAchievementIds() const override;
  std::vector<vavuzav::common::data::achievement::AchievementId> getUnlockedAchievementIds() const override;
  std::shared_ptr<vavuzav::common::data::mission::repository::MissionRepository> getMissionRepository() override;
  std::shared_ptr<const vavuzav::common::data::gacha::GachaRepositoryPeek> getGachaRepository() const override;
  std::shared_ptr<vavuzav::common::data::boxGacha::BoxGachaRepository> getBoxGachaRepository() const override;
  std::shared_ptr<vavuzav::common::data::shop::ShopProductRepository> getShopProductRepository() const override;
  std::shared_ptr<vavuzav::common::data::growthFund::GrowthFundLogic> getGrowthFund() const override;
  std::shared_ptr<vavuzav::common::data::notification::NotificationPeek> getNotification(lang::Int) const override;
};
using NotAskedSection = NotAskedSectionOf<>;


// Answers the data logics' view with the bodies inline, so it works over a suitable View without
// an instantiation in the .cpp. It is unrelated by inheritance to NotAskedSectionOf: operations
// with the same name in both, such as getTime, are overridden separately in each fake. A View that
// adds further pure operations leaves the class abstract until the fake supplies them.
template <class View = vavuzav::context::global::GlobalLogicForDataLogic>
class NotAskedDataLogic : public View {
 public:
  // AppTime is returned by value from an inline body, so its full header is included above.
  vavuzav::common::time::AppTime getTime() override { notAsked("getTime"); }
  std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> getLogicAssets() const override {
    notAsked("getLogicAssets");
  }
  bool isGameSystemUnlocked(std::string_view) const override { notAsked("isGameSystemUnlocked"); }
  // Returns a reference, so a fake that answers it should keep the list as a member; an empty list
  // there is a real answer, while this body is a refusal.
  const std::vector<vavuzav::common::data::challengePoint::DailyChallengePointData>& getDailyChallengePointList()
      const override {
    notAsked("getDailyChallengePointList");
  }
  // A view may add a read-only player beside this one: both stay callable.
  using View::get_player;
  // Declaring this name would hide the view's other overloads of it, which the using line above
  // brings back. A fake that overrides it again hides them once more for calls made on the fake's
  // own type, and needs the same using line if it wants them.
  std::shared_ptr<vavuzav::common::data::player::PlayerLogic> get_player() override { notAsked("get_player"); }
  std::shared_ptr<vavuzav::common::data::payment::PaymentLogic> get_payment() override { notAsked("get_payment"); }
  std::shared_ptr<vavuzav::common::data::quest::repository::EventRepositoryPeek> getEventRepository() override {
    notAsked("getEventRepository");
  }
  // Const here while getEventRepository above is not; a fake's override has to follow each one as
  // declared.
  std::shared_ptr<vavuzav::common::data::bossBattle::BossBattleRepository> getBossBattleRepository() const override {
    notAsked("getBossBattleRepository");
  }
  std::shared_ptr<vavuzav::common::data::collectItem::CollectItemEventRepository> getCollectItemEventRepository()
      const override {
    notAsked("getCollectItemEventRepository");
  }
  std::shared_ptr<vavuzav::common::data::campaign::specialExchange::SpecialExchangeCampaignRepository>
  getSpecialExchangeCampaignRepository() override {
    notAsked("getSpecialExchangeCampaignRepository");
  }
  std::shared_ptr<const vavuzav::common::data::gacha::GachaRepositoryPeek> getGachaRepository() const override {
    notAsked("getGachaRepository");
  }
  std::shared_ptr<vavuzav::common::data::growthFund::GrowthFundLogic> getGrowthFund() const override {
    notAsked("getGrowthFund");
  }
  // Hands out one logic per number asked for. The number is not in the message, so a test
  // expecting several sees the same text for each.
  std::shared_ptr<vavuzav::common::data::challengePoint::DailyChallengePointLogic> getDailyChallengePoint(
      lang::Int) override {
    notAsked("getDailyChallengePoint");
  }
};

}  // namespace vztest
