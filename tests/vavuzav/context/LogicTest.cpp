// The root logic in the booted composition root: its start from each kind
// of snapshot, its input switch, the failures it shows, the day change.
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/logic/ProcessingDialogManager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "jp/tenu/util/TenuError.hpp"
#include "lang/Show.hpp"
#include "platform/EventQueue.hpp"
#include "platform/display/DisplayContainer.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/group/AssetGroup.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/common/data/attention/config/AttentionConfigTables.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/context/SectionCommand_/AchievementCommon.hpp"
#include "vavuzav/context/SectionCommand_/AssetDownloaderCommon.hpp"
#include "vavuzav/context/SectionCommand_/BackButton.hpp"
#include "vavuzav/context/SectionCommand_/Battery.hpp"
#include "vavuzav/context/SectionCommand_/BatteryMeasuring.hpp"
#include "vavuzav/context/SectionCommand_/Clock.hpp"
#include "vavuzav/context/SectionCommand_/FileNotFound.hpp"
#include "vavuzav/context/SectionCommand_/FpsMeasuring.hpp"
#include "vavuzav/context/SectionCommand_/LocalStoreLoad.hpp"
#include "vavuzav/context/SectionCommand_/LogicReady.hpp"
#include "vavuzav/context/SectionCommand_/Lumora.hpp"
#include "vavuzav/context/SectionCommand_/NewsInterruptFlag.hpp"
#include "vavuzav/context/SectionCommand_/PaymentCommon.hpp"
#include "vavuzav/context/SectionCommand_/ReceiveCommonResponse.hpp"
#include "vavuzav/context/SectionCommand_/RemoteCommon.hpp"
#include "vavuzav/context/SectionCommand_/SplashView.hpp"
#include "vavuzav/context/SectionCommand_/Toast.hpp"
#include "vavuzav/context/SectionCommand_/TouchEffect.hpp"
#include "vavuzav/context/SectionCommandRecordTools.hpp"
#include "vavuzav/context/input/RootSend.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderError.hpp"
#include "vavuzav/context/crash/CrashUtil.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/missionCounter/MissionCounterLogic.hpp"
#include "vavuzav/context/missionCounter/MissionCounterLogicForOtherLogic.hpp"
#include "vavuzav/context/logic/ChangingDateAvailability.hpp"
#include "vavuzav/context/logic/LogicScene.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "jp/tenu/util/Note.hpp"
#include "support/NoteCapture.hpp"
#include "support/InputRecord.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/asset/logic/LogicAssetContainer.hpp"
#include "vavuzav/context/input/HookDispatcherProvider.hpp"
#include "vavuzav/remote/common/CommonResponse.hpp"
#include "vavuzav/scene/battle/battle/debug/BattleDebugSettings.hpp"
#include "vavuzav/context/standin/StandInLoading.hpp"
#include "vavuzav/context/reproduce/AdvancedReproduce.hpp"
#include "vavuzav/context/Hook.hpp"

namespace vavuzav::context {
namespace {

using common::data::scene::SceneKind;
using logic::LogicScene;

struct LogicBooted {
  std::shared_ptr<platform::display::HeadlessDisplayContainer> root =
      std::make_shared<platform::display::HeadlessDisplayContainer>();
  platform::EventQueue events;
  double now = 0;
  std::shared_ptr<config::core::DevConfig> config = std::make_shared<config::core::DevConfig>();
  std::shared_ptr<Top> top;

  explicit LogicBooted(std::shared_ptr<reproduce::SnapshotImpl> snapshot = nullptr, bool firstFrame = true,
                  std::shared_ptr<config::core::DevConfig> given = nullptr) {
    if (given) config = std::move(given);
    top = std::make_shared<Top>(TopPlatform{root, [this] { return now; }, &events}, config, std::move(snapshot));
    top->initialize();
    if (firstFrame) frame();
  }
  ~LogicBooted() {
    if (top) top->dispose();
  }
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      now += 1000.0 / 60;
      root->dispatchEnterFrame();
      jp::tenu::util::Delay::step();
      events.pump();
    }
  }
  Logic& logic() { return top->logic(); }
  reproduce::LogicStatus& status() { return *logic().logicStatus(); }
  LogicScene& scene() { return dynamic_cast<LogicScene&>(*logic().state()); }
  // One constructor's payload through the root entrance, then a frame.
  template <class C>
  void send(C payload) {
    input::RootSend::instant(*top->hook().dispatcher(), std::move(payload));
    frame();
  }
};

