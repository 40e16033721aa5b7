// The root logic's inputs: while a snapshot is prepared only its loadings'
// inputs act; otherwise the global inputs are handled here by their
// constructor and every other one goes to the current scene unchanged.
#include <algorithm>
#include <string>
#include <string_view>

#include "lang/Show.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/scene/ChangeSceneBackKind.hpp"
#include "vavuzav/common/data/scene/LoadingTaskKind.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/SoundSectionForLogic.hpp"
#include "vavuzav/context/adjust/AdjustSectionForLogic.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/SectionCommandRecordTools.hpp"
#include "vavuzav/context/TopForLogic.hpp"
#include "vavuzav/context/attention/AttentionSystemLogic.hpp"
#include "vavuzav/context/debug/GlobalDebugCommandInterpreter.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/logic/PaymentContact.hpp"
#include "vavuzav/context/logic/SocketContacts.hpp"
#include "vavuzav/context/logic/ToastSteps.hpp"
#include "vavuzav/context/lumora/LumoraInput.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context {

namespace {

// A constructor's index, checked against the enumeration when compiled.
constexpr std::size_t input(std::string_view name) {
  // A linear search over the constructor names. It costs nothing at run time, because each use
  // below initializes a constexpr constant.
  const auto& names = SectionCommand::kConstructors;
  const auto* it = std::find(names.begin(), names.end(), name);
  // Reaching a throw makes the initializer no constant expression, so a misspelt or removed name
  // stops the build instead of giving a wrong index.
  if (it == names.end()) throw "not a constructor of SectionCommand";
  // The position in kConstructors is the number that record.c.index() is compared with below, so
  // that list and the command's alternatives must keep the same order.
  return static_cast<std::size_t>(it - names.begin());
}

// Constants rather than calls in the switch, since case labels need values known when compiled.
constexpr std::size_t kLogicReady = input("LogicReady");
constexpr std::size_t kPaymentCommon = input("PaymentCommon");
constexpr std::size_t kFileNotFound = input("FileNotFound");
constexpr std::size_t kRemoteCommon = input("RemoteCommon");
constexpr std::size_t kStoreCommonToastResponse = input("StoreCommonToastResponse");
constexpr std::size_t kNewsInterruptFlag = input("NewsInterruptFlag");
constexpr std::size_t kFpsMeasuring = input("FpsMeasuring");
constexpr std::size_t kBatteryMeasuring = input("BatteryMeasuring");
constexpr std::size_t kAssetDownloaderCommon = input("AssetDownloaderCommon");
constexpr std::size_t kLocalStoreLoad = input("LocalStoreLoad");
constexpr std::size_t kClock = input("Clock");
constexpr std::size_t kAchievementCommon = input("AchievementCommon");
constexpr std::size_t kBattery = input("Battery");
constexpr std::size_t kCooperationRoomSocket = input("CooperationRoomSocket");
constexpr std::size_t kBattleSocket = input("BattleSocket");
constexpr std::size_t kGlobalDebug = input("GlobalDebug");
constexpr std::size_t kPaymentFinish = input("PaymentFinish");
constexpr std::size_t kPaymentItemListRemote = input("PaymentItemListRemote");
constexpr std::size_t kReceiveCommonResponse = input("ReceiveCommonResponse");
constexpr std::size_t kApplyCommonConfig = input("ApplyCommonConfig");
constexpr std::size_t kAttention = input("Attention");
constexpr std::size_t kLumora = input("Lumora");
constexpr std::size_t kTouchEffect = input("TouchEffect");
constexpr std::size_t kToast = input("Toast");
constexpr std::size_t kGlobalLoading = input("GlobalLoading");
constexpr std::size_t kInitialLoading = input("InitialLoading");
// Pins the positions, so that a constructor added or moved in the middle fails here. One inserted
// before PaymentCommon, for example, would turn its 6 into 7 and stop the build. GlobalLoading and
// InitialLoading are looked up by name as well, but their positions are not pinned.
static_assert(kLogicReady == 0 && kCooperationRoomSocket == 1 && kBattleSocket == 2 && kGlobalDebug == 3 &&
                  kPaymentCommon == 6 && kPaymentItemListRemote == 7 && kPaymentFinish == 8 &&
                  kFileNotFound == 19 && kRemoteCommon == 22 && kStoreCommonToastResponse == 23 && kReceiveCommonResponse == 24 && kApplyCommonConfig == 25 &&
                  kNewsInterruptFlag == 96 && kFpsMeasuring == 113 && kBatteryMeasuring == 114 &&
                  kAssetDownloaderCommon == 115 && kLocalStoreLoad == 119 && kClock == 121 &&
                  kAchievementCommon == 126 && kBattery == 128 && kAttention == 129 && kLumora == 131 &&
                  kTouchEffect == 170 && kToast == 171,
              "the input indexes the stored logs depend on");

}  // namespace

