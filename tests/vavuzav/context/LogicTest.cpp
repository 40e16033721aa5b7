// The root logic in the booted composition root: its start from each kind
// of snapshot, its scenes, the day change's availability. Its inputs,
// failures and clock: LogicInputTest.cpp.
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/config/kind/RemoteKind.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "jp/tenu/kabo/core/Diffuser.hpp"
#include "jp/tenu/kabo/core/Gear.hpp"
#include "jp/tenu/kabo/core/GearHolder.hpp"
#include "jp/tenu/util/Note.hpp"
#include "jp/tenu/util/TenuError.hpp"
#include "lang/Show.hpp"
#include "platform/EventQueue.hpp"
#include "platform/display/DisplayContainer.hpp"
#include "support/LogicBooted.hpp"
#include "support/NoteCapture.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/group/AssetGroup.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/logic/LogicAssetContainer.hpp"
#include "vavuzav/common/data/attention/config/AttentionConfigTables.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/LoadedDataTools.hpp"
#include "vavuzav/common/data/save/restore/RestoreState.hpp"
#include "vavuzav/common/data/tutorial/StartTutorialProgressKind.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/context/SectionCommandRecordTools.hpp"
#include "vavuzav/context/clock/ComplexTime.hpp"
#include "vavuzav/context/SectionCommand_/BackButton.hpp"
#include "vavuzav/context/SectionCommand_/Battery.hpp"
#include "vavuzav/context/SectionCommand_/SplashView.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/input/HookDispatcherProvider.hpp"
#include "vavuzav/context/logic/ChangingDateAvailability.hpp"
#include "vavuzav/context/logic/LogicScene.hpp"
#include "vavuzav/context/logic/PaymentContact.hpp"
#include "vavuzav/context/logic/SocketContacts.hpp"
#include "vavuzav/context/logic/ToastStatusPeek.hpp"
#include "vavuzav/context/logic/TouchEffectStatusPeek.hpp"
#include "vavuzav/context/attention/CooperationRoomSocketContact.hpp"
#include "vavuzav/context/missionCounter/MissionCounterLogic.hpp"
#include "vavuzav/context/missionCounter/MissionCounterLogicForOtherLogic.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/loading/ProductionLoading.hpp"
#include "vavuzav/scene/battle/battle/debug/BattleDebugSettings.hpp"
#include "vavuzav/view/ToastPeek.hpp"
#include "vavuzav/view/TouchEffectPeek.hpp"
#include "vavuzav/view/ViewForLogic.hpp"
#include "vavuzav/view/empty/EmptyView.hpp"