std::shared_ptr<reproduce::SnapshotImpl> sceneSnapshot(SceneKind scene, bool withData = true) {
  auto status = std::make_shared<reproduce::LogicStatus>();
  if (withData) status->loadedData = lang::Some(common::data::save::LoadedData{});
  return std::make_shared<reproduce::SnapshotImpl>(
      reproduce::SnapshotImpl{reproduce::SnapshotKind::Scene{std::move(scene)}, std::move(status)});
}

TEST(LogicStartTest, AnInitializeSnapshotEntersTheSplashSceneAtOnce) {
  LogicBooted b;
  EXPECT_EQ(b.logic().state()->sceneName(), "SplashScene");
  ASSERT_TRUE(b.logic().oldState());
  EXPECT_EQ(b.logic().oldState()->sceneName(), "LogicInitialize");
  EXPECT_TRUE(b.logic().snapshotTarget().isNone());
}

// A Scene snapshot enters its scene once both loadings have reported their
// end (their inputs reach the logic unlogged: the gateway is in its
// snapshot mode until then).
TEST(LogicStartTest, ASceneSnapshotEntersItsSceneAfterTheGlobalLoading) {
  LogicBooted b(sceneSnapshot(SceneKind::Home{lang::None}));
  b.frame(3);
  EXPECT_TRUE(b.logic().snapshotTarget().isNone());
  EXPECT_EQ(b.logic().state()->sceneName(), "Home");
  b.send(SectionCommand_::Battery{battery::BatteryInput::UpdateBatteryInfo{0.5, battery::BatteryState{2}}});
  EXPECT_EQ(b.status().batteryLevel, 0.5);
}

// Of the groups a Scene snapshot's status had loaded, only the resident
// ones (the global group with the status's own before-download flag) go to
// the initial loading; the global loading loads them all, and then they are
// the status's loaded groups.
TEST(LogicStartTest, ASceneSnapshotLoadsItsResidentGroupsFirstThenAllItHad) {
  using G = asset::AssetGroupKind;
  const std::vector<G> had = {G::Title{}, G::Global{true}, G::Home{}, G::Global{false}, G::Loading{}};
  auto snapshot = sceneSnapshot(SceneKind::Home{lang::None});
  snapshot->logicStatus->loadedAssetGroups = had;
  LogicBooted b(snapshot);
  b.frame(3);
  EXPECT_EQ(b.logic().state()->sceneName(), "Home");
  // Server data is loaded, so the tutorial's download is behind: Global(false).
  EXPECT_EQ(b.top->loading().initialGroups(), (std::vector<G>{G::Global{false}, G::Loading{}}));
  EXPECT_EQ(b.top->loading().globalGroups(), had);
  EXPECT_EQ(b.status().loadedAssetGroups, had);
}

// Each loading's groups are resolved when it starts and handed to it; the
// loading stand-in gives each an empty cache of both phases. Headless the
// resident groups' leading handlers find no master table (8013): the list
// is dropped with one warning and the loading goes on. The global loading
// resolves the snapshot's groups again; the home group needs a town
// content, so that resolution fails with one warning and no list is held.
// Either way the scene starts and no list is left.
TEST(LogicStartTest, ASnapshotsLoadingsAreHandedTheirResolvedGroupsAndGoOnWhereTheyFail) {
  using G = asset::AssetGroupKind;
  vztest::NoteCapture notes;
  const std::vector<G> resident = {G::Global{false}, G::Loading{}};
  const std::vector<G> had = {G::Global{false}, G::Loading{}, G::Home{}};
  auto snapshot = sceneSnapshot(SceneKind::Home{lang::None});
  snapshot->logicStatus->loadedAssetGroups = had;
  LogicBooted b(snapshot);
  b.frame(3);
  EXPECT_EQ(b.logic().state()->sceneName(), "Home");
  EXPECT_TRUE(b.logic().loadingAssetGroups().isNone());
  const auto& initial = b.top->loading().initialResolvedGroups();
  ASSERT_EQ(initial.size(), 2u);
  for (std::size_t i = 0; i < initial.size(); ++i) {
    EXPECT_EQ(initial[i].kind, resident[i]);
    EXPECT_TRUE(b.logic().asset().leadingAssetContainer().getCache(resident[i]));
    EXPECT_TRUE(b.logic().asset().followingAssetContainer().getCache(resident[i]));
  }
  EXPECT_TRUE(b.top->loading().globalResolvedGroups().empty());
  std::vector<std::string> warnings;
  for (const auto& t : notes.texts()) {
    if (t.find("asset groups of the ") != std::string::npos) warnings.push_back(t);
  }
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("initial loading dropped: their leading handlers failed: [ClientError]:8013:"),
            std::string::npos)
      << warnings[0];
  EXPECT_NE(warnings[1].find("global loading not resolved: "), std::string::npos) << warnings[1];
}

