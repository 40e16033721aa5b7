// The top object's hand-overs: each section is given the collaborators it
// may use, in the order of the wiring's tables.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/Gear.hpp"
#include "jp/tenu/kabo/reproduce/HookForReproduce.hpp"
#include "jp/tenu/kabo/reproduce/OperationHookForReproduce.hpp"
#include "lang/Bytes.hpp"
#include "lang/TypeName.hpp"
#include "vavuzav/TopDiffuseKey.hpp"
#include "vavuzav/authentication/signatureGenerator/SignatureGenerator.hpp"
#include "vavuzav/authentication/signatureGenerator/SignatureGeneratorForLogic.hpp"
#include "vavuzav/channels/ChannelSDKMain.hpp"
#include "vavuzav/context/Hook.hpp"
#include "vavuzav/context/HookForDispatcher.hpp"
#include "vavuzav/context/HookForLogic.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/LogicForRestore.hpp"
#include "vavuzav/context/SoundSectionForLogic.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/UpdateTransmission.hpp"
#include "vavuzav/context/achievement/Achievement.hpp"
#include "vavuzav/context/achievement/AchievementRecordsForAchievement.hpp"
#include "vavuzav/context/activity/Activity.hpp"
#include "vavuzav/context/adjust/AdjustSection.hpp"
#include "vavuzav/context/adjust/AdjustSectionForLogic.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloader.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderForLoading.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderForLogic.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderForSection.hpp"
#include "vavuzav/context/backButton/BackButtonEventProcessor.hpp"
#include "vavuzav/context/battery/BatterySection.hpp"
#include "vavuzav/context/battery/BatterySectionForLogic.hpp"
#include "vavuzav/context/clock/ClockForActivity.hpp"
#include "vavuzav/context/clock/ClockForLogic.hpp"
#include "vavuzav/context/clock/ClockForRemote.hpp"
#include "vavuzav/context/clock/ClockSection.hpp"
#include "vavuzav/context/clock/LogicForClock.hpp"
#include "vavuzav/context/debug/batteryCounter/BatteryCounter.hpp"
#include "vavuzav/context/downloadedCache/DownloadedCache.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForPayment.hpp"
#include "vavuzav/context/global/GlobalLogicForRemote.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/context/loading/LoadingSectionForLogic.hpp"
#include "vavuzav/context/localStore/LocalStore.hpp"
#include "vavuzav/context/localStore/LocalStoreForLogic.hpp"
#include "vavuzav/context/lumora/LumoraSection.hpp"
#include "vavuzav/context/lumora/LumoraSectionForLogic.hpp"
#include "vavuzav/context/preference/DummySettingsAndPreferences.hpp"
#include "vavuzav/context/preference/SettingsAndPreferencesForLogic.hpp"
#include "vavuzav/context/remote/Remote.hpp"
#include "vavuzav/context/remote/RemoteForAssetDownloader.hpp"
#include "vavuzav/context/remote/RemoteForDebugLogic.hpp"
#include "vavuzav/context/remote/RemoteForLoading.hpp"
#include "vavuzav/context/remote/RemoteForLogic.hpp"
#include "vavuzav/context/remote/RemoteForPayment.hpp"
#include "vavuzav/context/remote/RemoteForRecovery.hpp"
#include "vavuzav/context/remote/RemoteForSection.hpp"
#include "vavuzav/context/reproduce/AdvancedReproduce.hpp"
#include "vavuzav/context/screen/ScreenSizeForSection.hpp"
#include "vavuzav/context/standin/ProductionSoundSection.hpp"
#include "vavuzav/context/standin/ScreenSizeSection.hpp"
#include "vavuzav/context/standin/StandInCrashUtil.hpp"
#include "vavuzav/context/standin/StandInFaces.hpp"
#include "vavuzav/loading/ProductionLoading.hpp"
#include "vavuzav/context/standin/StandInSections.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/view/View.hpp"
#include "vavuzav/view/ViewForLoading.hpp"
#include "vavuzav/view/ViewForLogic.hpp"

