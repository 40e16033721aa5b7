// The root logic's inputs in the booted composition root: its input
// switch, the failures it shows, its clock and the day change. Its start
// and scenes: LogicTest.cpp.
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/logic/ProcessingDialogManager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Note.hpp"
#include "support/HomeScene.hpp"
#include "support/InputRecord.hpp"
#include "support/LogicBooted.hpp"
#include "support/NoteCapture.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/context/SectionCommandRecordTools.hpp"
#include "vavuzav/context/SectionCommand_/AchievementCommon.hpp"
#include "vavuzav/context/SectionCommand_/AssetDownloaderCommon.hpp"
#include "vavuzav/context/SectionCommand_/BackButton.hpp"
#include "vavuzav/context/SectionCommand_/BatteryMeasuring.hpp"
#include "vavuzav/context/SectionCommand_/Clock.hpp"
#include "vavuzav/context/SectionCommand_/FileNotFound.hpp"
#include "vavuzav/context/SectionCommand_/FpsMeasuring.hpp"
#include "vavuzav/context/SectionCommand_/LocalStoreLoad.hpp"
#include "vavuzav/context/SectionCommand_/LogicReady.hpp"
#include "vavuzav/context/SectionCommand_/Lumora.hpp"
#include "vavuzav/context/SectionCommand_/NewsInterruptFlag.hpp"
#include "vavuzav/common/data/overflow/OverflowItemKind.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/context/SectionCommand_/BattleSocket.hpp"
#include "vavuzav/context/SectionCommand_/CooperationRoomSocket.hpp"
#include "vavuzav/context/SectionCommand_/PaymentCommon.hpp"
#include "vavuzav/context/SectionCommand_/PaymentFinish.hpp"
#include "vavuzav/context/SectionCommand_/PaymentItemListRemote.hpp"
#include "vavuzav/context/SectionCommand_/ReceiveCommonResponse.hpp"
#include "vavuzav/context/SectionCommand_/RemoteCommon.hpp"
#include "vavuzav/context/SectionCommand_/StoreCommonToastResponse.hpp"
#include "vavuzav/context/SectionCommand_/Toast.hpp"
#include "vavuzav/context/SectionCommand_/TouchEffect.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderError.hpp"
#include "vavuzav/context/crash/CrashUtil.hpp"
#include "vavuzav/context/input/RootSend.hpp"
#include "vavuzav/common/data/payment/PaymentItemResponse.hpp"
#include "vavuzav/common/data/payment/PaymentLogic.hpp"
#include "vavuzav/config/core/SimplePaymentItem.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/logic/LogicScene.hpp"
#include "vavuzav/context/logic/PaymentContact.hpp"
#include "vavuzav/context/logic/ToastSteps.hpp"
#include "vavuzav/context/socket/room/CooperationRoomStatus.hpp"
#include "vavuzav/productionView/toast/ToastLogic.hpp"
#include "vavuzav/productionView/touchEffect/TouchEffectLogic.hpp"
#include "vavuzav/ui/component/toast/ToastKind.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/SnapshotKind.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/remote/common/CommonResponse.hpp"
#include "vavuzav/remote/common/CommonResponseToastSection.hpp"
#include "vavuzav/remote/common/character/CommonResponseCharacterInfo.hpp"
#include "vavuzav/remote/common/overflow/CommonResponseOverflowInfo.hpp"
#include "vavuzav/remote/payment/itemList/PaymentItemListRemoteInput.hpp"