// The entry for every input. A snapshot target that is set means a snapshot is being prepared, and
// it alone decides between the two routes; the source position is not used.
void Logic::notifyEvent(const SectionCommandRecord& record, const lang::SourcePos&) {
  // Counted before the routing, so inputs dropped during a preparation count too.
  ++events_;
  if (snapshotTarget_->isSome()) {
    const std::size_t i = record.c.index();
    // The two loadings drive the preparation forward: the initial one's completion starts the
    // global one, and that one's completion starts the scene.
    if (i == kInitialLoading || i == kGlobalLoading) {
      prepareSnapshotInput(record);
    } else {
      // Dropped with a note and not queued: a clock or socket input that arrives now is not
      // delivered again when the scene starts.
      cancelNote_.log("スナップショットの準備中に無関係な入力" + SectionCommandRecordTools::commandText(record.c) +
                      "を受取りました");
    }
    return;
  }
  handleInput(record);
}

// Each case may read the command with as<> without a test, because the index has already fixed the
// constructor. A new global input needs its constant above and a case here, or it falls through to
// the scene.
void Logic::handleInput(const SectionCommandRecord& record) {
  const auto& c = record.c;
  auto& status = *logicStatus_;
  switch (c.index()) {
    case kLogicReady:
      return;
    case kPaymentCommon:
      return paymentCommonInput(record);
    case kFileNotFound:
      return fileNotFoundInput(record);
    case kRemoteCommon:
      return remoteCommonInput(record);
    case kStoreCommonToastResponse:
      // Appended at the end, which keeps the held parts in order of arrival for applyHeldToasts.
      status.unprocessedCommonToastResponseList.push_back(c.as<SectionCommand::StoreCommonToastResponse>().value);
      return;
    case kNewsInterruptFlag: {
      const auto& flag = c.as<SectionCommand::NewsInterruptFlag>().value.as<::vavuzav::remote::news::NewsInterruptInput::SetFlag>().value;
      // An empty flag leaves an earlier one standing; this input can set or replace the flag but
      // not clear it.
      if (flag.isSome()) {
        newsNote_.log("お知らせ割り込み遷移フラグがセットされました 種類: " + lang::show(flag.get()));
        status.newsInterruptFlag = flag;
      }
      return;
    }
    // Both measurements share one handler, which tells them apart by constructor again.
    case kFpsMeasuring:
    case kBatteryMeasuring:
      return measuringInput(record);
    case kAssetDownloaderCommon:
      return assetDownloaderCommonInput(record);
    case kAchievementCommon:
      return achievementCommonInput(record);
    case kLocalStoreLoad:
      return localStoreLoadInput(record);
    case kClock:
      return timeInput(record);
    case kBattery: {
      const auto& info = c.as<SectionCommand::Battery>().value.as<battery::BatteryInput::UpdateBatteryInfo>();
      status.batteryLevel = info.level;
      status.batteryState = info.state;
      return;
    }
    case kReceiveCommonResponse:
      return receiveCommonResponse(record);
    case kCooperationRoomSocket:
      roomContact_->socketInput(c.as<SectionCommand::CooperationRoomSocket>().value);
      return;
    case kBattleSocket:
      battleContact_->socketInput(c.as<SectionCommand::BattleSocket>().value);
      return;
    case kGlobalDebug:
      debugCommands_->execute(c.as<SectionCommand::GlobalDebug>().value);
      return;
    case kPaymentFinish:
      paymentContact_->notifyEvent(c.as<SectionCommand::PaymentFinish>().value);
      return;
    case kPaymentItemListRemote:
      // The store's items become the configuration's whoever asked; a
      // scene that asked still gets its answer.
      paymentContact_->itemListInput(c.as<SectionCommand::PaymentItemListRemote>().value);
      // Told after the payment contact, so a scene that reacts to the answer does so with the item
      // list already processed.
      if (state_) state_->notifyEvent(record);
      return;
    case kApplyCommonConfig:
      return applyCommonConfigInput(record);
    case kAttention:
      attention_->processInput(c.as<SectionCommand::Attention>().value);
      return;
    case kLumora:
      // Handed straight to the adjust section; the status keeps no copy of the token.
      adjustSection->setDeviceToken(
          c.as<SectionCommand::Lumora>().value.as<lumora::LumoraInput::ReceivedToken>().token);
      return;
    case kTouchEffect:
      // The counter rises only when the step reports true; other view inputs leave it unchanged.
      if (logic::TouchEffectSteps::viewInput(status.touchEffectLogic, c.as<SectionCommand::TouchEffect>().value)) {
        ++touchEffects_;
      }
      return;
    case kToast:
      logic::ToastSteps::viewInput(status.toastLogic, c.as<SectionCommand::Toast>().value);
      return;
    default:
      // Before the first scene exists there is no receiver, and the input is lost without a note.
      // Loading inputs outside a snapshot's preparation also come this way.
      if (state_) state_->notifyEvent(record);
      return;
  }
}

