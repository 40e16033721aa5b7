// The top object's hand-overs: each section is given the collaborators it
// may use, in the order of the wiring's tables.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/reproduce/HookForReproduce.hpp"
#include "jp/tenu/kabo/reproduce/OperationHookForReproduce.hpp"
#include "lang/Bytes.hpp"
#include "lang/TypeName.hpp"
#include "vavuzav/TopDiffuseKey.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/asset/logic/LogicAssetContainer.hpp"
#include "vavuzav/authentication/signatureGenerator/SignatureGeneratorForLogic.hpp"
#include "vavuzav/channels/ChannelSDKMain.hpp"
#include "vavuzav/context/HookForDispatcher.hpp"
#include "vavuzav/context/HookForLogic.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/LogicForRestore.hpp"
#include "vavuzav/context/SoundSectionForLogic.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/adjust/AdjustSectionForLogic.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderForLoading.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderForLogic.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderForSection.hpp"
#include "vavuzav/context/battery/BatterySectionForLogic.hpp"
#include "vavuzav/context/debug/batteryCounter/BatteryCounter.hpp"
#include "vavuzav/context/clock/ClockForActivity.hpp"
#include "vavuzav/context/clock/ClockForLogic.hpp"
#include "vavuzav/context/clock/ClockForRemote.hpp"
#include "vavuzav/context/clock/LogicForClock.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForPayment.hpp"
#include "vavuzav/context/global/GlobalLogicForRemote.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/context/loading/LoadingSectionForLogic.hpp"
#include "vavuzav/context/localStore/LocalStoreForLogic.hpp"
#include "vavuzav/context/lumora/LumoraSection.hpp"
#include "vavuzav/context/lumora/LumoraSectionForLogic.hpp"
#include "vavuzav/context/preference/SettingsAndPreferencesForLogic.hpp"
#include "vavuzav/context/remote/RemoteForAssetDownloader.hpp"
#include "vavuzav/context/remote/RemoteForDebugLogic.hpp"
#include "vavuzav/context/remote/RemoteForLoading.hpp"
#include "vavuzav/context/remote/RemoteForLogic.hpp"
#include "vavuzav/context/remote/RemoteForPayment.hpp"
#include "vavuzav/context/remote/RemoteForRecovery.hpp"
#include "vavuzav/context/remote/RemoteForSection.hpp"
#include "vavuzav/context/screen/ScreenSizeForSection.hpp"
#include "vavuzav/context/standin/StandInFaces.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/view/ViewForLoading.hpp"
#include "vavuzav/view/ViewForLogic.hpp"