// A client without the real server reads the offline master data set in
// its global loading: the invitation configuration's row is there with
// the set's values (a replay's empty server reads the same); with the real
// server the global group lists no such table and nothing is read.
TEST(LogicStartTest, WithoutTheRealServerTheGlobalLoadingBringsTheOfflineInvitationConfiguration) {
  using common::data::attention::config::AttentionConfigTable;
  using G = asset::AssetGroupKind;
  for (const bool real : {false, true}) {
    auto config = std::make_shared<config::core::DevConfig>();
    if (!real) config->remote = config::kind::RemoteKind::EmptyRemote{};
    auto snapshot = sceneSnapshot(SceneKind::Home{lang::None});
    snapshot->logicStatus->loadedAssetGroups = {G::Loading{}, G::Global{false}};
    LogicBooted b(snapshot, true, config);
    b.frame(3);
    ASSERT_EQ(b.logic().state()->sceneName(), "Home") << real;
    EXPECT_TRUE(b.status().afterTutorialGlobalLoaded) << real;
    const auto table =
        b.logic().asset().getMasterTableMaybe(master::runtime::MasterTableClass::of<AttentionConfigTable>());
    if (real) {
      EXPECT_EQ(table, nullptr);
      continue;
    }
    ASSERT_NE(table, nullptr);
    const auto row = *std::static_pointer_cast<AttentionConfigTable>(table)->get_data().get(1);
    EXPECT_EQ(row.polling_delay.normal_seconds_range.min, 5);
    EXPECT_EQ(row.polling_delay.normal_seconds_range.max, 10);
    EXPECT_EQ(row.polling_delay.battle_seconds_range.max, 20);
    EXPECT_EQ(row.multi_attention_lifetime_seconds, 60);
    EXPECT_EQ(row.contribution_score_rate_to_parasite, 0.1);
    EXPECT_EQ(row.disable.decline.count_limit, 3);
    EXPECT_EQ(row.disable.expire.duration_seconds, 600);
  }
}

// The global loading's groups hear its two reports in order, leading then
// following, while the snapshot is still being prepared; its completion
// drops the list before the scene starts.
// Until the global loading holds the groups of a snapshot that had two
// groups whose contents need no master data.
std::vector<asset::group::AssetGroup> untilTheGlobalLoadingHoldsItsGroups(LogicBooted& b) {
  for (int i = 0; i < 5 && b.top->loading().globalResolvedGroups().empty(); ++i) b.frame();
  return b.top->loading().globalResolvedGroups();
}

std::shared_ptr<reproduce::SnapshotImpl> newsAndDebugSnapshot() {
  auto snapshot = sceneSnapshot(SceneKind::Home{lang::None});
  snapshot->logicStatus->loadedAssetGroups = {asset::AssetGroupKind::News{}, asset::AssetGroupKind::Debug{}};
  return snapshot;
}