namespace vavuzav::context {
namespace {

using vztest::LogicBooted;
using vztest::sceneSnapshot;

// The inputs the root logic takes itself, one row each: what it changes.
TEST(LogicInputTest, TheSwitchRoutesEachGlobalInput) {
  LogicBooted b;
  auto& s = b.status();
  using Fps = debug::fpsCounter::FpsMeasuringState;
  using Bat = debug::batteryCounter::BatteryMeasuringState;

  b.send(SectionCommand_::NewsInterruptFlag{::vavuzav::remote::news::NewsInterruptInput::SetFlag{lang::Some(::vavuzav::remote::news::NewsInterruptFlag{3})}});
  b.send(SectionCommand_::NewsInterruptFlag{::vavuzav::remote::news::NewsInterruptInput::SetFlag{lang::None}});
  EXPECT_EQ(s.newsInterruptFlag.get().value, 3);  // none keeps the flag

  b.send(SectionCommand_::FpsMeasuring{debug::fpsCounter::FpsMeasuringInput::Start{"a"}});
  EXPECT_EQ(s.fpsMeasuringState, Fps::Measuring);
  EXPECT_TRUE(b.top->measuringFps());
  b.send(SectionCommand_::FpsMeasuring{debug::fpsCounter::FpsMeasuringInput::Stop{}});
  b.send(SectionCommand_::FpsMeasuring{debug::fpsCounter::FpsMeasuringInput::Start{"b"}});
  EXPECT_EQ(s.fpsMeasuringState, Fps::Finished);  // at most one run
  EXPECT_FALSE(b.top->measuringFps());

  b.send(SectionCommand_::BatteryMeasuring{debug::batteryCounter::BatteryMeasuringInput::Start{"t", 0.1}});
  b.send(SectionCommand_::BatteryMeasuring{debug::batteryCounter::BatteryMeasuringInput::Stop{}});
  EXPECT_EQ(s.batteryMeasuringState, Bat::Finished);
  b.send(SectionCommand_::BatteryMeasuring{debug::batteryCounter::BatteryMeasuringInput::Start{"t", 0.1}});
  EXPECT_EQ(s.batteryMeasuringState, Bat::Measuring);  // a finished run starts again

  // The local store's first loads arrived with the start; a broken flag
  // stays set whatever comes later.
  ASSERT_TRUE(s.applicationOption.isSome());
  ASSERT_TRUE(s.miscData.isSome());
  auto option = s.applicationOption.get();
  b.send(SectionCommand_::LocalStoreLoad{localStore::LocalStoreLoadInput::ApplicationOptionLoaded{option, true}});
  b.send(SectionCommand_::LocalStoreLoad{localStore::LocalStoreLoadInput::ApplicationOptionLoaded{option, false}});
  EXPECT_TRUE(s.isStoreDataBroken);

  const auto before = b.scene().inputCount();
  b.send(SectionCommand_::LogicReady{LogicReadyInput::Snapshot});
  b.send(SectionCommand_::BackButton{BackButtonInput{0}});
  ASSERT_EQ(b.scene().inputCount(), before + 1);  // LogicReady is not passed on
  EXPECT_EQ(SectionCommandRecordTools::toString(*b.scene().lastInput()),
            "[SectionCommandRecord index: -1, command: BackButton(0)]");
}

// A finished purchase lands in the player (the scene refreshed, one line
// naming the product); a failed finish shows its error as a payment's and
// leaves the stones. Neither reaches the scene as an input.
TEST(LogicInputTest, AFinishedPurchaseLandsInThePlayerAndAFailedOneShowsItsError) {
  vztest::NoteCapture notes;
  jp::tenu::util::Note::setTags({}, {});
  LogicBooted b;
  // Before any login: refused with one line.
  b.send(SectionCommand_::PaymentFinish{payment::PaymentFinishInput::Finished{{}, {"early"}}});
  EXPECT_EQ(vztest::linesWith(notes, "purchase not applied: no player is loaded: early"), 1);
  common::data::save::LoadedData loaded;
  loaded.player = std::make_shared<common::data::save::PlayerSaveData>();
  loaded.player->userInfo.vmoney = {100};
  loaded.player->userInfo.free_vmoney = {7};
  b.status().loadedData = lang::Some(loaded);
  const auto inputs = b.scene().inputCount();
  const auto refreshes = b.scene().refreshes();
  ::vavuzav::remote::payment::finish::PaymentFinishResponse answer;
  answer.before_vmoney = 100;
  answer.after_vmoney = {220};
  answer.after_free_vmoney = {7};
  answer.monthly_payment_total = 120;
  answer.purchased_times_list = lang::Some(std::map<::vavuzav::master::generated::StoreProductId, lang::Int>{{{"pack_120"}, 1}});
  const auto catalogue = b.logic().globalLogic().get_payment();  // kept before the purchase
  b.send(SectionCommand_::PaymentFinish{payment::PaymentFinishInput::Finished{answer, {"pack_120"}}});
  EXPECT_EQ(loaded.player->userInfo.vmoney.value, 220);
  EXPECT_EQ(catalogue->purchasedTimesOf({"pack_120"}), 1);
  EXPECT_EQ(b.status().loadedData.get().purchasedTimesList.get().at({"pack_120"}), 1);  // for a catalogue built later
  EXPECT_EQ(loaded.player->userInfo.monthly_payment_total, 120);
  EXPECT_EQ(b.scene().refreshes(), refreshes + 1);
  EXPECT_EQ(b.logic().paymentContact().finished(), 1);
  EXPECT_EQ(vztest::linesWith(notes, "purchase finished: pack_120, paid stones 100 -> 220"), 1);
  // The same answer again changes no stones: nothing to refresh.
  b.send(SectionCommand_::PaymentFinish{payment::PaymentFinishInput::Finished{answer, {"pack_120"}}});
  EXPECT_EQ(b.scene().refreshes(), refreshes + 1);

  b.send(SectionCommand_::PaymentFinish{payment::PaymentFinishInput::Error{
      remote::RemoteError::make(remote::RemoteErrorKind::Timeout{}, "u")}});
  ASSERT_EQ(b.scene().dialogs().size(), 1u);
  EXPECT_EQ(b.scene().dialogs()[0].kind, "Error");
  EXPECT_EQ(loaded.player->userInfo.vmoney.value, 220);
  b.scene().closeDialog();
  EXPECT_EQ(b.logic().state()->sceneName(), b.scene().sceneName());  // the purchase's scene stays
  EXPECT_EQ(b.scene().inputCount(), inputs);
}

// The store's item list, whoever asked for it, becomes the running
// configuration's store items in whole seconds within each period, a later
// list in place of the earlier one; a record whose period is no time is
// left out. One line names the products, and the scene still gets the
// answer.
TEST(LogicInputTest, TheStoresItemListBecomesTheConfigurationsStoreItemsAndStillReachesTheScene) {
  using Input = ::vavuzav::remote::payment::itemList::PaymentItemListRemoteInput;
  using Item = config::core::SimplePaymentItem;
  vztest::NoteCapture notes;
  jp::tenu::util::Note::setTags({}, {});
  LogicBooted b;
  const auto item = [](std::string id, double start, double end) {
    common::data::payment::PaymentItemResponse r;
    r.store_product_id = {std::move(id)};
    r.start_time = {start};
    r.end_time = {end};
    return r;
  };
  auto monthly = item("pack_120", 1700000000.25, 1800000000.75);
  monthly.purchased_times = lang::Some(lang::Int{2});
  monthly.monthly_alert = true;
  const auto inputs = b.scene().inputCount();
  b.send(SectionCommand_::PaymentItemListRemote{
      Input{Input::Finished{{monthly, item("broken", std::nan(""), 1), item("pack_600", 0, 1e300)}}}});
  EXPECT_EQ(b.config->simplePaymentItemList,
            (std::vector<Item>{{"pack_120", 1700000001, 1800000000, lang::Some(lang::Int{2}), true, false},
                               {"pack_600", 0, 9007199254740992, lang::None, false, false}}));
  EXPECT_EQ(vztest::linesWith(notes, "store items: 2 on sale (pack_120, broken, pack_600), 1 without a usable period left out"), 1);
  EXPECT_EQ(b.scene().inputCount(), inputs + 1);
  b.send(SectionCommand_::PaymentItemListRemote{Input{Input::Finished{{}}}});
  EXPECT_TRUE(b.config->simplePaymentItemList.empty());
  EXPECT_EQ(vztest::linesWith(notes, "store items: 0 on sale"), 1);
}

// The sockets' inputs: with no connection held each is refused with one
// line naming it; a held connection keeps them in the status for its scene,
// and its error ends it. Leaving for a scene that plays over no connection
// closes it. None reaches the scene as an input.
TEST(LogicInputTest, SocketInputsAreKeptForAHeldConnectionAndRefusedWithOneLineOtherwise) {
  vztest::NoteCapture notes;
  jp::tenu::util::Note::setTags({}, {});
  LogicBooted b;
  const auto inputs = b.scene().inputCount();
  const auto lines = [&](std::string_view text) { return vztest::linesWith(notes, text); };
  using Room = ::vavuzav::online::room::CooperationRoomSocketInput;
  using Battle = ::vavuzav::online::battle::message::BattleSocketInput;
  b.send(SectionCommand_::CooperationRoomSocket{Room::Ready{}});
  b.send(SectionCommand_::BattleSocket{Battle::Connected{}});
  EXPECT_EQ(lines("room socket input refused: no room connection is held: Ready"), 1);
  EXPECT_EQ(lines("battle socket input refused: no battle connection is held: Connected"), 1);

  b.status().cooperationRoomStatus = lang::Some(socket::room::CooperationRoomStatus{});
  b.status().battleSocketCommandQueue =
      lang::Some(::vavuzav::remote::util::CommandQueue<Battle>{});
  b.send(SectionCommand_::CooperationRoomSocket{Room::Ready{}});
  b.send(SectionCommand_::BattleSocket{Battle::Connected{}});
  EXPECT_EQ(b.status().cooperationRoomStatus.get().commands.value.size(), 1u);
  EXPECT_TRUE(b.logic().isInCooperationRoom());
  EXPECT_EQ(b.status().battleSocketCommandQueue.get().value.size(), 1u);
  b.send(SectionCommand_::BattleSocket{Battle::Error{}});
  EXPECT_TRUE(b.status().battleSocketCommandQueue.isNone());
  EXPECT_EQ(lines("battle connection ended: Error"), 1);

  b.logic().changeState(std::make_shared<logic::LogicScene>(
                            b.logic(), std::make_shared<const common::data::scene::SceneKind>(common::data::scene::SceneKind::Home{}),
                            "Home"),
                        nullptr);
  EXPECT_TRUE(b.status().cooperationRoomStatus.isNone());
  EXPECT_EQ(lines("room connection closed: its scene is left"), 1);
  EXPECT_EQ(b.scene().inputCount(), inputs);
}

// Queued toasts show one at a time, each told as one line when it starts;
// a pause holds the next one back, a skip fades the shown one out. A touch
// that begins counts as one effect; its moves and end only move it.
TEST(LogicInputTest, ToastsShowOneAtATimeAsALineAndTouchesCountAsEffects) {
  vztest::NoteCapture notes;
  jp::tenu::util::Note::setTags({}, {});
  LogicBooted b;
  using ToastKind = ui::component::toast::ToastKind;
  using State = productionView::toast::ToastState;
  const auto toastLines = [&] { return vztest::linesWith(notes, "toast: "); };
  b.logic().globalLogic().pauseToast();
  b.logic().globalLogic().queueToast(ToastKind::Mission{{}, "First", "done", false});
  b.logic().globalLogic().queueToast(ToastKind::GrowthFund{3});
  b.frame(3);
  EXPECT_EQ(toastLines(), 0);
  b.logic().globalLogic().unpauseToast();
  b.frame();
  EXPECT_EQ(toastLines(), 1);
  EXPECT_TRUE(b.status().toastLogic.state.is<State::FadeIn>());
  b.send(SectionCommand_::Toast{productionView::toast::ToastInput::Skip});
  EXPECT_TRUE(b.status().toastLogic.state.is<State::FadeOut>());
  b.frame(logic::ToastSteps::kFadeFrames + 1);
  EXPECT_EQ(toastLines(), 2);  // the second starts once the first is gone
  EXPECT_TRUE(b.status().toastLogic.queue.empty());
  EXPECT_EQ(vztest::linesWith(notes, "toast: First done"), 1);

  using Touch = productionView::touchEffect::TouchEffectInput;
  using TouchState = productionView::touchEffect::TouchEffectState;
  b.send(SectionCommand_::TouchEffect{Touch::Begin{1, 10, 20}});
  b.send(SectionCommand_::TouchEffect{Touch::Move{2, 50, 50}});  // another finger's
  EXPECT_TRUE(b.status().touchEffectLogic.state.is<TouchState::Touching>());
  b.send(SectionCommand_::TouchEffect{Touch::Move{1, 30, 40}});
  EXPECT_TRUE(b.status().touchEffectLogic.state.is<TouchState::Dragging>());
  EXPECT_EQ(b.status().touchEffectLogic.currentX, 30);
  EXPECT_EQ(b.status().touchEffectLogic.touchX, 10);
  b.send(SectionCommand_::TouchEffect{Touch::End{1, 30, 40}});
  EXPECT_TRUE(b.status().touchEffectLogic.state.is<TouchState::None>());
  b.send(SectionCommand_::TouchEffect{Touch::Begin{1, 0, 0}});
  b.send(SectionCommand_::TouchEffect{Touch::Cancel{}});
  EXPECT_EQ(b.logic().touchEffects(), 2);
}

// The push token goes to the analytics section, whose binding is not this
// client's: the input stops at the root logic, dropped by nobody.
TEST(LogicInputTest, APushTokenGoesToTheAnalyticsSectionAndNotToTheScene) {
  vztest::NoteCapture notes;
  jp::tenu::util::Note::setTags({}, {});
  LogicBooted b;
  const auto before = b.scene().inputCount();
  b.send(SectionCommand_::Lumora{lumora::LumoraInput::ReceivedToken{"t"}});
  EXPECT_EQ(b.scene().inputCount(), before);
  for (const auto& t : notes.texts()) EXPECT_EQ(t.find("dropped Lumora"), std::string::npos) << t;
}

// A toast part of one overflow record: free mana past its cap by `amount`.
::vavuzav::remote::common::CommonResponseToastSection overflowPart(lang::Int amount) {
  ::vavuzav::remote::common::overflow::CommonResponseOverflowInfo freeMana;
  freeMana.process_type = {1};
  freeMana.free_mana = lang::Some(common::data::player::mana::FreeMana{amount});
  return {lang::None, lang::Some(std::vector<::vavuzav::remote::common::overflow::CommonResponseOverflowInfo>{freeMana})};
}

::vavuzav::remote::common::CommonResponse responseWithToast(lang::Int amount) {
  ::vavuzav::remote::common::CommonResponse response;
  response.over_max = overflowPart(amount).over_max;
  return response;
}

// The free-mana amounts of the overflow toasts, the one on screen first,
// then those queued.
std::vector<lang::Int> overflowToasts(const reproduce::LogicStatus& status) {
  using productionView::toast::ToastState;
  std::vector<ui::component::toast::ToastKind> toasts;
  if (const auto* in = status.toastLogic.state.getIf<ToastState::FadeIn>()) toasts.push_back(in->p0);
  if (const auto* shown = status.toastLogic.state.getIf<ToastState::Show>()) toasts.push_back(shown->p0);
  toasts.insert(toasts.end(), status.toastLogic.queue.begin(), status.toastLogic.queue.end());
  std::vector<lang::Int> amounts;
  for (const auto& toast : toasts) {
    using Item = common::data::overflow::OverflowItemKind;
    amounts.push_back(toast.as<ui::component::toast::ToastKind::Overflow>().value.as<Item::FreeMana>().p0.value);
  }
  return amounts;
}

// A common response before the server data is loaded is dropped whole.
// After it, while the global data is still loading, a response's toast
// part waits in the status with the parts the server client stores there,
// in arrival order, and the logic's steps leave them waiting. The first
// response once the global data is loaded shows them, oldest first, and
// then its own; no response reaches the scene.
TEST(LogicInputTest, HeldToastPartsShowAtTheNextCommonResponseAfterTheGlobalLoadBeforeItsOwn) {
  LogicBooted b;
  const auto& held = b.status().unprocessedCommonToastResponseList;
  const auto before = b.scene().inputCount();
  b.send(SectionCommand_::ReceiveCommonResponse{responseWithToast(1)});
  EXPECT_TRUE(held.empty());
  b.status().loadedData = lang::Some(common::data::save::LoadedData{});
  b.send(SectionCommand_::StoreCommonToastResponse{overflowPart(2)});
  b.send(SectionCommand_::ReceiveCommonResponse{responseWithToast(3)});
  b.send(SectionCommand_::ReceiveCommonResponse{::vavuzav::remote::common::CommonResponse{}});  // no toast part
  b.send(SectionCommand_::StoreCommonToastResponse{overflowPart(4)});
  ASSERT_EQ(held.size(), 3u);
  EXPECT_EQ(held[1].over_max, overflowPart(3).over_max);
  b.status().loadedAssetGroups.push_back(asset::AssetGroupKind::Global{false});
  b.frame(3);
  EXPECT_EQ(held.size(), 3u);
  EXPECT_TRUE(overflowToasts(b.status()).empty());
  b.send(SectionCommand_::ReceiveCommonResponse{responseWithToast(5)});
  EXPECT_TRUE(held.empty());
  EXPECT_EQ(overflowToasts(b.status()), (std::vector<lang::Int>{2, 3, 4, 5}));
  // The first already showing from the step after the input.
  EXPECT_TRUE(b.status().toastLogic.state.is<productionView::toast::ToastState::FadeIn>());
  EXPECT_EQ(b.scene().inputCount(), before);
}

// A response's own toasts show only once its player sections are merged:
// one whose sections the player model refuses shows the parts held before
// it, and none of its own.
TEST(LogicInputTest, ARefusedCommonResponseShowsTheHeldToastsButNoneOfItsOwn) {
  LogicBooted b;
  common::data::save::LoadedData loaded;
  loaded.player = std::make_shared<common::data::save::PlayerSaveData>();
  b.status().loadedData = lang::Some(loaded);
  b.send(SectionCommand_::StoreCommonToastResponse{overflowPart(2)});
  b.status().loadedAssetGroups.push_back(asset::AssetGroupKind::Global{false});
  auto response = responseWithToast(3);
  // A character the player does not own yet, without its entry count.
  ::vavuzav::remote::common::character::CommonResponseCharacterInfo newcomer;
  newcomer.character_id = {9};
  response.character_list = lang::Some(std::vector{newcomer});
  try {
    b.send(SectionCommand_::ReceiveCommonResponse{response});
    FAIL() << "the response was not refused";
  } catch (const error::ClientError& e) {
    EXPECT_EQ(e.code(), 2274);
  }
  EXPECT_TRUE(b.status().unprocessedCommonToastResponseList.empty());
  EXPECT_EQ(overflowToasts(b.status()), (std::vector<lang::Int>{2}));
}

// Its player sections reach the player model, and the scene refreshes only
// when one was present.
TEST(LogicInputTest, ACommonResponsesPlayerSectionsAreMergedAndTheSceneRefreshed) {
  LogicBooted b;
  common::data::save::LoadedData loaded;
  loaded.player = std::make_shared<common::data::save::PlayerSaveData>();
  loaded.player->items[{3}] = 2;
  b.status().loadedData = lang::Some(loaded);
  const auto refreshes = b.scene().refreshes();
  b.send(SectionCommand_::ReceiveCommonResponse{::vavuzav::remote::common::CommonResponse{}});
  EXPECT_EQ(b.scene().refreshes(), refreshes);
  ::vavuzav::remote::common::CommonResponse response;
  response.item_list = lang::Some(std::map<::vavuzav::master::generated::ItemId, lang::Int>{{{3}, 0}, {{4}, 6}});
  b.send(SectionCommand_::ReceiveCommonResponse{response});
  EXPECT_EQ(b.scene().refreshes(), refreshes + 1);
  EXPECT_EQ(loaded.player->items, (std::map<::vavuzav::master::generated::ItemId, lang::Int>{{{4}, 6}}));
}

TEST(LogicErrorTest, ServerFailuresOpenTheirDialogAndTheGenericOneLeadsToTheTitle) {
  using Kind = remote::RemoteErrorKind;
  {
    LogicBooted b;
    b.send(SectionCommand_::RemoteCommon{remote::RemoteCommonInput::Error{
        remote::RemoteError::make(Kind::ApplicationVersionError{{"update", "https://example.invalid"}}, "u")}});
    ASSERT_EQ(b.scene().dialogs().size(), 1u);
    EXPECT_EQ(b.scene().dialogs()[0].kind, "ApplicationVersionError");
  }
  {
    LogicBooted b;
    b.send(SectionCommand_::RemoteCommon{remote::RemoteCommonInput::Error{remote::RemoteError::make(Kind::Timeout{}, "u")}});
    ASSERT_EQ(b.scene().dialogs().size(), 1u);
    EXPECT_EQ(b.scene().dialogs()[0].kind, "Error");
    b.scene().closeDialog();
    EXPECT_EQ(b.logic().state()->sceneName(), "Title");
  }
  {
    LogicBooted b;
    b.send(SectionCommand_::PaymentCommon{payment::PaymentCommonInput::Error{
        payment::PlatformPurchaseFailureReason::PurchaseUnsupported{}}});
    ASSERT_TRUE(b.status().paymentStatus.isSome());
    EXPECT_TRUE(b.status().paymentStatus.get().is<payment::PaymentStatus::Unsupported>());
    b.scene().closeDialog();
    EXPECT_EQ(b.logic().state()->sceneName(), "Title");
  }
}

// A failed asset download leads to the title; a failure of the platform's
// game services only closes its dialog.
TEST(LogicErrorTest, DownloadAndAchievementFailuresShowTheirErrorAndCloseAsTheirKindSays) {
  {
    LogicBooted b;
    assetDownloader::AssetDownloaderError error;
    error.description = "download failed";
    error.kind = assetDownloader::AssetDownloaderErrorKind::DownloadError{"a/b"};
    b.send(SectionCommand_::AssetDownloaderCommon{assetDownloader::AssetDownloaderCommonInput::Error{error}});
    ASSERT_EQ(b.scene().dialogs().size(), 1u);
    EXPECT_EQ(b.scene().dialogs()[0].message, "download failed");
    b.scene().closeDialog();
    EXPECT_EQ(b.logic().state()->sceneName(), "Title");
  }
  {
    LogicBooted b;
    achievement::AchievementError error;
    error.description = "sign-in failed";
    error.kind = achievement::AchievementErrorKind::GameCenterError{3, "no"};
    b.send(SectionCommand_::AchievementCommon{achievement::AchievementCommonInput::Error{error}});
    ASSERT_EQ(b.scene().dialogs().size(), 1u);
    EXPECT_EQ(b.scene().dialogs()[0].message, "sign-in failed");
    const std::string before = b.logic().state()->sceneName();
    b.scene().closeDialog();
    EXPECT_EQ(b.logic().state()->sceneName(), before);
  }
}

// A game-services failure goes to the root logic, not to the flow that
// waits behind a Connecting dialog: the root logic closes such dialogs
// (running their close actions, which remove the flows), and no other
// error does.
TEST(LogicErrorTest, AnAchievementFailureClosesTheConnectingDialogsBelowTheLogic) {
  LogicBooted b;
  auto manager = std::make_shared<logic::ProcessingDialogManager>();
  b.logic().gearOutside().getImplement().addChild(manager);
  int closed = 0;
  const auto entry = manager->open(logic::ProcessingDialogKind::Connecting, [&] { ++closed; });

  assetDownloader::AssetDownloaderError other;
  other.kind = assetDownloader::AssetDownloaderErrorKind::DownloadError{"a/b"};
  b.send(SectionCommand_::AssetDownloaderCommon{assetDownloader::AssetDownloaderCommonInput::Error{other}});
  EXPECT_TRUE(entry->open);
  b.scene().closeDialog();

  achievement::AchievementError error;
  error.kind = achievement::AchievementErrorKind::GooglePlayGamesError{0, "no token"};
  b.send(SectionCommand_::AchievementCommon{achievement::AchievementCommonInput::Error{error}});
  ASSERT_EQ(b.scene().dialogs().size(), 1u);
  EXPECT_FALSE(entry->open);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(manager->openEntries().empty());
}

// While a snapshot is prepared a download error is only logged: no report,
// no dialog.
TEST(LogicErrorTest, ADownloadErrorWhileASnapshotIsPreparedOpensNoDialog) {
  LogicBooted b(sceneSnapshot(vztest::homeScene()), false);
  ASSERT_TRUE(b.logic().snapshotTarget().isSome());
  const assetDownloader::AssetDownloaderError error(assetDownloader::AssetDownloaderErrorKind::IoError{"ioError"});
  vztest::withRecord(
      SectionCommand_::AssetDownloaderCommon{assetDownloader::AssetDownloaderCommonInput::Error{error}}, -1,
      [&](const SectionCommandRecord& record) { b.logic().notifyEvent(record, lang::SourcePos::here()); });
  auto crash = b.logic().gearOutside().getImplement().absorb<crash::CrashUtil>();
  EXPECT_EQ(crash->getServerError(), nullptr);
  b.frame(3);
  EXPECT_EQ(b.logic().state()->sceneName(), "Home");
  EXPECT_TRUE(b.scene().dialogs().empty());
}

TEST(LogicErrorTest, AMissingFileBeforeAnyDownloadIsACodedError) {
  LogicBooted b;
  try {
    b.send(SectionCommand_::FileNotFound{asset::file::FileNotFoundInput::Error{"a/b.png"}});
    FAIL() << "no error";
  } catch (const error::ClientError& e) {
    EXPECT_EQ(e.code(), 8102);
  }
}

TEST(LogicClockTest, TimeInputsAndTheDeferredDayChange) {
  LogicBooted b;
  using In = clock::ClockInput;
  const auto t = [](double ms) { return common::time::AppTime::make(ms); };
  b.send(SectionCommand_::Clock{In::UpdateTime{5}});
  EXPECT_TRUE(b.status().currentTime.isNone());
  b.send(SectionCommand_::Clock{In::Initialize{t(1.6e12), 10}});
  ASSERT_TRUE(b.status().currentTime.isSome());
  EXPECT_EQ(b.status().currentTime.get().elapsedTime, 10 + 1000.0 / 60);  // one step since

  b.send(SectionCommand_::Clock{In::RequireChangeDate{t(1), t(2)}});
  b.send(SectionCommand_::Clock{In::RequireChangeDate{t(3), t(4)}});
  bool continued = false;
  b.logic().changeDateIfRequired([&] { continued = true; });
  EXPECT_FALSE(continued);
  ASSERT_EQ(b.scene().dialogs().size(), 1u);
  EXPECT_NE(b.scene().dialogs()[0].message.find("change_date_dialog_message"), std::string::npos);
  b.logic().changeDateIfRequired([&] { continued = true; });
  EXPECT_TRUE(continued);  // nothing pending: at once
  b.scene().closeDialog();
  EXPECT_EQ(b.logic().state()->sceneName(), "Title");
}

// VerifyTime asks the server for its header (whose reply brings the time)
// once server data is loaded, and not before.
TEST(LogicClockTest, VerifyTimeAsksTheServerOnlyOnceDataIsLoaded) {
  auto config = std::make_shared<config::core::DevConfig>();
  config->remote = config::kind::RemoteKind::DummyRemote{};
  for (const bool loaded : {false, true}) {
    std::vector<std::string> heard;
    LogicBooted b(nullptr, false, config);
    dynamic_cast<remote::dummy::DummyRemote&>(*b.top->remote()).setAnswerListener(
        [&](const std::string& operation, const std::string&) { heard.push_back(operation); });
    if (loaded) b.status().loadedData = lang::Some(common::data::save::LoadedData{});
    input::RootSend::instant(b.rootEntrance(), SectionCommand_::Clock{clock::ClockInput::VerifyTime{}});
    b.frame(3);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "toolGetHeaderResponse"), loaded ? 1 : 0) << loaded;
  }
}

}  // namespace
}  // namespace vavuzav::context