namespace vavuzav::context {

namespace {

namespace face = standin::face;

}  // namespace

// Every hand-over, in the order of the wiring's tables. The faces
// (standin::face) stand for interfaces whose operations are not built yet.
void Top::prepareRelation() {
  // The cast down to Top works because shared_from_this returns a pointer to a base type. A
  // standard shared_from_this needs a shared_ptr that already owns the object, so this method
  // cannot run from the constructor; it has to follow the making of the top object and of its
  // sections.
  auto top = std::static_pointer_cast<Top>(shared_from_this());
  // The references hook and logic are the receivers, while the shared pointers hook_ and logic_
  // are what gets handed out. Both are dereferenced unchecked, so the gateway and the root logic
  // must have been made before this point.
  auto& hook = *hook_;
  auto& logic = *logic_;
  // The gateway and the root logic need each other: the gateway gets LogicForHook here and the
  // root logic gets the gateway back a few lines below. Neither could take the other in its
  // constructor, which is why the wiring is a separate pass over finished objects.
  give<LogicForHook>("hook", hook, "logic", logic_);
  // The root logic sees the top object as TopForLogic, so measuring, statistics, the GM button,
  // the rest frame and the restart are within its reach, but not the sections' pointers.
  give<TopForLogic>("logic", logic, "top", top);
  give<view::ViewForLogic>("logic", logic, "view", view_);
  give<HookForLogic>("logic", logic, "hook", hook_);
  // The same gateway pointer as in the line above, under a second type. The template argument is
  // the type a receiver is given the object under, so one object with two roles takes two calls,
  // and dropping one leaves that role unfilled.
  give<HookForDispatcher>("logic", logic, "hook", hook_);
  give<remote::RemoteForLogic>("logic", logic, "remote", remote_);
  give<remote::RemoteForDebugLogic>("logic", logic, "remote", remote_);
  // The payment section goes out under a different face for each receiver: PaymentForLogic here,
  // PaymentForLoading for the loading section and PaymentForOperationLogic for the overlay's
  // logic.
  give<face::PaymentForLogic>("logic", logic, "payment", payment_);
  give<channels::ChannelSDKMain>("logic", logic, "channelSDK", channelSDK_);
  give<standin::TovixVersionLogic>("logic", logic, "versionLogic", versionLogic_);
  give<SoundSectionForLogic>("logic", logic, "sound", sound_);
  give<loading::LoadingSectionForLogic>("logic", logic, "loading", loading_);
  // The socket may be null. It is then not handed over at all, so the root logic has to cope with
  // having no SocketDriverForContact. The other hand-overs that involve the socket test for it in
  // the same way.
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
  // This is how the root logic comes to hold the asset downloader. logicApplicationActive captures
  // the root logic weakly for that reason: a strong capture kept by the downloader would close a
  // ring of owners, and neither would be freed.
  give<assetDownloader::AssetDownloaderForLogic>("logic", logic, "assetDownloader", assetDownloader_);
  give<adjust::AdjustSectionForLogic>("logic", logic, "adjustSection", adjustSection_);
  give<face::ShareSectionForLogic>("logic", logic, "shareSection", shareSection_);
  // The clock and the root logic are also a mutual pair: the clock is handed LogicForClock in
  // prepareSectionRelation.
  give<clock::ClockForLogic>("logic", logic, "clock", clock_);
  give<authentication::signatureGenerator::SignatureGeneratorForLogic>("logic", logic, "signatureGenerator",
                                                                  signatureGenerator_);
  // The root logic gets the face UpdateTransmissionForLogic, while the overlay's logic is handed
  // the same object as UpdateTransmission itself.
  give<face::UpdateTransmissionForLogic>("logic", logic, "updateTransmission", updateTransmission_);
  give<face::VibrationSectionForLogic>("logic", logic, "vibrationSection", vibrationSection_);
  // The chain goes on from here: the other sections come next, and that method ends by wiring the
  // developer overlay. A new hand-over to the root logic belongs above this call, to keep the
  // order of the tables.
  prepareSectionRelation();
}

}  // namespace vavuzav::context