TEST(LogicStartTest, TheGlobalLoadingsGroupsHearLeadingThenFollowingBeforeItCompletes) {
  LogicBooted b(newsAndDebugSnapshot(), false);
  const auto groups = untilTheGlobalLoadingHoldsItsGroups(b);
  ASSERT_EQ(groups.size(), 2u);
  ASSERT_TRUE(b.logic().loadingAssetGroups().isSome());
  EXPECT_EQ(b.logic().loadingAssetGroups().get()[0].builder, groups[0].builder);
  std::vector<std::string> runs;
  for (const auto& g : groups) {
    const std::string name = lang::show(g.kind);
    g.builder->leadingLogicLoadedDispatcher().add([&, name](asset::logic::LeadingLogicAssetCache&) {
      runs.push_back(name + " leading" + (b.logic().snapshotTarget().isSome() ? "" : " late"));
    });
    g.builder->followingLogicLoadedDispatcher().add([&, name](asset::logic::FollowingLogicAssetCache&) {
      runs.push_back(name + " following" + (b.logic().snapshotTarget().isSome() ? "" : " late"));
    });
  }
  b.frame(3);
  EXPECT_EQ(runs, (std::vector<std::string>{"News leading", "Debug leading", "News following", "Debug following"}));
  EXPECT_EQ(b.logic().state()->sceneName(), "Home");
  EXPECT_TRUE(b.logic().loadingAssetGroups().isNone());
}

// Only coded errors of the handlers are the loading's to absorb: a
// dispatch inside a running one is a fault and fails the frame.
TEST(LogicStartTest, ADispatchInsideARunningOneFailsTheSnapshotsFrame) {
  LogicBooted b(newsAndDebugSnapshot(), false);
  const auto groups = untilTheGlobalLoadingHoldsItsGroups(b);
  ASSERT_EQ(groups.size(), 2u);
  const auto builder = groups[1].builder;
  // Held weakly: the builder keeps its handlers, so a strong hold here
  // would keep both alive for ever.
  const std::weak_ptr<asset::group::AssetPathCollectionBuilder> weak = builder;
  builder->leadingLogicLoadedDispatcher().add([weak](asset::logic::LeadingLogicAssetCache& cache) {
    if (const auto held = weak.lock()) held->dispatchLeadingLogicLoaded(cache);
  });
  lang::Int code = 0;
  try {
    b.frame(3);
  } catch (const jp::tenu::util::TenuError& e) {
    code = e.code();
  }
  EXPECT_EQ(code, 1002);
}

// The global loading reports through its dispatcher, which delivers at
// the gateway's next per-frame work: the first frame fails. Disposed, the
// top object leaves nothing behind: the frame hub no longer listens, a
// second disposal (the restart's) does nothing, and once dropped nothing
// of its tree stays alive (the sanitizer build's leak check sees the rest).
TEST(LogicStartTest, ASceneSnapshotWithoutServerDataFailsTheFirstFrameAndLeavesNothingBehind) {
  auto root = std::make_shared<platform::display::HeadlessDisplayContainer>();
  platform::EventQueue events;
  double now = 0;
  auto top = std::make_shared<Top>(TopPlatform{root, [&now] { return now; }, &events},
                                   std::make_shared<config::core::DevConfig>(),
                                   sceneSnapshot(SceneKind::Home{lang::None}, false));
  top->initialize();
  lang::Int code = 0;
  try {
    now += 1000.0 / 60;
    root->dispatchEnterFrame();
  } catch (const error::ClientError& e) {
    code = e.code();
  }
  EXPECT_EQ(code, 2001);
  top->dispose();
  EXPECT_EQ(root->listenerCount(), 0u);
  const std::weak_ptr<jp::tenu::kabo::core::GearHolder> logic = top->logic().shared_from_this();
  const std::weak_ptr<Top> weakTop = top;
  top->dispose();
  top.reset();
  EXPECT_TRUE(weakTop.expired());
  EXPECT_TRUE(logic.expired());
}

TEST(LogicStartTest, TheErrorsOfASoftRestartOpenOneDialogThatEmptiesTheList) {
  auto snapshot = std::make_shared<reproduce::SnapshotImpl>(
      reproduce::SnapshotImpl{reproduce::SnapshotKind::Initialize{}, std::make_shared<reproduce::LogicStatus>()});
  snapshot->logicStatus->errorMessage = {error::ErrorInfo{{}, "E1", {}, "first"}, error::ErrorInfo{{}, "E2", {}, "second"}};
  LogicBooted b(snapshot);
  ASSERT_EQ(b.scene().dialogs().size(), 1u);
  EXPECT_EQ(b.scene().sceneName(), "SplashScene");
  EXPECT_TRUE(b.scene().closeDialog());
  EXPECT_TRUE(b.status().errorMessage.empty());
}

