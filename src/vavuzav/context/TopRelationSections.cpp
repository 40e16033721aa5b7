// The top object's hand-overs to the sections other than the root logic,
// in the order of the wiring's tables (after the root logic's).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/Gear.hpp"
#include "jp/tenu/kabo/reproduce/HookForReproduce.hpp"
#include "jp/tenu/kabo/reproduce/OperationHookForReproduce.hpp"
#include "lang/TypeName.hpp"
#include "vavuzav/TopDiffuseKey.hpp"
#include "vavuzav/asset/logic/LogicAssetContainerFaces.hpp"
#include "vavuzav/asset/logic/LogicAssetContainerForLoading.hpp"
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
#include "vavuzav/context/localStore/LocalStoreForSection.hpp"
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
#include "vavuzav/context/SoundSectionForLoading.hpp"
#include "vavuzav/context/standin/ProductionSoundSection.hpp"
#include "vavuzav/context/standin/ScreenSizeSection.hpp"
#include "vavuzav/context/standin/StandInCrashUtil.hpp"
#include "vavuzav/context/standin/StandInFaces.hpp"
#include "vavuzav/loading/ProductionLoading.hpp"
#include "vavuzav/context/standin/StandInSections.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/context/LogicForOperationLogic.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderForOperationLogic.hpp"
#include "vavuzav/context/clock/ClockForOperationLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForOperationLogic.hpp"
#include "vavuzav/context/lumora/LumoraSectionForOperationLogic.hpp"
#include "vavuzav/operation/Operation.hpp"
#include "vavuzav/operation/OperationHook.hpp"
#include "vavuzav/operation/OperationHookForView.hpp"
#include "vavuzav/operation/OperationLogic.hpp"
#include "vavuzav/operation/OperationView.hpp"
#include "vavuzav/view/View.hpp"
#include "vavuzav/view/ViewForLoading.hpp"
#include "vavuzav/view/ViewForLogic.hpp"