// A response before the server data is loaded is dropped whole. After it:
// the toast parts held earlier show first (oldest first) once the global
// data is loaded; then its invitation settings go to the invitation
// system and its player sections are merged by the player model; only
// then do its own toasts show (or wait in the status while the global
// data loads), so that a toast never reports a state the player does not
// hold yet; last, the current scene refreshes when a player section was
// present.
void Logic::receiveCommonResponse(const SectionCommandRecord& record) {
  // Dropped whole means its invitation settings too, although the same settings arriving as
  // ApplyCommonConfig would be taken at this point.
  if (!globalLogic_->hasLoaded()) {
    cancelNote_.log("dropped ReceiveCommonResponse: no server data is loaded");
    return;
  }
  const auto& response = record.c.as<SectionCommand::ReceiveCommonResponse>().value;
  globalLogic_->applyHeldToasts();
  if (response.config.isSome()) attention_->applyConfig(response.config.get());
  // One present section is enough. The settings, mission_info and over_max are left out on purpose
  // of this test: a response with only mission_info gives false, so the player model is not
  // called, changed stays false and the scene is not refreshed, yet its toast is still handled
  // below.
  const bool playerFields = response.user_info.isSome() || response.character_list.isSome() ||
                            response.item_list.isSome() || response.equipment_list.isSome() ||
                            response.mail_arrived.isSome() || response.user_daily_challenge_point_list.isSome() ||
                            response.fund_receive_list.isSome() || response.monthly_charge_bonus_info.isSome() ||
                            response.crazy_gacha_result_list.isSome();
  // The player model refuses a faulty response whole, with its coded error.
  const bool changed = playerFields && globalLogic_->get_player()->applyCommonResponse(response);
  // A response without a toast part would apply as nothing.
  if (response.mission_info.isSome() || response.over_max.isSome()) {
    // The server data can be loaded while the global data are not, and toasts need the latter.
    if (globalLogic_->isGlobalLoaded()) {
      globalLogic_->applyToastFromCommonResponse(response);
    } else {
      // Only the two toast parts are held, not the response: its settings and player sections are
      // already applied and must not be applied again later.
      logicStatus_->unprocessedCommonToastResponseList.push_back(
          ::vavuzav::remote::common::CommonResponseToastSection{response.mission_info, response.over_max});
    }
  }
  // Last, so that the scene redraws from the merged player data.
  if (changed && state_) state_->refreshShownData();
}

// Settings alone, loaded data or not.
void Logic::applyCommonConfigInput(const SectionCommandRecord& record) {
  // The same call as for the settings inside a common response, but without the hasLoaded test.
  attention_->applyConfig(record.c.as<SectionCommand::ApplyCommonConfig>().value);
}