TEST(LogicSceneTest, TwoChangesDisposeTheSceneBeforeThePreviousOne) {
  LogicBooted b;
  std::weak_ptr<logic::ILogicScene> initial = b.logic().oldState();
  int changes = 0;
  b.logic().changeStateDispatcher().add([&] { ++changes; });
  b.logic().changeState(b.logic().createScene(SceneKind::Home{lang::None}), nullptr);
  EXPECT_TRUE(initial.expired());
  EXPECT_EQ(b.logic().oldState()->sceneName(), "SplashScene");
  EXPECT_TRUE(dynamic_cast<LogicScene&>(*b.logic().oldState()).dispatchersDisabled());
  EXPECT_EQ(changes, 1);
}

// Each scene entered holds its asset groups; one whose groups need a town
// content before any is chosen holds none and says so once.
TEST(LogicSceneTest, EnteringASceneResolvesItsAssetGroups) {
  LogicBooted b;
  vztest::NoteCapture notes;
  b.status().townContentId = lang::None;
  b.logic().changeState(b.logic().createScene(SceneKind::Home{lang::None}), nullptr);
  EXPECT_TRUE(b.logic().sceneAssetGroups().isNone());
  int warnings = 0;
  for (const auto& text : notes.texts()) {
    if (text.find("asset groups of Home not resolved") != std::string::npos) ++warnings;
  }
  EXPECT_EQ(warnings, 1);

  b.logic().changeState(b.logic().createScene(SceneKind::CompanyLogo{false}), nullptr);
  ASSERT_TRUE(b.logic().sceneAssetGroups().isSome());
  EXPECT_EQ(b.logic().sceneAssetGroups().get(),
            (std::vector<asset::AssetGroupKind>{asset::AssetGroupKind::Loading{}, asset::AssetGroupKind::Title{}}));

  b.status().townContentId = lang::Some(master::generated::TownContentId{3});
  b.logic().changeState(b.logic().createScene(SceneKind::Home{lang::None}), nullptr);
  ASSERT_TRUE(b.logic().sceneAssetGroups().isSome());
  EXPECT_EQ(b.logic().sceneAssetGroups().get().back(), asset::AssetGroupKind{asset::AssetGroupKind::Town{{3}}});
}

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