namespace vavuzav::context {
namespace {

using common::data::scene::SceneKind;
using logic::LogicScene;
using vztest::LogicBooted;
using vztest::sceneSnapshot;

// Enough frames for a snapshot's two loadings: each phase's reads complete
// at a scheduler step and each report reaches the logic at the gateway's
// next per-frame work.
constexpr int kLoadingFrames = 30;

// A client without the real server: its loadings read the offline data set
// (with the real server a file the device lacks is the logic's
// FileNotFound input, and the read waits for the download).
std::shared_ptr<config::core::DevConfig> offlineConfig() {
  auto config = std::make_shared<config::core::DevConfig>();
  config->remote = config::kind::RemoteKind::EmptyRemote{};
  return config;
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
  LogicBooted b(snapshot, true, offlineConfig());
  b.frame(kLoadingFrames);
  EXPECT_EQ(b.logic().state()->sceneName(), "Home");
  // Server data is loaded, so the tutorial's download is behind: Global(false).
  EXPECT_EQ(b.top->loading().initialGroups(), (std::vector<G>{G::Global{false}, G::Loading{}}));
  EXPECT_EQ(b.top->loading().globalGroups(), had);
  EXPECT_EQ(b.status().loadedAssetGroups, had);
}

// A player whose data resume the tutorial before its download step keeps
// the global group of the package's data among the resident ones.
TEST(LogicStartTest, ASceneSnapshotOfAPlayerBeforeTheTutorialDownloadKeepsTheBeforeDownloadGlobalGroup) {
  using G = asset::AssetGroupKind;
  using R = common::data::save::restore::RestoreState;
  using P = common::data::tutorial::StartTutorialProgressKind;
  const std::vector<G> had = {G::Title{}, G::Global{true}, G::Home{}, G::Global{false}, G::Loading{}};
  auto snapshot = sceneSnapshot(SceneKind::Home{lang::None});
  snapshot->logicStatus->loadedAssetGroups = had;
  snapshot->logicStatus->loadedData.get().restoreState = R{R::Tutorial{lang::Some(P{P::Full{{5}}})}};
  LogicBooted b(snapshot, true, offlineConfig());
  b.frame(kLoadingFrames);
  EXPECT_EQ(b.top->loading().initialGroups(), (std::vector<G>{G::Global{true}, G::Loading{}}));
}

// Each loading's groups are resolved when it starts and handed to it, and
// each phase reads them into the logic caches, then the view and sound
// layers. A file the device cannot give (the title's movies, pictures and
// sounds: the offline data set covers the resident groups only) fails the
// global loading's following, view and sound phases: each reports its
// error (the root logic logs it), the group left without a following cache
// is dropped with one warning, and the loading goes on, so the scene starts
// with no list left.
TEST(LogicStartTest, ASnapshotsLoadingsAreHandedTheirResolvedGroupsAndGoOnWhereTheyFail) {
  using G = asset::AssetGroupKind;
  vztest::NoteCapture notes;
  const std::vector<G> resident = {G::Global{false}, G::Loading{}};
  auto snapshot = sceneSnapshot(SceneKind::Home{lang::None});
  snapshot->logicStatus->loadedAssetGroups = {G::Global{false}, G::Loading{}, G::Title{}};
  LogicBooted b(snapshot, true, offlineConfig());
  b.frame(kLoadingFrames);
  EXPECT_EQ(b.logic().state()->sceneName(), "Home");
  EXPECT_TRUE(b.logic().loadingAssetGroups().isNone());
  const auto& initial = b.top->loading().initialResolvedGroups();
  ASSERT_EQ(initial.size(), 2u);
  for (std::size_t i = 0; i < initial.size(); ++i) EXPECT_EQ(initial[i].kind, resident[i]);
  ASSERT_TRUE(b.top->loading().initialLoaded().isSome());
  EXPECT_EQ(b.top->loading().initialLoaded().get().failures, 0u);
  ASSERT_TRUE(b.top->loading().globalLoaded().isSome());
  EXPECT_EQ(b.top->loading().globalLoaded().get().groups, 3u);
  EXPECT_EQ(b.top->loading().globalLoaded().get().failures, 3u);
  EXPECT_TRUE(b.logic().asset().leadingAssetContainer().getCache(G::Title{}));
  EXPECT_FALSE(b.logic().asset().followingAssetContainer().getCache(G::Title{}));
  int dropped = 0;
  for (const auto& t : notes.texts()) {
    if (t.find("global loading dropped: their following handlers failed: [ClientError]:8032:") != std::string::npos) {
      ++dropped;
    }
  }
  EXPECT_EQ(dropped, 1);
}

// A client without the real server loads the resident groups whole from
// the offline data set: every table of the catalogue (the invitation
// configuration's row with the set's values; the town contents, of which
// the everyday one is chosen for Home; the package's sounds, booked by the
// groups' leading handlers), the layouts and timelines the device lacks as
// ones without content, and the groups' view assets and sounds from the
// set's placeholders into the view and sound layers, with no warning.
TEST(LogicStartTest, WithoutTheRealServerTheLoadingsReadTheOfflineDataSetWhole) {
  using common::data::attention::config::AttentionConfigTable;
  using G = asset::AssetGroupKind;
  {
    vztest::NoteCapture notes;
    auto snapshot = sceneSnapshot(SceneKind::Home{lang::None});
    snapshot->logicStatus->loadedAssetGroups = {G::Loading{}, G::Global{false}};
    // The present time, by which the town content is chosen.
    snapshot->logicStatus->currentTime = lang::Some(clock::ComplexTime(common::time::AppTime::make(1'000), 0));
    LogicBooted b(snapshot, true, offlineConfig());
    b.frame(kLoadingFrames);
    ASSERT_EQ(b.logic().state()->sceneName(), "Home");
    EXPECT_TRUE(b.logic().afterTutorialGlobalLoaded());
    const auto table =
        b.logic().asset().getMasterTableMaybe(master::runtime::MasterTableClass::of<AttentionConfigTable>());
    ASSERT_NE(table, nullptr);
    const auto row = *std::static_pointer_cast<AttentionConfigTable>(table)->get_data().get(1);
    EXPECT_EQ(row.polling_delay.normal_seconds_range.min, 5);
    EXPECT_EQ(row.polling_delay.normal_seconds_range.max, 10);
    EXPECT_EQ(row.polling_delay.battle_seconds_range.max, 20);
    EXPECT_EQ(row.multi_attention_lifetime_seconds, 60);
    EXPECT_EQ(row.contribution_score_rate_to_parasite, 0.1);
    EXPECT_EQ(row.disable.decline.count_limit, 3);
    EXPECT_EQ(row.disable.expire.duration_seconds, 600);
    ASSERT_TRUE(b.status().townContentId.isSome());
    EXPECT_EQ(b.status().townContentId.get().value, 1);
    ASSERT_TRUE(b.logic().sceneAssetGroups().isSome());
    EXPECT_EQ(b.logic().sceneAssetGroups().get().back(), (G{G::Town{{1}}}));
    for (const G& kind : {G{G::Loading{}}, G{G::Global{false}}}) {
      EXPECT_TRUE(b.logic().asset().leadingAssetContainer().getCache(kind)) << lang::show(kind);
      EXPECT_TRUE(b.logic().asset().followingAssetContainer().getCache(kind)) << lang::show(kind);
    }
    ASSERT_TRUE(b.top->loading().initialLoaded().isSome());
    const auto& loaded = b.top->loading().initialLoaded().get();
    EXPECT_EQ(loaded.groups, 2u);
    EXPECT_EQ(loaded.failures, 0u);
    EXPECT_GT(loaded.leading, 200u) << "every table of the catalogue";
    EXPECT_GT(loaded.following, 0u);
    EXPECT_EQ(loaded.sound, 4u) << "the set's three effects and one piece of music";
    EXPECT_EQ(loaded.soundLoaded, 4u);
    EXPECT_GT(loaded.view, 0u);
    EXPECT_EQ(loaded.viewLoaded, loaded.view) << "the set's placeholders, each read into the view layer";
    for (const auto& l : notes.lines) EXPECT_EQ(l.text.find("[Warning!]"), std::string::npos) << l.text;
  }
}

// The global loading's groups hear its two reports in order, leading then
// following, while the snapshot is still being prepared; its completion
// drops the list before the scene starts.
// Until the global loading holds the groups of a snapshot that had two
// groups whose contents need no master data.
std::vector<asset::group::AssetGroup> untilTheGlobalLoadingHoldsItsGroups(LogicBooted& b) {
  for (int i = 0; i < kLoadingFrames && b.top->loading().globalResolvedGroups().empty(); ++i) b.frame();
  return b.top->loading().globalResolvedGroups();
}

std::shared_ptr<reproduce::SnapshotImpl> newsAndDebugSnapshot() {
  auto snapshot = sceneSnapshot(SceneKind::Home{lang::None});
  snapshot->logicStatus->loadedAssetGroups = {asset::AssetGroupKind::News{}, asset::AssetGroupKind::Debug{}};
  return snapshot;
}

TEST(LogicStartTest, TheGlobalLoadingsGroupsHearLeadingThenFollowingBeforeItCompletes) {
  LogicBooted b(newsAndDebugSnapshot(), false, offlineConfig());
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
  b.frame(kLoadingFrames);
  EXPECT_EQ(runs, (std::vector<std::string>{"News leading", "Debug leading", "News following", "Debug following"}));
  EXPECT_EQ(b.logic().state()->sceneName(), "Home");
  EXPECT_TRUE(b.logic().loadingAssetGroups().isNone());
}

// Only coded errors of the handlers are the loading's to absorb: a
// dispatch inside a running one is a fault and fails the frame.
TEST(LogicStartTest, ADispatchInsideARunningOneFailsTheSnapshotsFrame) {
  LogicBooted b(newsAndDebugSnapshot(), false, offlineConfig());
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
    b.frame(kLoadingFrames);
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
// content before any is chosen holds none and says so once: a plain line
// with no error code before the server data is loaded, a warning after it.
TEST(LogicSceneTest, EnteringASceneResolvesItsAssetGroups) {
  LogicBooted b;
  vztest::NoteCapture notes;
  b.status().townContentId = lang::None;
  const auto count = [&](std::string_view text) {
    int n = 0;
    for (const auto& line : notes.lines) n += line.text.find(text) != std::string::npos ? 1 : 0;
    return n;
  };
  b.logic().changeState(b.logic().createScene(SceneKind::Home{lang::None}), nullptr);
  EXPECT_TRUE(b.logic().sceneAssetGroups().isNone());
  EXPECT_EQ(count("asset groups of Home wait for the server data: no town content is chosen before the login"), 1);
  EXPECT_EQ(count("[ClientError]"), 0);
  EXPECT_EQ(count("[Warning!]"), 0);
  b.status().loadedData = lang::Some(common::data::save::LoadedData{});
  b.logic().changeState(b.logic().createScene(SceneKind::Home{lang::None}), nullptr);
  EXPECT_EQ(count("asset groups of Home not resolved: [ClientError]:8250:"), 1);

  b.logic().changeState(b.logic().createScene(SceneKind::CompanyLogo{false}), nullptr);
  ASSERT_TRUE(b.logic().sceneAssetGroups().isSome());
  EXPECT_EQ(b.logic().sceneAssetGroups().get(),
            (std::vector<asset::AssetGroupKind>{asset::AssetGroupKind::Loading{}, asset::AssetGroupKind::Title{}}));

  b.status().townContentId = lang::Some(master::generated::TownContentId{3});
  b.logic().changeState(b.logic().createScene(SceneKind::Home{lang::None}), nullptr);
  ASSERT_TRUE(b.logic().sceneAssetGroups().isSome());
  EXPECT_EQ(b.logic().sceneAssetGroups().get().back(), asset::AssetGroupKind{asset::AssetGroupKind::Town{{3}}});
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
  const auto payment = gear.absorb<logic::PaymentContact>();
  const auto room = gear.absorb<attention::CooperationRoomSocketContact>();
  const auto battle = gear.absorb<logic::BattleSocketContact>();
  EXPECT_EQ(payment.get(), &b.logic().paymentContact());
  ASSERT_TRUE(room);
  ASSERT_TRUE(battle);
  // The asset container and the three contacts are children of the root
  // logic, disposed with it.
  const std::vector<jp::tenu::kabo::core::GearHolder*> children = {
      &b.logic().asset(), payment.get(), dynamic_cast<jp::tenu::kabo::core::GearHolder*>(room.get()), battle.get()};
  for (auto* child : children) {
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(child->gearOutside().isDisposed()) << child->toString();
  }
  b.top->dispose();
  for (auto* child : children) EXPECT_TRUE(child->gearOutside().isDisposed()) << child->toString();
}

// A view that tells which scene was current when it was handed the
// toasts' and touch effects' models.
class HandOverView final : public view::empty::EmptyView {
 public:
  explicit HandOverView(std::function<std::string()> scene) : scene_(std::move(scene)) {}
  void initializeTouchEffect(const std::shared_ptr<const view::TouchEffectPeek>& peek) override {
    touchEffect = peek;
    calls.push_back("touch effect during " + scene_());
  }
  void initializeToast(const std::shared_ptr<const view::ToastPeek>& peek) override {
    toast = peek;
    calls.push_back("toast during " + scene_());
  }
  std::vector<std::string> calls;
  std::shared_ptr<const view::TouchEffectPeek> touchEffect;
  std::shared_ptr<const view::ToastPeek> toast;

 private:
  std::function<std::string()> scene_;
};

// Once a snapshot's global loading completes, and before its scene starts,
// the view is handed the faces of the live status's touch-effect and toast
// models, once each.
TEST(LogicStartTest, TheViewIsHandedTheStatussTouchEffectAndToastModelsBeforeTheScene) {
  LogicBooted b(sceneSnapshot(SceneKind::Home{lang::None}), false);
  auto drawing = std::make_shared<HandOverView>([&b] { return b.logic().state()->sceneName(); });
  auto& registry = b.logic().gearOutside().getImplement().diffuser();
  registry.remove<view::ViewForLogic>();
  registry.add<view::ViewForLogic>(drawing);
  b.frame(3);
  ASSERT_EQ(b.logic().state()->sceneName(), "Home");
  EXPECT_EQ(drawing->calls, (std::vector<std::string>{"touch effect during LogicInitialize", "toast during LogicInitialize"}));
  const auto* touchEffect = dynamic_cast<const logic::TouchEffectStatusPeek*>(drawing->touchEffect.get());
  const auto* toast = dynamic_cast<const logic::ToastStatusPeek*>(drawing->toast.get());
  ASSERT_TRUE(touchEffect);
  ASSERT_TRUE(toast);
  EXPECT_EQ(&touchEffect->touchEffect(), &b.status().touchEffectLogic);
  EXPECT_EQ(&toast->toast(), &b.status().toastLogic);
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

  // The short ability texts follow the player's option once data is loaded.
  EXPECT_FALSE(asset.getSimpleAbilityDescriptionEnabled());
  auto data = common::data::save::LoadedDataTools::createDummy(common::time::AppTime::make(0));
  data.userOption.simple_ability_description = true;
  b.status().loadedData = lang::Some(data);
  EXPECT_TRUE(asset.getSimpleAbilityDescriptionEnabled());
  b.status().loadedData.get().userOption.simple_ability_description = false;
  EXPECT_FALSE(asset.getSimpleAbilityDescriptionEnabled());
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