namespace vavuzav::context {

namespace {

namespace face = standin::face;

}  // namespace

template <class I, class P>
void Top::give(std::string_view receiverField, jp::tenu::kabo::core::GearHolder& receiver,
               std::string_view providerField, const std::shared_ptr<P>& provider) {
  receiver.gearOutside().otherDiffuse<I>(provider);
  handOvers_.push_back({std::string(receiverField), std::string(lang::typeNameOf<I>), std::string(providerField)});
}

// Every hand-over, in the order of the wiring's tables (the overlay
// disabled). The faces (standin::face) stand for interfaces whose
// operations are not built yet.
void Top::prepareRelation() {
  auto top = std::static_pointer_cast<Top>(shared_from_this());
  auto globalLogic = logic_->globalLogicPtr();
  auto asset = logic_->assetContainer();
  auto& hook = *hook_;
  auto& logic = *logic_;
  give<LogicForHook>("hook", hook, "logic", logic_);
  give<TopForLogic>("logic", logic, "top", top);
  give<view::ViewForLogic>("logic", logic, "view", view_);
  give<HookForLogic>("logic", logic, "hook", hook_);
  give<HookForDispatcher>("logic", logic, "hook", hook_);
  give<remote::RemoteForLogic>("logic", logic, "remote", remote_);
  give<remote::RemoteForDebugLogic>("logic", logic, "remote", remote_);
  give<face::PaymentForLogic>("logic", logic, "payment", payment_);
  give<channels::ChannelSDKMain>("logic", logic, "channelSDK", channelSDK_);
  give<standin::TovixVersionLogic>("logic", logic, "versionLogic", versionLogic_);
  give<SoundSectionForLogic>("logic", logic, "sound", sound_);
  give<loading::LoadingSectionForLogic>("logic", logic, "loading", loading_);
  if (socket_) give<face::SocketDriverForContact>("logic", logic, "socket", socket_);
  give<localStore::LocalStoreForLogic>("logic", logic, "localStore", localStore_);
  give<preference::SettingsAndPreferencesForLogic>("logic", logic, "settingsAndPreferences", settingsAndPreferences_);
  give<face::StatusBarSectionForLogic>("logic", logic, "statusBarSection", statusBarSection_);
  give<face::StoreReviewSectionForLogic>("logic", logic, "storeReviewSection", storeReviewSection_);
  give<face::SystemIdleSectionForLogic>("logic", logic, "systemIdleSection", systemIdleSection_);
  give<face::RestoreForLogic>("logic", logic, "restore", restore_);
  give<achievement::AchievementForLogic>("logic", logic, "achievement", achievement_);
  give<achievement::AchievementForDebugLogic>("logic", logic, "achievement", achievement_);
  give<battery::BatterySectionForLogic>("logic", logic, "battery", battery_);
  give<lumora::LumoraSectionForLogic>("logic", logic, "lumora", lumora_);
  give<assetDownloader::AssetDownloaderForLogic>("logic", logic, "assetDownloader", assetDownloader_);
  give<adjust::AdjustSectionForLogic>("logic", logic, "adjustSection", adjustSection_);
  give<face::ShareSectionForLogic>("logic", logic, "shareSection", shareSection_);
  give<clock::ClockForLogic>("logic", logic, "clock", clock_);
  give<authentication::signatureGenerator::SignatureGeneratorForLogic>("logic", logic, "signatureGenerator",
                                                                  signatureGenerator_);
  give<face::UpdateTransmissionForLogic>("logic", logic, "updateTransmission", updateTransmission_);
  give<face::VibrationSectionForLogic>("logic", logic, "vibrationSection", vibrationSection_);

  give<HookForSection>("payment", *payment_, "hook", hook_);
  give<remote::RemoteForPayment>("payment", *payment_, "remote", remote_);
  give<global::GlobalLogicForPayment>("payment", *payment_, "globalLogic", globalLogic);
  give<Logic>("payment", *payment_, "logic", logic_);
  give<HookForSection>("sound", *sound_, "hook", hook_);
  give<global::GlobalLogicForSection>("sound", *sound_, "globalLogic", globalLogic);
  if (socket_) {
    give<HookForSection>("socket", *socket_, "hook", hook_);
    give<face::LocalStoreForSection>("socket", *socket_, "localStore", localStore_);
  }
  auto& remote = *remoteSection_;
  give<HookForSection>("remote", remote, "hook", hook_);
  give<global::GlobalLogicForRemote>("remote", remote, "globalLogic", globalLogic);
  give<face::LocalStoreForSection>("remote", remote, "localStore", localStore_);
  give<clock::ClockForRemote>("remote", remote, "clock", clock_);
  give<screen::ScreenSizeForSection>("remote", remote, "screenSize", screenSize_);
  give<adjust::AdjustSection>("remote", remote, "adjustSection", adjustSection_);
  give<face::RestoreForRemote>("remote", remote, "restore", restore_);
  give<assetDownloader::AssetDownloaderForSection>("remote", remote, "assetDownloader", assetDownloader_);
  give<downloadedCache::DownloadedCacheForSection>("remote", remote, "downloadedCache", downloadedCache_);
  // Downloaded textures come through the single-file download.
  fileReader_->setFileDownloader([cache = std::weak_ptr<downloadedCache::DownloadedCache>(downloadedCache_)](
                                     const std::string& url, std::function<void(lang::Bytes)> callback) {
    if (auto c = cache.lock()) c->downloadFile(url, std::move(callback));
  });
  auto& view = *view_;
  give<face::SoundSectionForView>("view", view, "sound", sound_);
  give<HookForSection>("view", view, "hook", hook_);
  give<global::GlobalLogicForSection>("view", view, "globalLogic", globalLogic);
  give<face::LocalStoreForSection>("view", view, "localStore", localStore_);
  give<screen::ScreenSizeForSection>("view", view, "screenSize", screenSize_);
  give<face::StatusBarSection>("view", view, "statusBarSection", statusBarSection_);
  give<HookForSection>("clock", *clock_, "hook", hook_);
  give<clock::LogicForClock>("clock", *clock_, "logic", logic_);
  give<global::GlobalLogicForSection>("clock", *clock_, "globalLogic", globalLogic);
  give<HookForSection>("activity", *activity_, "hook", hook_);
  give<HookForSection>("screenSize", *screenSize_, "hook", hook_);
  give<screen::ScreenSizeForSection>("statusBarSection", *statusBarSection_, "screenSize", screenSize_);
  give<HookForSection>("localStore", *localStore_, "hook", hook_);
  give<remote::RemoteForSection>("localStore", *localStore_, "remote", remote_);
  give<remote::RemoteForSection>("restore", *restore_, "remote", remote_);
  give<HookForSection>("restore", *restore_, "hook", hook_);
  give<face::LocalStoreForSection>("restore", *restore_, "localStore", localStore_);
  give<LogicForRestore>("restore", *restore_, "logic", logic_);
  give<HookForSection>("achievement", *achievement_, "hook", hook_);
  give<global::GlobalLogicForSection>("achievement", *achievement_, "globalLogic", globalLogic);
  give<achievement::AchievementRecordsForAchievement>("achievement", *achievement_, "achievementRecords",
                                                      achievementRecords_);
  give<HookForSection>("battery", *battery_, "hook", hook_);
  if (batteryCounter_) {
    give<HookForSection>("batteryCounter", *batteryCounter_, "hook", hook_);
    give<battery::BatterySection>("batteryCounter", *batteryCounter_, "battery", battery_);
  }
  give<HookForSection>("assetDownloader", *assetDownloader_, "hook", hook_);
  give<remote::RemoteForAssetDownloader>("assetDownloader", *assetDownloader_, "remote", remote_);
  give<face::LocalStoreForSection>("assetDownloader", *assetDownloader_, "localStore", localStore_);
  give<global::GlobalLogicForSection>("assetDownloader", *assetDownloader_, "globalLogic", globalLogic);
  give<master::runtime::ILogicAssetContainer>("assetDownloader", *assetDownloader_, "asset", asset);
  give<clock::ClockForActivity>("activity", *activity_, "clock", clock_);
  give<face::LocalStoreForSection>("lumora", *lumora_, "localStore", localStore_);
  give<global::GlobalLogicForSection>("lumora", *lumora_, "globalLogic", globalLogic);
  give<HookForSection>("lumora", *lumora_, "hook", hook_);
  give<remote::RemoteForLogic>("lumora", *lumora_, "remote", remote_);
  give<HookForSection>("downloadedCache", *downloadedCache_, "hook", hook_);
  give<global::GlobalLogicForSection>("adjustSection", *adjustSection_, "globalLogic", globalLogic);
  give<global::GlobalLogicForSection>("shareSection", *shareSection_, "globalLogic", globalLogic);
  auto& loading = *loading_;
  give<HookForSection>("loading", loading, "hook", hook_);
  give<view::ViewForLoading>("loading", loading, "view", view_);
  give<face::SoundSectionForLoading>("loading", loading, "sound", sound_);
  give<face::LocalStoreForSection>("loading", loading, "localStore", localStore_);
  give<remote::RemoteForLoading>("loading", loading, "remote", remote_);
  give<face::PaymentForLoading>("loading", loading, "payment", payment_);
  give<asset::logic::LogicAssetContainerForLoading>("loading", loading, "asset", asset);
  give<assetDownloader::AssetDownloaderForLoading>("loading", loading, "assetDownloader", assetDownloader_);
  give<remote::RemoteForRecovery>("loading", loading, "remote", remote_);
  give<global::GlobalLogicForSection>("loading", loading, "globalLogic", globalLogic);
  hook.gearOutside().otherDiffuseWithKey<reproduce::AdvancedReproduce>(reproduce_, TopDiffuseKey::ReproduceKey);
  handOvers_.push_back({"hook", "ReproduceKey", "reproduce"});
  give<jp::tenu::kabo::reproduce::HookForReproduce>("reproduce", *reproduce_, "hook", hook_);
  give<remote::RemoteForDebugLogic>("reproduce", *reproduce_, "remote", remote_);
  // The overlay disabled (the only kind built): the dummy operation hook.
  give<jp::tenu::kabo::reproduce::OperationHookForReproduce>("reproduce", *reproduce_, "operation", operation_);

  // Beside the tables: the crash-report facility the root logic and the
  // gateway use, and the gateway the back key's processor sends to.
  logic.gearOutside().otherDiffuse<crash::CrashUtil>(crashUtil_);
  hook.gearOutside().otherDiffuse<crash::CrashUtil>(crashUtil_);
  backButton_->gearOutside().otherDiffuse<HookForSection>(hook_);
}

}  // namespace vavuzav::context