namespace vavuzav::context {

namespace {

namespace face = standin::face;

}  // namespace

// Hands each section other than the root logic the collaborators it works with, then does the same
// for the developer overlay. Sections are passed as shared pointers under a type chosen for the
// receiver, so one object such as the remote or the gateway appears under several interfaces. Many
// pairs refer to each other, so all the sections must exist before the first call, and a section
// may be handed out before its own collaborators have arrived; using them has to wait until the
// wiring is done. prepareRelation starts this method, which ends in prepareOperationRelation,
// where the replay log is set last.
void Top::prepareSectionRelation() {
  // A copy of the shared pointer, kept for the many hand-overs below. It goes out as
  // GlobalLogicForPayment to payment, as GlobalLogicForRemote to the remote and as
  // GlobalLogicForSection to the others that take it here.
  auto globalLogic = logic_->globalLogicPtr();
  // The root logic's asset container. It is not handed over directly: the asset downloader and the
  // loading section each receive a face derived from it by LogicAssetContainerFaces.
  const auto& container = logic_->assetContainer();
  auto& hook = *hook_;
  auto& logic = *logic_;
  give<HookForSection>("payment", *payment_, "hook", hook_);
  give<remote::RemoteForPayment>("payment", *payment_, "remote", remote_);
  give<global::GlobalLogicForPayment>("payment", *payment_, "globalLogic", globalLogic);
  // Payment is given the root logic under its full type Logic, unlike the clock, the restore
  // section and the overlay's logic, which get narrowed interfaces. A change to Logic's public
  // methods can therefore reach payment directly.
  give<Logic>("payment", *payment_, "logic", logic_);
  give<HookForSection>("sound", *sound_, "hook", hook_);
  give<global::GlobalLogicForSection>("sound", *sound_, "globalLogic", globalLogic);
  // Without a socket there is no receiver to dereference, so both hand-overs sit inside the test.
  if (socket_) {
    give<HookForSection>("socket", *socket_, "hook", hook_);
    give<localStore::LocalStoreForSection>("socket", *socket_, "localStore", localStore_);
  }
  // Two members are in play: remoteSection_ is the receiver wired here, while remote_ is the
  // pointer handed to the other sections. Keep them apart when adding a line, as the collaborators
  // belong to the first.
  auto& remote = *remoteSection_;
  give<HookForSection>("remote", remote, "hook", hook_);
  give<global::GlobalLogicForRemote>("remote", remote, "globalLogic", globalLogic);
  // An example of the order at work: the remote is handed the local store here, but the store gets
  // its own gateway and remote only further down. The remote cannot count on a fully wired store
  // at this moment.
  give<localStore::LocalStoreForSection>("remote", remote, "localStore", localStore_);
  give<clock::ClockForRemote>("remote", remote, "clock", clock_);
  give<screen::ScreenSizeForSection>("remote", remote, "screenSize", screenSize_);
  // The remote takes the section as AdjustSection itself, where the root logic and the overlay's
  // logic take AdjustSectionForLogic.
  give<adjust::AdjustSection>("remote", remote, "adjustSection", adjustSection_);
  give<face::RestoreForRemote>("remote", remote, "restore", restore_);
  give<assetDownloader::AssetDownloaderForSection>("remote", remote, "assetDownloader", assetDownloader_);
  give<downloadedCache::DownloadedCacheForSection>("remote", remote, "downloadedCache", downloadedCache_);
  auto& view = *view_;
  // The view gets its own face of the sound section; the root logic, the loading section and the
  // overlay's logic each have another one.
  give<face::SoundSectionForView>("view", view, "sound", sound_);
  give<HookForSection>("view", view, "hook", hook_);
  give<global::GlobalLogicForSection>("view", view, "globalLogic", globalLogic);
  give<localStore::LocalStoreForSection>("view", view, "localStore", localStore_);
  give<screen::ScreenSizeForSection>("view", view, "screenSize", screenSize_);
  give<face::StatusBarSection>("view", view, "statusBarSection", statusBarSection_);
  give<HookForSection>("clock", *clock_, "hook", hook_);
  // The return half of the pair begun in prepareRelation, where the root logic was given
  // ClockForLogic.
  give<clock::LogicForClock>("clock", *clock_, "logic", logic_);
  give<global::GlobalLogicForSection>("clock", *clock_, "globalLogic", globalLogic);
  give<HookForSection>("activity", *activity_, "hook", hook_);
  give<HookForSection>("screenSize", *screenSize_, "hook", hook_);
  // The status bar section needs the screen size and nothing else from this wiring; it gets no
  // gateway.
  give<screen::ScreenSizeForSection>("statusBarSection", *statusBarSection_, "screenSize", screenSize_);
  give<HookForSection>("localStore", *localStore_, "hook", hook_);
  // Closes the pair with the remote, which was handed this store as LocalStoreForSection above.
  give<remote::RemoteForSection>("localStore", *localStore_, "remote", remote_);
  give<remote::RemoteForSection>("restore", *restore_, "remote", remote_);
  give<HookForSection>("restore", *restore_, "hook", hook_);
  give<localStore::LocalStoreForSection>("restore", *restore_, "localStore", localStore_);
  give<LogicForRestore>("restore", *restore_, "logic", logic_);
  give<HookForSection>("achievement", *achievement_, "hook", hook_);
  give<global::GlobalLogicForSection>("achievement", *achievement_, "globalLogic", globalLogic);
  // The achievement records have this one receiver; the other sections reach achievements through
  // the achievement section.
  give<achievement::AchievementRecordsForAchievement>("achievement", *achievement_, "achievementRecords",
                                                      achievementRecords_);
  give<HookForSection>("battery", *battery_, "hook", hook_);
  give<HookForSection>("assetDownloader", *assetDownloader_, "hook", hook_);
  // The downloader and the remote refer to each other, each under an interface made for that use:
  // RemoteForAssetDownloader here, AssetDownloaderForSection in the other direction.
  give<remote::RemoteForAssetDownloader>("assetDownloader", *assetDownloader_, "remote", remote_);
  give<localStore::LocalStoreForSection>("assetDownloader", *assetDownloader_, "localStore", localStore_);
  give<global::GlobalLogicForSection>("assetDownloader", *assetDownloader_, "globalLogic", globalLogic);
  // The downloader reads the assets through ILogicAssetContainer, obtained by logicAssets, while
  // the loading section gets a different face of the same container from forLoading.
  give<master::runtime::ILogicAssetContainer>("assetDownloader", *assetDownloader_, "asset",
                                              asset::logic::LogicAssetContainerFaces::logicAssets(container));
  // The activity section got its gateway much earlier. The lines follow the tables and are not
  // grouped by receiver, so look through the whole method before deciding that a section lacks
  // something.
  give<clock::ClockForActivity>("activity", *activity_, "clock", clock_);
  give<localStore::LocalStoreForSection>("lumora", *lumora_, "localStore", localStore_);
  give<global::GlobalLogicForSection>("lumora", *lumora_, "globalLogic", globalLogic);
  give<HookForSection>("lumora", *lumora_, "hook", hook_);
  // Lumora is given the remote under RemoteForLogic, the interface the root logic uses, and not
  // under RemoteForSection.
  give<remote::RemoteForLogic>("lumora", *lumora_, "remote", remote_);
  give<HookForSection>("downloadedCache", *downloadedCache_, "hook", hook_);
  give<global::GlobalLogicForSection>("adjustSection", *adjustSection_, "globalLogic", globalLogic);
  give<global::GlobalLogicForSection>("shareSection", *shareSection_, "globalLogic", globalLogic);
  auto& loading = *loading_;
  give<HookForSection>("loading", loading, "hook", hook_);
  give<view::ViewForLoading>("loading", loading, "view", view_);
  give<SoundSectionForLoading>("loading", loading, "sound", sound_);
  give<localStore::LocalStoreForSection>("loading", loading, "localStore", localStore_);
  // The loading section receives the remote twice, as RemoteForLoading here and as
  // RemoteForRecovery a few lines below. Both calls pass the same pointer, and both are needed
  // because each fills a different type.
  give<remote::RemoteForLoading>("loading", loading, "remote", remote_);
  give<face::PaymentForLoading>("loading", loading, "payment", payment_);
  give<asset::logic::LogicAssetContainerForLoading>("loading", loading, "asset",
                                                    asset::logic::LogicAssetContainerFaces::forLoading(container));
  give<assetDownloader::AssetDownloaderForLoading>("loading", loading, "assetDownloader", assetDownloader_);
  give<remote::RemoteForRecovery>("loading", loading, "remote", remote_);
  give<global::GlobalLogicForSection>("loading", loading, "globalLogic", globalLogic);
  // The record/replay section is handed over under a key, not by type alone, so this goes straight
  // to the gear instead of through give. A receiver has to ask with the same
  // TopDiffuseKey::ReproduceKey.
  hook.gearOutside().otherDiffuseWithKey<reproduce::AdvancedReproduce>(reproduce_, TopDiffuseKey::ReproduceKey);
  // The row for the keyed hand-over is added by hand: receiver, key in place of the type, and the
  // thing given. Without it handOvers_ would miss this hand-over though the object was delivered.
  // The overlay's logic gets a row of the same form.
  handOvers_.push_back({"hook", "ReproduceKey", "reproduce"});
  give<jp::tenu::kabo::reproduce::HookForReproduce>("reproduce", *reproduce_, "hook", hook_);
  give<remote::RemoteForDebugLogic>("reproduce", *reproduce_, "remote", remote_);

  // Beside the tables: the crash-report facility the root logic and the
  // gateway use, and the gateway the back key's processor sends to.
  logic.gearOutside().otherDiffuse<crash::CrashUtil>(crashUtil_);
  // The hand-overs of this group go directly to the gear and add no row to handOvers_, as they are
  // not part of the tables.
  hook.gearOutside().otherDiffuse<crash::CrashUtil>(crashUtil_);
  backButton_->gearOutside().otherDiffuse<HookForSection>(hook_);
  // Last, because the overlay's parts are handed sections wired above, and because setting the
  // replay log is the final step of the whole wiring.
  prepareOperationRelation();
}

// The overlay disabled: the record/replay section's operation hook is the
// dummy one. Enabled: the overlay's parts are handed what they may use, the
// record/replay section tells the overlay's hook, and the hook is given the
// configuration's replay log last.
void Top::prepareOperationRelation() {
  // The operation is one of two cases, and getIf gives a null pointer when it is not the disabled
  // one. In the disabled case there is no overlay logic, hook or view to wire, so the method
  // returns after one hand-over and the configuration's replay log is not passed on here.
  if (const auto* disabled = operation_.getIf<operation::Operation::Disabled>()) {
    give<jp::tenu::kabo::reproduce::OperationHookForReproduce>("reproduce", *reproduce_, "operation", disabled->hook);
    return;
  }
  // The disabled case has returned by now, so the enabled one is expected. The references below
  // are the receivers, while the shared pointers inside enabled are what gets handed out.
  const auto& enabled = operation_.as<operation::Operation::Enabled>();
  auto& operationLogic = *enabled.logic;
  auto& operationHook = *enabled.hook;
  auto& operationView = *enabled.view;
  // The first side of a triangle: the hook gets the logic, the view gets the hook, and the logic
  // gets the view. All three parts must exist before any of them is wired.
  give<operation::OperationLogic>("operationHook", operationHook, "operationLogic", enabled.logic);
  give<HookForSection>("operationView", operationView, "hook", hook_);
  // The view sees the hook only through OperationHookForView, whereas the hook and the logic
  // receive their partners under the full types OperationLogic and OperationView.
  give<operation::OperationHookForView>("operationView", operationView, "operationHook", enabled.hook);
  give<screen::ScreenSizeForSection>("operationView", operationView, "screenSize", screenSize_);
  give<standin::StoreReviewSection>("operationView", operationView, "storeReviewSection", storeReviewSection_);
  // The overlay's logic gets the same interface as the root logic, which includes restartClient
  // with an optional replay log. The pointer is fetched anew because the one in prepareRelation is
  // local to that method.
  give<TopForLogic>("operationLogic", operationLogic, "top", std::static_pointer_cast<Top>(shared_from_this()));
  give<operation::OperationView>("operationLogic", operationLogic, "operationView", enabled.view);
  give<remote::RemoteForDebugLogic>("operationLogic", operationLogic, "remote", remote_);
  // The same keyed hand-over as the gateway's, again with its row added by hand beneath.
  operationLogic.gearOutside().otherDiffuseWithKey<reproduce::AdvancedReproduce>(reproduce_, TopDiffuseKey::ReproduceKey);
  handOvers_.push_back({"operationLogic", "ReproduceKey", "reproduce"});
  give<UpdateTransmission>("operationLogic", operationLogic, "updateTransmission", updateTransmission_);
  give<assetDownloader::AssetDownloaderForOperationLogic>("operationLogic", operationLogic, "assetDownloader",
                                                          assetDownloader_);
  give<face::PaymentForOperationLogic>("operationLogic", operationLogic, "payment", payment_);
  // Read from the root logic again, since the copy in prepareSectionRelation is local there. The
  // overlay has its own interface, GlobalLogicForOperationLogic.
  give<global::GlobalLogicForOperationLogic>("operationLogic", operationLogic, "globalLogic", logic_->globalLogicPtr());
  give<LogicForOperationLogic>("operationLogic", operationLogic, "logic", logic_);
  give<face::SoundSectionForOperationLogic>("operationLogic", operationLogic, "sound", sound_);
  give<clock::ClockForOperationLogic>("operationLogic", operationLogic, "clock", clock_);
  // The same rule as for the root logic: with no socket the overlay's logic is handed none.
  if (socket_) give<face::SocketDriverForOperationLogic>("operationLogic", operationLogic, "socket", socket_);
  give<face::SystemIdleSectionForOperation>("operationLogic", operationLogic, "systemIdleSection", systemIdleSection_);
  give<lumora::LumoraSectionForOperationLogic>("operationLogic", operationLogic, "lumora", lumora_);
  give<face::RestoreForOperationLogic>("operationLogic", operationLogic, "restore", restore_);
  give<adjust::AdjustSectionForLogic>("operationLogic", operationLogic, "adjustSection", adjustSection_);
  // The counterpart of the dummy hook in the disabled case. One of the two branches runs, so the
  // record/replay section receives one OperationHookForReproduce either way and needs no test for
  // the overlay.
  give<jp::tenu::kabo::reproduce::OperationHookForReproduce>("reproduce", *reproduce_, "operationHook", enabled.hook);
  give<debug::batteryCounter::BatteryCounter>("operationView", operationView, "batteryCounter", batteryCounter_);
  // The battery counter is wired in the enabled case alone, as it serves the overlay's view. It
  // takes the battery section as BatterySection, not through the BatterySectionForLogic that the
  // root logic uses.
  give<battery::BatterySection>("batteryCounter", *batteryCounter_, "battery", battery_);
  give<HookForSection>("batteryCounter", *batteryCounter_, "hook", hook_);
  // By now the hook has its logic, and that logic has its view, the top object and the
  // record/replay section, so whatever the log sets off finds them in place. Add new hand-overs
  // above this line. The configuration's value is passed on as it is, with no test here for
  // whether a log was given.
  enabled.hook->setReproduceLog(devConfig_->reproduceLog);
}

}  // namespace vavuzav::context
