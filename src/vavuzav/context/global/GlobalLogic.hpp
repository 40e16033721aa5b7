#pragma once
// The facade through which sections, scenes and game rules read the state
// of the game logic: the application time, the stored records, the screen
// rectangles, the toast queue, the status tests and the master data. It
// keeps no state of its own beyond what it is built over: the root logic's
// status (never replaced; a snapshot overwrites it in place) and the logic
// asset container. Sections get it through the narrow views it implements.
//
// It keeps one player model per save-record object of the loaded state,
// and is the model's clock, configuration, logic status and stored records.
// The getters over the payment, quest and unlock logics and the
// repositories grow with those subsystems.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/geom/Rectangle.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/data/achievement/AchievementId.hpp"
#include "vavuzav/common/data/mission/id/MissionRewardIdKind.hpp"
#include "vavuzav/common/data/achievement/AchievementIdFwd.hpp"
#include "vavuzav/common/data/payment/PaymentItemResponseFwd.hpp"
#include "vavuzav/common/data/payment/PaymentStatusHolder.hpp"
#include "vavuzav/common/data/player/LogicStatusForPlayerLogic.hpp"
#include "vavuzav/common/data/player/PlayerLocalRecords.hpp"
#include "vavuzav/context/global/ApplicationOptionLogic.hpp"
#include "vavuzav/context/global/ApplicationOptionPeek.hpp"
#include "vavuzav/context/global/MiscDataLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForAssetResolver.hpp"
#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForOperationLogic.hpp"
#include "vavuzav/common/data/town/TownContentLogic.hpp"
#include "vavuzav/common/data/tutorial/TriggeredTutorialFacade.hpp"
#include "vavuzav/common/data/tutorial/TriggeredTutorialSpecificConditionRepository.hpp"
#include "vavuzav/context/global/GlobalLogicForPayment.hpp"
#include "vavuzav/context/global/GlobalLogicForRemote.hpp"
#include "vavuzav/common/data/mission/common/MissionRewardKindFwd.hpp"
#include "vavuzav/context/global/MissionToastSource.hpp"
#include "vavuzav/context/global/StageNodeAndQuest.hpp"
#include "vavuzav/context/localStore/LocalStoreForLogic.hpp"
#include "vavuzav/context/remote/DeviceHeaderSource.hpp"
#include "vavuzav/remote/common/CommonResponseFwd.hpp"
#include "vavuzav/remote/common/CommonResponseToastSectionFwd.hpp"
#include "vavuzav/remote/history/receive/HistoryReceiveRecordFwd.hpp"
#include "vavuzav/remote/mail/MailFwd.hpp"

namespace vavuzav::config::core {
class DevConfig;
}

namespace vavuzav::asset::logic {
class LogicAssetContainer;
}
namespace vavuzav::context::reproduce {
struct LogicStatus;
}
namespace vavuzav::common::data::localStore {
struct StoredApplicationOptionData;
}
namespace vavuzav::ui::component::toast {
struct ToastKind;
}

namespace vavuzav::common::data::quest::repository::model {
class QuestModelRepository;
}
namespace vavuzav::common::data::tutorial {
class StartTutorialRepository;
class TriggeredTutorialRepository;
class InduceRepository;
}  // namespace vavuzav::common::data::tutorial
namespace vavuzav::common::data::tips {
class AdviceTextRepository;
}
namespace vavuzav::common::data::bossBattle {
class BossBattleRepository;
}
namespace vavuzav::common::data::event {
class EventRepository;
}
namespace vavuzav::common::data::challengePoint {
class DailyChallengePointLogic;
}
namespace vavuzav::common::data::campaign {
class CampaignRepository;
}
namespace vavuzav::common::data::campaign::specialExchange {
class SpecialExchangeCampaignRepository;
}
namespace vavuzav::common::data::collectItem {
class CollectItemEventRepository;
}
namespace vavuzav::common::data::gacha {
class GachaRepository;
}
namespace vavuzav::common::data::shop {
template <class Family>
class CurrencyExchangeProductRepository;
struct StarCrumbExchangeFamily;
struct RecuritMedalExchangeFamily;
class BondTokenExchangeProductRepository;
}  // namespace vavuzav::common::data::shop
namespace vavuzav::common::data::mail {
class MailLogic;
class ReceiveHistoryRecordLogic;
}  // namespace vavuzav::common::data::mail
namespace vavuzav::common::data::bonus {
class PremiumLoginBonusRepository;
}
namespace vavuzav::common::data::achievement {
class AchievementRepository;
}
namespace vavuzav::common::data::banner::feature {
class FeatureBannerRepository;
class FeatureBannerSecondaryRepository;
class FeatureGuideDialogRepository;
class FeatureAnnouncementRepository;
class GlobalLogicForFeatureTransition;
}  // namespace vavuzav::common::data::banner::feature
namespace vavuzav::common::data::help {
class HelpRepository;
}
namespace vavuzav::common::data::quest::normal::single {
class MainChapterLogic;
class ExChapterLogic;
}  // namespace vavuzav::common::data::quest::normal::single
namespace vavuzav::common::data::quest::id {
struct QuestIdGroupKind;
}
namespace vavuzav::common::data::battle {
class BattleAutoplayData;
}
namespace vavuzav::common::data::degree {
class DegreePeek;
}
namespace vavuzav::common::data::item {
class GeneralAbilitySoulLogic;
}
namespace vavuzav::common::data::character::repository {
class StoryJoinCharacterRepository;
}
namespace vavuzav::common::data::gameSystem {
class GameSystemUnlockRepository;
}