// Two independent state machines in the status, each going from None to Measuring to Finished.
// They differ at the start: the frame rate run starts only from None, the battery run from any
// state but Measuring.
void Logic::measuringInput(const SectionCommandRecord& record) {
  auto& status = *logicStatus_;
  auto top = gear.absorb<TopForLogic>();
  using Fps = debug::fpsCounter::FpsMeasuringState;
  using Battery = debug::batteryCounter::BatteryMeasuringState;
  if (const auto* fps = record.c.getIf<SectionCommand::FpsMeasuring>()) {
    if (const auto* start = fps->value.getIf<debug::fpsCounter::FpsMeasuringInput::Start>()) {
      // At most one run per status.
      if (status.fpsMeasuringState != Fps::None) return;
      status.fpsMeasuringState = Fps::Measuring;
      top->startFpsMeasuring(start->name);
    } else if (status.fpsMeasuringState == Fps::Measuring) {
      // Only a running measurement can finish, so a stop without a start, or a second stop, does
      // nothing and the top section hears of each run's end once.
      status.fpsMeasuringState = Fps::Finished;
      top->stopFpsMeasuring();
    }
    return;
  }
  const auto& battery = record.c.as<SectionCommand::BatteryMeasuring>().value;
  if (const auto* start = battery.getIf<debug::batteryCounter::BatteryMeasuringInput::Start>()) {
    // A finished run may start again.
    if (status.batteryMeasuringState == Battery::Measuring) return;
    // From Finished this begins a new run: start, stop, start leads back to Measuring, where the
    // frame rate's second start would be ignored.
    status.batteryMeasuringState = Battery::Measuring;
    top->startBatteryMeasuring(start->tag, start->volume);
  } else if (status.batteryMeasuringState == Battery::Measuring) {
    status.batteryMeasuringState = Battery::Finished;
    top->stopBatteryMeasuring();
  }
}

// Takes the locally stored data as they finish loading. Options and misc data arrive as separate
// inputs, and neither branch relies on the other having come first.
void Logic::localStoreLoadInput(const SectionCommandRecord& record) {
  auto& status = *logicStatus_;
  const auto& in = record.c.as<SectionCommand::LocalStoreLoad>().value;
  using In = localStore::LocalStoreLoadInput;
  if (const auto* option = in.getIf<In::ApplicationOptionLoaded>()) {
    const auto& s = option->option.sound;
    // The stored volumes take effect on the sound section at once, in the order music, effects,
    // voice.
    sound->changeGlobalVolume(s.bgmVolume, s.soundEffectVolume, s.voiceVolume);
    status.applicationOption = lang::Some(option->option);
    // Only ever set, never cleared, for the rest of the run.
    if (option->broken) status.isStoreDataBroken = true;
  } else if (const auto* misc = in.getIf<In::MiscDataLoaded>()) {
    // Must have arrived before server data are applied: applyLoadedDataToMiscData throws error
    // 6500 while this is empty.
    status.miscData = lang::Some(misc->miscData);
    // Shares one flag with the options above. If the options were broken and the misc data are
    // fine, the flag stays true.
    if (misc->broken) status.isStoreDataBroken = true;
  }
}

void Logic::paymentCommonInput(const SectionCommandRecord& record) {
  const auto& reason = record.c.as<SectionCommand::PaymentCommon>().value.as<payment::PaymentCommonInput::Error>().value;
  // A store that cannot sell marks purchases unsupported; other failures
  // leave the status as it is.
  if (reason.is<payment::PlatformPurchaseFailureReason::PurchaseUnsupported>())
    logicStatus_->paymentStatus = lang::Some(payment::PaymentStatus{payment::PaymentStatus::Unsupported{}});
  // Opened for every failure reason, unsupported purchases included. The number the dialog hands
  // back is ignored, so each answer leads to the title.
  state_->openPurchaseFailureDialog(reason, [this](lang::Int) { state_->gotoTitleScene(); });
}

void Logic::fileNotFoundInput(const SectionCommandRecord& record) {
  const auto& path = record.c.as<SectionCommand::FileNotFound>().value.as<asset::file::FileNotFoundInput::Error>().name;
  // While assets still need downloading, a missing file is an expected state: the scene gives way
  // to a loading that checks the assets, and no error is raised.
  if (globalLogic_->needsDownloadAsset()) {
    // The missing path travels in the loading task, and the empty back kind gives the loading no
    // scene to return to.
    state_->changeSceneWithLoading(common::data::scene::LoadingTaskKind::AssetSufficiencyCheckLoading{path},
                                   common::data::scene::ChangeSceneBackKind::Empty{});
    return;
  }
  // With nothing left to download the file cannot be fetched this way. Neither handleInput nor
  // notifyEvent catches the error, so it reaches whoever delivered the input.
  throw error::ClientError(8102, "尝试在下载前通过 " + path + "打开资料，未能找到");
}

}  // namespace vavuzav::context