// The root logic's own inputs whose handlers belong to parts not built yet
// stop at the root logic with one log line each naming the input; none of
// them reaches the scene.
TEST(LogicInputTest, InputsOfUnbuiltHandlersAreDroppedWithOneLineNamingThem) {
  // Every logger shown (the first filter set stays for the process's run).
  vztest::NoteCapture notes;
  jp::tenu::util::Note::setTags({}, {});
  LogicBooted b;
  const auto before = b.scene().inputCount();
  const auto dropsNamingIt = [&](auto input) {
    const std::string name(decltype(input)::kConstructorName);
    const auto lines = notes.texts().size();
    b.send(std::move(input));
    std::size_t naming = 0;
    for (std::size_t i = lines; i < notes.texts().size(); ++i) {
      naming += notes.texts()[i].find("dropped " + name + ":") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(naming, 1u) << name;
  };
  dropsNamingIt(SectionCommand_::TouchEffect{});
  dropsNamingIt(SectionCommand_::Toast{});
  EXPECT_EQ(b.scene().inputCount(), before);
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

// A common response before the server data is loaded is dropped whole;
// after it, its toast part waits in the status while the global data is not
// loaded, and comes out, after the parts held before it, once it is; the
// response never reaches the scene.
TEST(LogicInputTest, ACommonResponseIsDroppedBeforeDataAndItsToastsQueuedAfter) {
  LogicBooted b;
  ::vavuzav::remote::common::CommonResponse response;
  ::vavuzav::remote::common::overflow::CommonResponseOverflowInfo freeMana;
  freeMana.process_type = {1};
  freeMana.free_mana = lang::Some(common::data::player::mana::FreeMana{40});
  response.over_max = lang::Some(std::vector<::vavuzav::remote::common::overflow::CommonResponseOverflowInfo>{freeMana});
  const auto before = b.scene().inputCount();
  b.send(SectionCommand_::ReceiveCommonResponse{response});
  EXPECT_TRUE(b.status().unprocessedCommonToastResponseList.empty());
  b.status().loadedData = lang::Some(common::data::save::LoadedData{});
  b.send(SectionCommand_::ReceiveCommonResponse{response});
  b.send(SectionCommand_::ReceiveCommonResponse{::vavuzav::remote::common::CommonResponse{}});  // no toast part
  ASSERT_EQ(b.status().unprocessedCommonToastResponseList.size(), 1u);
  EXPECT_EQ(b.status().unprocessedCommonToastResponseList[0].over_max, response.over_max);
  EXPECT_TRUE(b.status().toastLogic.queue.empty());
  b.status().loadedAssetGroups.push_back(asset::AssetGroupKind::Global{false});
  b.send(SectionCommand_::ReceiveCommonResponse{response});
  EXPECT_TRUE(b.status().unprocessedCommonToastResponseList.empty());
  EXPECT_EQ(b.status().toastLogic.queue.size(), 2u);
  EXPECT_EQ(b.scene().inputCount(), before);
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

// The scene keeps the latest input, not all: a long run holds one.
TEST(LogicSceneTest, TheSceneCountsItsInputsAndKeepsTheLatestOnly) {
  LogicBooted b;
  for (lang::Int i = 0; i < 50; ++i) b.send(SectionCommand_::BackButton{BackButtonInput{i % 2}});
  EXPECT_EQ(b.scene().inputCount(), 50);
  EXPECT_EQ(SectionCommandRecordTools::toString(*b.scene().lastInput()),
            "[SectionCommandRecord index: -1, command: BackButton(1)]");
}

// The splash ends by itself in CompanyLogo(false) and tapped in
// CompanyLogo(true).
TEST(LogicSceneTest, TheSplashEndsInTheCompanyLogoTappedOrNot) {
  using Splash = ::vavuzav::scene::splash::SplashViewInput;
  for (const auto& [input, tapped] : {std::pair{Splash::DisplayCompleted, false}, std::pair{Splash::DisplayTapped, true}}) {
    LogicBooted b;
    ASSERT_EQ(b.logic().state()->sceneName(), "SplashScene");
    b.send(SectionCommand_::SplashView{input});
    const auto* kind = b.logic().state()->sceneKind();
    ASSERT_TRUE(kind);
    ASSERT_TRUE(kind->is<SceneKind::CompanyLogo>());
    EXPECT_EQ(kind->as<SceneKind::CompanyLogo>().value, tapped);
  }
}

// The frame loop asks the game state whether the application is active:
// with the status's flag false, frames take no logic step.
TEST(LogicStartTest, AnInactiveStatusTakesNoLogicStep) {
  LogicBooted b;
  EXPECT_TRUE(b.status().isApplicationActive);  // set when the snapshot is applied
  const auto steps = b.logic().steps();
  b.status().isApplicationActive = false;
  b.frame(5);
  EXPECT_EQ(b.logic().steps(), steps);
  b.status().isApplicationActive = true;
  b.frame(2);
  EXPECT_GT(b.logic().steps(), steps);
}

// The mission counter is the root logic's child, offered to the scenes and
// stepped with every logic step.
TEST(LogicStartTest, TheMissionCounterIsOfferedAndSteppedWithTheLogic) {
  LogicBooted b;
  auto& gear = b.logic().gearOutside().getImplement();
  const auto counter = std::dynamic_pointer_cast<missionCounter::MissionCounterLogic>(
      gear.absorb<missionCounter::MissionCounterLogicForOtherLogic>());
  ASSERT_TRUE(counter);
  counter->notifyStartCharacterDetailZoom();
  const auto steps = b.logic().steps();
  b.frame(3);
  EXPECT_GT(b.logic().steps(), steps);
  EXPECT_EQ(counter->get_characterDetailZoomFrameCount(), b.logic().steps() - steps);
}

// The root logic's registry, as its scenes and parts find it.
TEST(LogicStartTest, TheRootLogicRegistersItsPartsAndBooksTheDispatcherProvider) {
  LogicBooted b;
  auto& gear = b.logic().gearOutside().getImplement();
  EXPECT_EQ(gear.absorb<Logic>().get(), &b.logic());
  EXPECT_EQ(gear.absorb<reproduce::LogicStatus>(), b.logic().logicStatus());
  EXPECT_EQ(gear.absorb<global::GlobalLogic>().get(), &b.logic().globalLogic());
  EXPECT_TRUE(gear.absorbWithKey<jp::tenu::util::Note>(NoteTag::CancelInput));
  ASSERT_TRUE(b.logic().hookDispatcherProvider());
  EXPECT_EQ(gear.absorb<input::HookDispatcherProvider>(), b.logic().hookDispatcherProvider());
  // The asset container is a child of the root logic, disposed with it.
  EXPECT_FALSE(b.logic().asset().gearOutside().isDisposed());
  b.top->dispose();
  EXPECT_TRUE(b.logic().asset().gearOutside().isDisposed());
}

// The container reads its settings from the live state and the
// configuration, at each call.
TEST(LogicStartTest, TheAssetContainerReadsTheConfigurationAndTheDebugOverrides) {
  LogicBooted b;
  const auto& asset = b.logic().asset();
  EXPECT_FALSE(asset.getIgnoreQuestPeriod());
  b.config->ignoreQuestPeriod = true;
  EXPECT_TRUE(asset.getIgnoreQuestPeriod());
  EXPECT_TRUE(asset.getOverrideQuestLevel().isNone());
  b.status().battleDebugSettings.overrideQuestLevel = lang::Some(lang::Int{42});
  EXPECT_EQ(asset.getOverrideQuestLevel(), lang::Some(lang::Int{42}));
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
  LogicBooted b(sceneSnapshot(SceneKind::Home{lang::None}), false);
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
    auto root = std::make_shared<platform::display::HeadlessDisplayContainer>();
    platform::EventQueue events;
    double now = 0;
    auto top = std::make_shared<Top>(TopPlatform{root, [&] { return now; }, &events}, config, nullptr);
    top->initialize();
    std::vector<std::string> heard;
    dynamic_cast<remote::dummy::DummyRemote&>(*top->remote()).setAnswerListener(
        [&](const std::string& operation, const std::string&) { heard.push_back(operation); });
    if (loaded) top->logic().logicStatus()->loadedData = lang::Some(common::data::save::LoadedData{});
    input::RootSend::instant(*top->hook().dispatcher(), SectionCommand_::Clock{clock::ClockInput::VerifyTime{}});
    for (int i = 0; i < 3; ++i) {
      now += 1000.0 / 60;
      root->dispatchEnterFrame();
      jp::tenu::util::Delay::step();
      events.pump();
    }
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "toolGetHeaderResponse"), loaded ? 1 : 0) << loaded;
    top->dispose();
  }
}