namespace vavuzav::view::pixelArt {
class PixelArtCharacter;
}

namespace vavuzav::common::data::player {
class PlayerDefaultNameRepository;
class PlayerLogic;
class PlayerPeek;
}

namespace vavuzav::context::global {

class GlobalLogic final : public jp::tenu::kabo::core::GearHolderImpl,
                          public GlobalLogicForRemote,
                          public GlobalLogicForDataLogic,
                          public GlobalLogicForPayment,
                          public GlobalLogicForOperationLogic,
                          public GlobalLogicForAssetResolver,
                          public common::data::player::LogicStatusForPlayerLogic,
                          public common::data::player::PlayerLocalRecords,
                          public common::data::payment::PaymentStatusHolder,
                          public common::data::tutorial::TriggeredTutorialFacade {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.global.GlobalLogic";
  // The design screen the rectangles are measured on.
  static constexpr double kDesignWidth = 1080;
  static constexpr double kDesignHeight = 1920;

  // Given by the root logic, which owns them; `loadedAssets`, the logic
  // layer's container, answers the timelines and UI data (without it none
  // is loaded).
  GlobalLogic(std::shared_ptr<reproduce::LogicStatus> logicStatus,
              std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
              std::shared_ptr<const asset::logic::LogicAssetContainer> loadedAssets = nullptr);

  // --- Time: the logic's running time (server time plus elapsed time).
  // ClientError 2025 "无法获取应用内时刻表" while there is none.
  common::time::AppTime getTime() override;
  lang::Option<common::time::AppTime> getOptionTime() override;
  // NaN while there is no running time.
  double getElapsedTime() override;

  // --- Status tests.
  bool isApplicationActive() const override;
  // Whether server data has been loaded.
  bool hasLoaded() const;
  // Whether the first-run tutorial is under way: the loaded data resume a
  // tutorial position (none before any data are loaded).
  bool isDuringTutorial() const override;
  bool isBeforeTutorialDownload() const;
  // Whether the global group's assets are loaded: of either flag, and of
  // the group that follows the tutorial's download (flag false).
  bool isGlobalLoaded() const override;
  bool isAfterTutorialGlobalLoaded() const override;
  bool needsDownloadAsset() const override;
  // Whether the named game system is open to the player now: false during
  // the tutorial, with nothing else read; otherwise the unlock rules'
  // answer for the player (ClientError 2000 "尚未登录" before any login, and
  // 6501, 6503 as get_player). A rule set here answers in place of the
  // rules (the tests').
  bool isGameSystemUnlocked(std::string_view name) const override;
  void setGameSystemUnlockRule(std::function<bool(std::string_view)> rule) { unlockRule_ = std::move(rule); }
  // The unlock rules, kept until the player model or the caches are dropped.
  std::shared_ptr<common::data::gameSystem::GameSystemUnlockRepository> getGameSystemUnlockRepository() const;
  std::string getGameSystemStillLockedMessage(std::string_view name) const;
  std::string getAdjustEventToken(std::string_view key) const override;

  // --- Stored records: a new logic over the record on each call.
  // ClientError 6501 "非重要繁杂信息尚未加载。" before the record is loaded.
  MiscDataLogic getMiscData() override;
  // ClientError 6503 "应用设定尚未加载。" before the record is loaded; the
  // sections' read-only view and the game logic's full one.
  std::unique_ptr<ApplicationOptionPeek> getApplicationOption() override;
  ApplicationOptionLogic getApplicationOptionLogic();
  // What tells the options the device model (none given: a device without
  // the build-information extension).
  void setDeviceHeaderSource(std::shared_ptr<remote::DeviceHeaderSource> device);

  // --- The player model over the loaded state's save record: the one made
  // for that very record object while it stays, a new one for another.
  // ClientError 2000 "尚未登录" without a save record; 6501 and 6503 without
  // the stored records.
  std::shared_ptr<common::data::player::PlayerLogic> get_player() override;
  std::shared_ptr<const common::data::player::PlayerPeek> getPlayer() override;
  // The quest repository over the loaded state: the same one until the
  // caches are cleared (2000 without a loaded state).
  std::shared_ptr<common::data::quest::repository::model::QuestModelRepository> getQuestRepository() override;
  // Drops the cached player model and quest repository: a repository never
  // outlives the loaded state it reads.
  void clearCache();

  // --- What the player model reads of the logic status (2000 without a
  // loaded state) and of the stored records (6501, 6503 before they load).
  const common::data::option::UserOption& getUserOption() const override;
  const std::vector<common::data::campaign::specialExchange::SpecialExchangeCampaignData>&
  getSpecialExchangeCampaignList() const override;
  const std::vector<common::data::gacha::GachaCampaignData>& getGachaCampaignList() const override;
  const std::vector<common::data::challengePoint::DailyChallengePointData>& getDailyChallengePointList() const override;
  void applySpecialExchangeCampaignList(
      std::vector<common::data::campaign::specialExchange::SpecialExchangeCampaignData> list) override;
  void applyMailArrived(bool arrived) override;
  void applyGachaCampaignList(std::vector<common::data::gacha::GachaCampaignData> list) override;
  void applyDailyChallengePointList(std::vector<common::data::challengePoint::DailyChallengePointData> list) override;
  const common::data::localStore::StoredMiscData& getStoredMiscData() const override;
  const common::data::localStore::StoredApplicationOptionData& getStoredApplicationOption() const override;

  // --- Status fields.
  const lang::Option<common::data::save::LoadedData>& getLoadedData() const override;
  debug::fpsCounter::FpsMeasuringState getFpsMeasuringState() const override;
  const scene::battle::battle::debug::BattleDebugSettings& getBattleDebugSettings() const override;
  lang::Int getBatteryState() const;
  double getBatteryLevel() const;

  // --- Master data: the container, and new views of rows on each call
  // (their own failures: 8013 a table not loaded, 8601 a missing row).
  std::shared_ptr<const master::runtime::ILogicAssetContainer> getLogicAssets() const override;
  common::data::config::ConfigLogic getConfig() const override;
  std::shared_ptr<velmiro::timeline::PlayheadTimeline> getTimeline(const std::string& path) const override;
  std::shared_ptr<const registry::ValueTree> getUiData(const std::string& key) const override;
  // One character for every key of the character table, in table order.
  std::vector<std::shared_ptr<common::data::character::GeneralCharacterLogic>> getAllCharacters() const override;
  std::shared_ptr<const common::data::character::GeneralCharacterPeek> getGeneralCharacter(lang::Int id) const override;
  common::data::character::parameter::RaceLogic getRace(const std::string& race) const override;
  common::data::character::parameter::CharacterTagLogic getCharacterTag(const std::string& tag) const override;
  common::data::item::ItemLogic getItem(lang::Int id) const override;
  // A new repository over the game systems unlocked now ("event",
  // "challenge_dungeon", "tower_dungeon", "expert_single"), this facade, its
  // quest repository (before login: ClientError 2000) and a new boss-battle
  // repository.
  std::shared_ptr<common::data::quest::repository::EventRepositoryPeek> getEventRepository() override;
  // The same repository with all its lists and builders.
  std::shared_ptr<common::data::event::EventRepository> getEventRepositoryLogic() override;
  // --- What the asset groups' contents read (GlobalLogicForAssetResolver):
  // a new logic or repository over the logic assets on each call.
  std::shared_ptr<const common::data::item::GeneralEquipmentPeek> getGeneralEquipment(lang::Int id) const override;
  const config::core::DevConfig& getDevConfig() const override;
  // The battle groups' view (GlobalLogicBattleAssets.cpp).
  std::shared_ptr<common::data::player::PlayerLogic> getPlayerLogic() override { return get_player(); }
  // The additional rewards of the running collect-item events (unlocked by
  // "collect_item_event" at the call) and boss-battle pickups ("boss_battle"):
  // GlobalLogicRewards.cpp.
  std::shared_ptr<const common::data::quest::reward::AdditionalRewardRepository> getAdditionalRewardRepository()
      override;
  lang::Int getWeightSavingMode() override;
  // A new one, unlocked by "boss_battle" at the call.
  std::shared_ptr<common::data::bossBattle::BossBattleRepository> getBossBattleRepository() const override;
  // A new counter over the saved records (8601 for an id without a row).
  std::shared_ptr<common::data::challengePoint::DailyChallengePointLogic> getDailyChallengePoint(lang::Int id) override;
  // New repositories on every call: the campaigns over the master data, the
  // special exchanges over it and the saved statuses, the collect-item
  // events unlocked by "collect_item_event" at the call.
  std::shared_ptr<common::data::campaign::CampaignRepository> getCampaignRepository() const override;
  std::shared_ptr<common::data::campaign::specialExchange::SpecialExchangeCampaignRepository>
  getSpecialExchangeCampaignRepository() override;
  std::shared_ptr<common::data::collectItem::CollectItemEventRepository> getCollectItemEventRepository() const override;

  // --- Gacha, shop and payment: new repositories over the master data on
  // every call; the store-product catalogue kept until `clearCache`, with
  // the purchase counts of the loaded data it was built over.
  std::shared_ptr<const common::data::gacha::GachaRepositoryPeek> getGachaRepository() const override;
  std::shared_ptr<common::data::gacha::GachaRepository> getGachaRepositoryLogic() const override;
  std::shared_ptr<common::data::boxGacha::BoxGachaRepository> getBoxGachaRepository() const override;
  std::shared_ptr<common::data::shop::ShopProductRepository> getShopProductRepository() const override;
  std::shared_ptr<common::data::shop::CurrencyExchangeProductRepository<common::data::shop::StarCrumbExchangeFamily>>
  getStarCrumbExchangeProductRepository() const;
  std::shared_ptr<common::data::shop::CurrencyExchangeProductRepository<common::data::shop::RecuritMedalExchangeFamily>>
  getRecuritMedalExchangeProductRepository() const;
  std::shared_ptr<common::data::shop::BondTokenExchangeProductRepository> getBondTokenExchangeProductRepository() const;
  std::shared_ptr<common::data::payment::PaymentLogic> get_payment() override;
  // The loaded data's purchase counts; none before anything is loaded.
  lang::Option<std::map<master::generated::StoreProductId, lang::Int>> getPurchasedTimesList() const override;
  // A finished purchase's counts: each given one replaces the held one, in
  // the loaded data (which a catalogue built later copies) and in the
  // catalogue kept now.
  void applyPurchasedTimesList(const lang::Option<std::map<master::generated::StoreProductId, lang::Int>>& list);

  // --- Missions and mail. The mission repository names its missions
  // through the quest repository and the real event repository (2000
  // without a loaded state).
  std::shared_ptr<common::data::mission::repository::MissionRepository> getMissionRepository() override;
  // A mail of the present box, its daily challenge points counted by the
  // facade's models; its record's own failures (2503, 2504, 7100).
  common::data::mail::MailLogic getMail(const ::vavuzav::remote::mail::Mail& record);
  common::data::mail::ReceiveHistoryRecordLogic getReceiveHistoryRecord(
      const ::vavuzav::remote::history::receive::HistoryReceiveRecord& record) const;
  std::shared_ptr<common::data::bonus::LoginBonusRepository> getLoginBonusRepository() const override;
  std::shared_ptr<common::data::bonus::PremiumLoginBonusRepository> getPremiumLoginBonusRepository() const;
  // Over the loaded data's recorded regular stages (none unlocks nothing).
  std::shared_ptr<common::data::achievement::AchievementRepository> getAchievementRepository() const override;
  std::vector<common::data::achievement::AchievementId> getAllAchievementIds() const override;
  std::vector<common::data::achievement::AchievementId> getUnlockedAchievementIds() const override;

  // --- The home screen: new builders on every call. The banners and
  // dialogs see the player, the kept catalogue, the configuration's store
  // items and the real event repository, each made when first asked.
  // The configuration's store items as the store's records.
  std::vector<common::data::payment::PaymentItemResponse> getSimplePaymentItemList() const;
  // The store's answer becomes the configuration's store items, in its
  // order, in place of those before. The periods are kept in whole seconds
  // within the answer's own (start rounded up, end down); a record whose
  // period is not a finite time cannot be on sale and is left out. Gives
  // the number kept.
  std::size_t setSimplePaymentItemList(const std::vector<common::data::payment::PaymentItemResponse>& items);
  // The configuration the facade reads, given by its tree (a facade
  // outside a tree is handed one).
  void setDevConfig(std::shared_ptr<config::core::DevConfig> config) { devConfig.set(std::move(config)); }
  std::shared_ptr<common::data::banner::feature::GlobalLogicForFeatureTransition> getFeatureTransitionView();
  std::shared_ptr<common::data::banner::feature::FeatureBannerRepository> getFeatureBannerRepository();
  std::shared_ptr<common::data::banner::feature::FeatureBannerSecondaryRepository> getFeatureBannerSecondaryRepository();
  std::shared_ptr<common::data::banner::feature::FeatureGuideDialogRepository> getFeatureGuideDialogRepository();
  std::shared_ptr<common::data::banner::feature::FeatureAnnouncementRepository> getFeatureAnnouncementRepository()
      const override;
  std::shared_ptr<common::data::help::HelpRepository> getHelpRepository();
  std::shared_ptr<common::data::notification::NotificationPeek> getNotification(lang::Int id) const override;
  std::shared_ptr<common::data::growthFund::GrowthFundLogic> getGrowthFund() const override;
  bool canShowGrowthFundFeatureBanner();
  bool canShowGrowthFundSecondaryFeatureBanner();

  // --- Screen, over the margins in the status: the whole screen and the
  // part not covered by the device's insets.
  common::geom::Rectangle getMaxRect() const override;
  common::geom::Rectangle getSafeArea() const override;

  // --- The town backdrop's particle override, kept in the status.
  void overwriteTownContent(lang::Int particleEmittionRate, lang::Int particleFrameRateDivision) override;
  void resetTownContent() override;

  // --- The tutorials, the story and the home screen: new repositories on
  // every call. The start tutorial's over the loaded save record
  // (ClientError 2001 "由于未完成加载所以无法获取数据" without one); the
  // triggered tutorials' over the player's save record and the status's
  // progress; the induces' over the stored miscellany (6501 before it
  // loads); the advice texts' drawing from the status's random source.
  std::unique_ptr<common::data::tutorial::StartTutorialRepository> getStartTutorialRepository() override;
  std::unique_ptr<common::data::tutorial::TriggeredTutorialRepository> getTriggeredTutorialRepository() override;
  common::data::tutorial::TriggeredTutorialSpecificConditionRepository getTriggeredTutorialSpecificConditionRepository()
      const;
  std::unique_ptr<common::data::tutorial::InduceRepository> getInduceRepository();
  std::unique_ptr<common::data::tips::AdviceTextRepository> getAdviceTextRepository();
  // Stores the id of the town content for the present time.
  void updateTownContent();
  // The stored content (8250 "logicStatusにタウンコンテンツIDが設定されていません"
  // without one) or the content of an id, with the particle override
  // applied while one is set.
  common::data::town::TownContentLogic getTownContent() const override;
  common::data::town::TownContentLogic getTownContentById(lang::Int id) const override;

  // --- Titles, ability souls, pixel-art pictures, the story's joining
  // characters and the default player names: new on every call. A picture
  // is the view layer's, over the character's sprite sheet and animation
  // (8013 for an id without a character row). The names are drawn from the
  // status's generator, so a replay draws the same ones.
  std::shared_ptr<const common::data::degree::DegreePeek> getDegree(lang::Int id) const override;
  common::data::item::GeneralAbilitySoulLogic getAbilitySoul(lang::Int id) const;
  std::shared_ptr<::vavuzav::view::pixelArt::PixelArtCharacter> getPixelArtCharacter(lang::Int characterId) const;
  std::shared_ptr<common::data::character::repository::StoryJoinCharacterRepository> getStoryJoinCharacterRepository();
  std::shared_ptr<common::data::player::PlayerDefaultNameRepository> getPlayerDefaultNameRepository();


  // --- The player's story progress at the present time (2000 before
  // login, 2025 without a running time): the latest main and extra chapter,
  // the stage node to play next with its first quest still to play, and
  // that node's chapter (-1 when nothing is left to play).
  std::shared_ptr<common::data::quest::normal::single::MainChapterLogic> getLastMainChapter();
  std::shared_ptr<common::data::quest::normal::single::ExChapterLogic> getLastExChapter();
  lang::Option<StageNodeAndQuest> findNextStageNodeAndQuest();
  lang::Option<StageNodeAndQuest> findNextExStageNodeAndQuest();
  lang::Option<std::shared_ptr<common::data::quest::stageNode::StageNodeLogic>> findLatestNotClearedExStageNode();
  lang::Int getNextMainChapter();
  lang::Int getNextExChapter();
  // A battle's autoplay settings: the stored button, skill mode and speed,
  // the speed no higher than the quest allows (X2 only for a single-play
  // quest cleared at its best rank, never for the tutorial, the previews,
  // the ranking and tower events, or co-op).
  common::data::battle::BattleAutoplayData getAutoplayData(const common::data::quest::id::QuestIdGroupKind& quest);

  // --- Toasts.
  void queueToast(const ui::component::toast::ToastKind& toast) override;
  void pauseToast();
  void unpauseToast();
  void clearToast();
  // The toasts of a response's mission rewards, in the order of their sort
  // key (daily, event, regular, collect-item event, title; each by reward
  // id); ten title rewards or more give one gathered toast, queued last.
  void applyMissionToToast(std::vector<common::data::mission::id::MissionRewardIdKind> ids,
                           MissionToastSource& source);
  // The same over a new mission repository, the reward names and the
  // stages' thumbnails, made once for the list.
  void applyMissionToToast(std::vector<common::data::mission::id::MissionRewardIdKind> ids);
  // Records the stage of each regular reward id in the loaded data's
  // cleared regular missions, in the toasts' order (so of one mission the
  // highest stage stays); the other categories are not recorded.
  void applyMissionToAchievement(std::vector<common::data::mission::id::MissionRewardIdKind> ids);
  // A response's mission toasts, its recorded regular stages, then one
  // overflow toast per overflow record that names what overflowed.
  void applyToastFromCommonResponse(const ::vavuzav::remote::common::CommonResponseToastSection& part);
  // The picture a mission toast shows for a stage's first reward.
  ui::component::thumbnail::reward::RewardThumbnailViewSource missionRewardPicture(
      const common::data::mission::common::MissionRewardKind& reward) const;
  void applyToastFromCommonResponse(const ::vavuzav::remote::common::CommonResponse& response);
  // While the global data is loaded: the toast parts held in the status,
  // oldest first, each taken out before it applies (one that fails is not
  // tried again). Nothing while it loads.
  void applyHeldToasts();

  // A UI string of the master UI-string table. While the container holds
  // no such table (before a loading has brought it), the key stands for
  // its text.
  std::string uiString(std::string_view key) const;
  // The server-zone time text: "2021-01-01 05:00:00".
  static std::string serverZoneText(common::time::AppTime t);

  reproduce::LogicStatus& getLogicStatus() override { return *logicStatus_; }
  std::string toString() const override { return "[GlobalLogic]"; }

 private:
  // Bound to the gear in the constructor, so that this header can name the
  // settings by declaration; a file that reads them includes their header.
  jp::tenu::kabo::core::Absorb<config::core::DevConfig> devConfig;
  jp::tenu::kabo::core::Absorb<localStore::LocalStoreForLogic> localStore{gear};
  std::shared_ptr<reproduce::LogicStatus> logicStatus_;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
  std::shared_ptr<const asset::logic::LogicAssetContainer> loadedAssets_;
  std::shared_ptr<remote::DeviceHeaderSource> device_ = std::make_shared<remote::NoDeviceHeaderSource>();
  // Holds the facade in turn: dropped when the facade is disposed.
  std::shared_ptr<common::data::player::PlayerLogic> player_;
  std::shared_ptr<common::data::quest::repository::model::QuestModelRepository> questRepository_;
  std::shared_ptr<common::data::payment::PaymentLogic> payment_;
  // Empty: the unlock rules answer.
  std::function<bool(std::string_view)> unlockRule_;
  mutable std::shared_ptr<common::data::gameSystem::GameSystemUnlockRepository> gameSystemUnlockRepositoryCache_;
  // The kept unlock rules, read in place (valid until the player model or
  // the caches are dropped).
  const common::data::gameSystem::GameSystemUnlockRepository& unlockRepository() const;
  common::data::save::LoadedData& loaded() const;
};

}  // namespace vavuzav::context::global
