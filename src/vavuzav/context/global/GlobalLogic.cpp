/*
 * Gives the rest of the game one entrance to the logic status: login data, stored records, time,
 * screen margins, toasts and the models built over them. Most getters read the status directly and
 * throw a ClientError when the part they need is absent. The player model, the quest repository
 * and the unlock rules are built on first use and kept until clearCache, which also runs on
 * disposal. The player model is checked against the current save record at each request, and
 * building a new one drops the unlock rules.
 */
#include "vavuzav/context/global/GlobalLogic.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/common/data/mission/id/MissionRewardIdKindTools.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/time/JapanStandardTimeString.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/LogicStatusTools.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/common/data/gameSystem/GameSystemUnlockRepository.hpp"
#include "vavuzav/master/generated/ServiceTables.hpp"
#include "vavuzav/ui/component/toast/ToastKind.hpp"

namespace vavuzav::context::global {

namespace {

using common::data::mission::id::MissionRewardIdKind;

}  // namespace

GlobalLogic::GlobalLogic(std::shared_ptr<reproduce::LogicStatus> logicStatus,
                         std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                         std::shared_ptr<const asset::logic::LogicAssetContainer> loadedAssets)
    : devConfig(gear), logicStatus_(std::move(logicStatus)), logicAssets_(std::move(logicAssets)), loadedAssets_(std::move(loadedAssets)) {
  // The cached player model holds the facade: let go of it with the tree.
  gear.disposeTask([this] { clearCache(); });
}

// --- The player model

std::shared_ptr<common::data::player::PlayerLogic> GlobalLogic::get_player() {
  // Two states count as not logged in, both with code 2000: no loaded data at all, which loaded()
  // reports, and loaded data without a player record.
  const auto& record = loaded().player;
  if (!record) throw error::ClientError(2000, "尚未登录");
  // The same record object, not equal contents, keeps the cached model. Changes made inside the
  // record are therefore seen through the old model, while a newly loaded record gets a new one.
  if (player_ && player_->saveData == record) return player_;
  // Unlocks depend on the player.
  gameSystemUnlockRepositoryCache_.reset();
  // Called only for their checks; the results are dropped. They throw 6501 or 6503 before a model
  // is built over a status that lacks these records, and player_ then stays as it was, so the next
  // call tries again.
  getStoredMiscData();
  getStoredApplicationOption();
  const auto self = std::static_pointer_cast<GlobalLogic>(shared_from_this());
  // The model takes this object in four roles and shares its ownership, which forms a ring between
  // the two that clearCache breaks. The facade must itself be held by a shared_ptr for
  // shared_from_this to work.
  player_ = std::make_shared<common::data::player::PlayerLogic>(record, logicAssets_, self, self, self, self);
  return player_;
}

std::shared_ptr<const common::data::player::PlayerPeek> GlobalLogic::getPlayer() { return get_player(); }

// Drops what was derived from the loaded data. Each model is built again at its next request, from
// the data present then; holders of an earlier shared pointer keep the old one.
void GlobalLogic::clearCache() {
  player_.reset();
  gameSystemUnlockRepositoryCache_.reset();
  // Its kept chapters hold it back: let them go so that it ends here.
  if (questRepository_) questRepository_->clearChapterCaches();
  questRepository_.reset();
  // A new catalogue copies the purchase counts of the data loaded next.
  payment_.reset();
}

std::shared_ptr<common::data::quest::repository::model::QuestModelRepository> GlobalLogic::getQuestRepository() {
  // Built from the loaded data at the first request, so that request throws 2000 before login.
  // Later requests return the kept repository without comparing it to the current data, so only
  // clearCache makes it follow a new login.
  if (!questRepository_) {
    questRepository_ = common::data::quest::repository::model::QuestModelRepository::create(loaded(), logicAssets_);
  }
  return questRepository_;
}

// The result is a changeable reference even though the method is const, because the status is held
// through a pointer. The apply methods write through it. It points into the status and must not be
// kept beyond the loaded data.
common::data::save::LoadedData& GlobalLogic::loaded() const {
  if (logicStatus_->loadedData.isNone()) throw error::ClientError(2000, "尚未登录");
  return logicStatus_->loadedData.get();
}

const config::core::DevConfig& GlobalLogic::getDevConfig() const { return *devConfig; }

const common::data::option::UserOption& GlobalLogic::getUserOption() const { return loaded().userOption; }

const std::vector<common::data::campaign::specialExchange::SpecialExchangeCampaignData>&
GlobalLogic::getSpecialExchangeCampaignList() const {
  return loaded().specialExchangeCampaignList;
}

const std::vector<common::data::gacha::GachaCampaignData>& GlobalLogic::getGachaCampaignList() const {
  return loaded().gachaCampaignList;
}

const std::vector<common::data::challengePoint::DailyChallengePointData>& GlobalLogic::getDailyChallengePointList()
    const {
  return loaded().dailyChallengePointList;
}

// Replaces the whole list rather than merging. A reference from the getter then shows the new
// entries, but iterators and element references taken earlier are no longer valid. Like the other
// apply methods it throws 2000 before login.
void GlobalLogic::applySpecialExchangeCampaignList(
    std::vector<common::data::campaign::specialExchange::SpecialExchangeCampaignData> list) {
  loaded().specialExchangeCampaignList = std::move(list);
}

void GlobalLogic::applyMailArrived(bool arrived) { loaded().mailArrived = arrived; }

void GlobalLogic::applyGachaCampaignList(std::vector<common::data::gacha::GachaCampaignData> list) {
  loaded().gachaCampaignList = std::move(list);
}

void GlobalLogic::applyDailyChallengePointList(std::vector<common::data::challengePoint::DailyChallengePointData> list) {
  loaded().dailyChallengePointList = std::move(list);
}

const common::data::localStore::StoredMiscData& GlobalLogic::getStoredMiscData() const {
  if (logicStatus_->miscData.isNone()) throw error::ClientError(6501, "非重要繁杂信息尚未加载。");
  return logicStatus_->miscData.get();
}

const common::data::localStore::StoredApplicationOptionData& GlobalLogic::getStoredApplicationOption() const {
  if (logicStatus_->applicationOption.isNone()) throw error::ClientError(6503, "应用设定尚未加载。");
  return logicStatus_->applicationOption.get();
}

// --- Time

common::time::AppTime GlobalLogic::getTime() {
  // The three time getters answer a missing clock differently: this one throws 2025, getOptionTime
  // gives None and getElapsedTime gives NaN.
  if (logicStatus_->currentTime.isNone()) throw error::ClientError(2025, "无法获取应用内时刻表");
  return logicStatus_->currentTime.get().getAppTime();
}

lang::Option<common::time::AppTime> GlobalLogic::getOptionTime() {
  if (logicStatus_->currentTime.isNone()) return lang::None;
  return lang::Some(logicStatus_->currentTime.get().getAppTime());
}

double GlobalLogic::getElapsedTime() {
  // Ordered comparisons with NaN are false, so a caller testing whether enough time has passed
  // gets no as its answer until the clock exists.
  if (logicStatus_->currentTime.isNone()) return std::numeric_limits<double>::quiet_NaN();
  return logicStatus_->currentTime.get().elapsedTime;
}

// --- Status tests

bool GlobalLogic::isApplicationActive() const { return logicStatus_->isApplicationActive; }

bool GlobalLogic::hasLoaded() const { return logicStatus_->loadedData.isSome(); }

bool GlobalLogic::isDuringTutorial() const { return reproduce::LogicStatusTools::isDuringTutorial(*logicStatus_); }

bool GlobalLogic::isBeforeTutorialDownload() const {
  return reproduce::LogicStatusTools::isBeforeTutorialDownload(*logicStatus_);
}

// A Global group counts here whatever its flag; isAfterTutorialGlobalLoaded accepts only one whose
// flag is false. With just a flagged group loaded, this is true and the other false.
bool GlobalLogic::isGlobalLoaded() const {
  const auto& groups = logicStatus_->loadedAssetGroups;
  return std::any_of(groups.begin(), groups.end(), [](const auto& g) { return g.template is<asset::AssetGroupKind::Global>(); });
}

bool GlobalLogic::isAfterTutorialGlobalLoaded() const {
  const auto& groups = logicStatus_->loadedAssetGroups;
  return std::any_of(groups.begin(), groups.end(), [](const auto& g) {
    const auto* global = g.template getIf<asset::AssetGroupKind::Global>();
    return global && !global->value;
  });
}

bool GlobalLogic::isGameSystemUnlocked(std::string_view name) const {
  // The order decides: the tutorial locks everything, even against unlockRule_. A rule that is set
  // then answers alone, without needing a player or a login.
  if (isDuringTutorial()) return false;
  if (unlockRule_) return unlockRule_(name);
  // Asking is const for the caller, but get_player may have to build the model and reset the kept
  // rules.
  auto* self = const_cast<GlobalLogic*>(this);
  // The player's model first (2000 before any login): a new one drops the
  // kept rules.
  const auto player = self->get_player();
  // The rules read no time yet: one is handed when the logic has it.
  const auto now = self->getOptionTime();
  return unlockRepository().isGameSystemUnlocked(*player, name,
                                                 now.isSome() ? now.get() : common::time::AppTime::make(0));
}

// Fills the cache on demand. The reference lasts only until the cache is reset, which get_player
// does when it builds a new model, so fetch the player before calling this.
const common::data::gameSystem::GameSystemUnlockRepository& GlobalLogic::unlockRepository() const {
  if (!gameSystemUnlockRepositoryCache_) {
    gameSystemUnlockRepositoryCache_ = std::make_shared<common::data::gameSystem::GameSystemUnlockRepository>(logicAssets_);
  }
  return *gameSystemUnlockRepositoryCache_;
}

std::shared_ptr<common::data::gameSystem::GameSystemUnlockRepository> GlobalLogic::getGameSystemUnlockRepository() const {
  // Called for its effect of filling the cache; the shared pointer returned next lets the caller
  // hold the rules past a reset.
  unlockRepository();
  return gameSystemUnlockRepositoryCache_;
}

std::string GlobalLogic::getGameSystemStillLockedMessage(std::string_view name) const {
  return getGameSystemUnlockRepository()->getStillLockedMessage(name);
}

std::string GlobalLogic::getAdjustEventToken(std::string_view key) const {
  return logicAssets_->getMasterTable<master::generated::AdjustEventTable>()->get_data().get(std::string(key))->token;
}

// A full package never needs a download. With the Android tutorial bundle the need begins once
// login data is loaded; with any other bundle kind it begins when the tutorial has passed the
// stage before its download.
bool GlobalLogic::needsDownloadAsset() const {
  if (config::core::DevConfig::isFullPackage) return false;
  // The preloader's thread-load mode is off in this build.
  if (devConfig->tutorialBundleKind.is<config::kind::TutorialBundleKind::Android>()) return hasLoaded();
  return !isBeforeTutorialDownload();
}

// --- Stored records

MiscDataLogic GlobalLogic::getMiscData() {
  if (logicStatus_->miscData.isNone()) throw error::ClientError(6501, "非重要繁杂信息尚未加载。");
  // The view gets the status's own record and the local store's plain pointer, so it is meant for
  // use on the spot and not for keeping.
  return MiscDataLogic(logicStatus_->miscData.get(), localStore.get().get());
}

std::unique_ptr<ApplicationOptionPeek> GlobalLogic::getApplicationOption() {
  // The caller owns this copy of the view, but the copy still refers to the record in the status
  // and is bound to its lifetime.
  return std::make_unique<ApplicationOptionLogic>(getApplicationOptionLogic());
}

ApplicationOptionLogic GlobalLogic::getApplicationOptionLogic() {
  if (logicStatus_->applicationOption.isNone()) throw error::ClientError(6503, "应用设定尚未加载。");
  // The view holds plain references to the options record and to the device source. It must not be
  // used after the record is unloaded or the source is replaced by setDeviceHeaderSource.
  return ApplicationOptionLogic(logicStatus_->applicationOption.get(), localStore.get().get(), logicAssets_, *device_);
}

void GlobalLogic::setDeviceHeaderSource(std::shared_ptr<remote::DeviceHeaderSource> device) {
  // Null becomes a source object without a device, so device_ can be dereferenced when an options
  // view is made.
  device_ = device ? std::move(device) : std::make_shared<remote::NoDeviceHeaderSource>();
}

// --- Status fields

const lang::Option<common::data::save::LoadedData>& GlobalLogic::getLoadedData() const { return logicStatus_->loadedData; }

debug::fpsCounter::FpsMeasuringState GlobalLogic::getFpsMeasuringState() const { return logicStatus_->fpsMeasuringState; }

const scene::battle::battle::debug::BattleDebugSettings& GlobalLogic::getBattleDebugSettings() const {
  return logicStatus_->battleDebugSettings;
}

lang::Int GlobalLogic::getBatteryState() const { return logicStatus_->batteryState.value; }

double GlobalLogic::getBatteryLevel() const { return logicStatus_->batteryLevel; }

// --- Screen

common::geom::Rectangle GlobalLogic::getMaxRect() const {
  const double h = logicStatus_->screenHorizontalMargin;
  const double v = logicStatus_->screenVerticalMargin;
  // The design area grown by the margin on both sides, with the origin staying at the design's
  // corner. Margins of 20 and 10 give x -20, y -10, width + 40 and height + 20.
  return {-h, -v, kDesignWidth + 2 * h, kDesignHeight + 2 * v};
}

common::geom::Rectangle GlobalLogic::getSafeArea() const {
  const double h = logicStatus_->screenHorizontalMargin;
  const double v = logicStatus_->screenVerticalMargin;
  const double t = logicStatus_->safeAreaTopMargin;
  const double b = logicStatus_->safeAreaBottomMargin;
  // Only the vertical extent shrinks. With a vertical margin of 10, a top inset of 44 and a bottom
  // inset of 34, y is 34 and the height is the design's plus 20 minus 78, so the lower edge ends
  // 34 above that of getMaxRect.
  return {-h, -v + t, kDesignWidth + 2 * h, kDesignHeight + 2 * v - (t + b)};
}

// --- Town backdrop

void GlobalLogic::overwriteTownContent(lang::Int particleEmittionRate, lang::Int particleFrameRateDivision) {
  // Both values are replaced together; there is no overriding one alone. They hold until
  // resetTownContent empties the field.
  logicStatus_->townContentValuesToOverwrite.value =
      registry::generated::RecParticleEmittionRateParticleFrameRateDivision{particleEmittionRate, particleFrameRateDivision};
}

void GlobalLogic::resetTownContent() { logicStatus_->townContentValuesToOverwrite.value.reset(); }

// --- Toasts

void GlobalLogic::queueToast(const ui::component::toast::ToastKind& toast) {
  logicStatus_->toastLogic.queue.push_back(toast);
}
// Pausing only sets a flag: toasts can still be queued meanwhile, and clearToast empties the queue
// without lifting the pause.
void GlobalLogic::pauseToast() { logicStatus_->toastLogic.isPause = true; }
void GlobalLogic::unpauseToast() { logicStatus_->toastLogic.isPause = false; }
void GlobalLogic::clearToast() { logicStatus_->toastLogic.queue.clear(); }

void GlobalLogic::applyMissionToToast(std::vector<MissionRewardIdKind> ids, MissionToastSource& source) {
  // Sorted before anything is picked, so the toast order does not depend on the order of arrival,
  // and the first Degree found below is the lowest in that order. Ids that compare equal keep
  // their order.
  std::stable_sort(ids.begin(), ids.end(), common::data::mission::id::MissionRewardIdKindTools::less);
  const auto titles = std::count_if(ids.begin(), ids.end(), [](const auto& id) { return id.template is<MissionRewardIdKind::Degree>(); });
  lang::Option<MissionRewardIdKind> gathered;
  // From ten Degree ids on, they share one toast. Twelve of them with three other ids make four
  // toasts, the gathered one last; nine of them make nine separate ones.
  if (titles >= 10) {
    // Copied out before the erase, which removes every Degree id from the list, this one included.
    gathered = lang::Some(*std::find_if(ids.begin(), ids.end(), [](const auto& id) { return id.template is<MissionRewardIdKind::Degree>(); }));
    std::erase_if(ids, [](const auto& id) { return id.template is<MissionRewardIdKind::Degree>(); });
  }
  using Toast = ui::component::toast::ToastKind;
  for (const auto& id : ids) {
    using Tools = common::data::mission::id::MissionRewardIdKindTools;
    // The source is asked by mission and stage, both derived from the reward id, and its texts are
    // moved into the toast as they are not used again.
    auto t = source.stageToast(id, Tools::missionPart(Tools::rewardId(id)), Tools::getStage(id));
    queueToast(Toast::Mission{std::move(t.thumbnail), std::move(t.title), std::move(t.message), t.holdsCharacter});
  }
  if (gathered.isSome()) {
    using Tools = common::data::mission::id::MissionRewardIdKindTools;
    auto t = source.stageToast(gathered.get(), Tools::missionPart(Tools::rewardId(gathered.get())),
                               Tools::getStage(gathered.get()));
    // The gathered toast borrows only the thumbnail of its first Degree. Its title is empty, its
    // message is made from the count taken before the erase, and its character flag is false
    // whatever the source said.
    queueToast(Toast::Mission{std::move(t.thumbnail), std::string(),
                              source.gatheredTitleMessage(static_cast<lang::Int>(titles)), false});
  }
}

std::string GlobalLogic::serverZoneText(common::time::AppTime t) {
  return common::time::AppTime::toJapanStandardTimeString(t).value;
}

}  // namespace vavuzav::context::global