TEST(ChangingDateAvailabilityTest, ByTutorialMainLoopAndScene) {
  using A = logic::ChangingDateAvailability;
  const SceneKind home = SceneKind::Home{lang::None};
  // The battle's and the quest result's payloads hold members of the group
  // of scene types: made blank by their index, they need no more than the
  // enumeration's header.
  const auto blank = [](std::size_t index) {
    SceneKind kind;
    kind.selectBlank(index);
    return kind;
  };
  const SceneKind battle = blank(SceneKind::Variant::indexOf<SceneKind::Battle>());
  const SceneKind result = blank(SceneKind::Variant::indexOf<SceneKind::QuestResult>());
  const SceneKind box = SceneKind::BoxGacha{};
  const SceneKind title = SceneKind::Title{false};
  const struct {
    bool tutorial;
    bool mainLoop;
    const SceneKind* scene;
    lang::Int expected;
  } cases[] = {
      {false, true, &home, A::kChangeNow},   {true, true, &home, A::kNotNow},       {false, false, &home, A::kNotNow},
      {false, true, nullptr, A::kNotNow},    {false, true, &battle, A::kNotNow},    {false, true, &title, A::kNotNow},
      {false, true, &result, A::kChangeLater}, {false, true, &box, A::kChangeLater},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene ? std::string(SceneKind::kConstructors[c.scene->index()]) : "none");
    EXPECT_EQ(A::of(c.tutorial, c.mainLoop, c.scene), c.expected);
  }
}

}  // namespace
}  // namespace vavuzav::context
