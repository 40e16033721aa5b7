// The root logic in the booted composition root: its start from each kind
// of snapshot, its input switch, the failures it shows, the day change.
#include "vavuzav/context/Logic.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "platform/EventQueue.hpp"
#include "platform/display/DisplayContainer.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/logic/ChangingDateAvailability.hpp"
#include "vavuzav/context/logic/LogicScene.hpp"
#include "vavuzav/context/reproduce/LogPartStructCodec.hpp"
#include "vavuzav/context/reproduce/LogPartStructTools.hpp"
#include "jp/tenu/kabo/reproduce/RecordLog.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context {
namespace {

using common::data::scene::SceneKind;
using logic::LogicScene;

struct Booted {
  std::shared_ptr<platform::display::HeadlessDisplayContainer> root =
      std::make_shared<platform::display::HeadlessDisplayContainer>();
  platform::EventQueue events;
  double now = 0;
  std::shared_ptr<config::core::DevConfig> config = std::make_shared<config::core::DevConfig>();
  std::shared_ptr<Top> top;

  explicit Booted(std::shared_ptr<reproduce::SnapshotImpl> snapshot = nullptr, bool firstFrame = true) {
    top = std::make_shared<Top>(TopPlatform{root, [this] { return now; }, &events}, config, std::move(snapshot));
    top->initialize();
    if (firstFrame) frame();
  }
  ~Booted() {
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
  void send(SectionCommand input) {
    top->hook().dispatcher()->instant(std::move(input));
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
  Booted b;
  EXPECT_EQ(b.logic().state()->sceneName(), "SplashScene");
  ASSERT_TRUE(b.logic().oldState());
  EXPECT_EQ(b.logic().oldState()->sceneName(), "LogicInitialize");
  EXPECT_TRUE(b.logic().snapshotTarget().isNone());
}

// A Scene snapshot enters its scene once both loadings have reported their
// end (their inputs reach the logic unlogged: the gateway is in its
// snapshot mode until then).
TEST(LogicStartTest, ASceneSnapshotEntersItsSceneAfterTheGlobalLoading) {
  Booted b(sceneSnapshot(SceneKind::Home{lang::None}));
  b.frame(3);
  EXPECT_TRUE(b.logic().snapshotTarget().isNone());
  EXPECT_EQ(b.logic().state()->sceneName(), "Home");
  b.send(SectionCommand::Battery{battery::BatteryInput::UpdateBatteryInfo{0.5, battery::BatteryState{2}}});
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
  Booted b(snapshot);
  b.frame(3);
  EXPECT_EQ(b.logic().state()->sceneName(), "Home");
  // Server data is loaded, so the tutorial's download is behind: Global(false).
  EXPECT_EQ(b.top->loading().initialGroups(), (std::vector<G>{G::Global{false}, G::Loading{}}));
  EXPECT_EQ(b.top->loading().globalGroups(), had);
  EXPECT_EQ(b.status().loadedAssetGroups, had);
}

// The loadings report their end within the start, so the start itself
// fails. The failed top object is disposed on the way out: the frame hub
// no longer listens, a second disposal (the restart's) does nothing, and
// once dropped nothing of its tree stays alive (the sanitizer build's leak
// check sees the rest).
TEST(LogicStartTest, ASceneSnapshotWithoutServerDataFailsTheStartAndLeavesNothingBehind) {
  auto root = std::make_shared<platform::display::HeadlessDisplayContainer>();
  platform::EventQueue events;
  auto top = std::make_shared<Top>(TopPlatform{root, [] { return 0.0; }, &events},
                                   std::make_shared<config::core::DevConfig>(),
                                   sceneSnapshot(SceneKind::Home{lang::None}, false));
  lang::Int code = 0;
  try {
    top->initialize();
  } catch (const error::ClientError& e) {
    code = e.code();
  }
  EXPECT_EQ(code, 2001);
  EXPECT_TRUE(top->gearOutside().isDisposed());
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
  Booted b(snapshot);
  ASSERT_EQ(b.scene().dialogs().size(), 1u);
  EXPECT_EQ(b.scene().sceneName(), "SplashScene");
  EXPECT_TRUE(b.scene().closeDialog());
  EXPECT_TRUE(b.status().errorMessage.empty());
}

// The snapshot that opens every recorded run, and one of the running
// client with its stored records loaded, write and read back equal.
TEST(LogicStartTest, SnapshotsOfTheBootedClientSerializeAndReadBackEqual) {
  Booted b;
  const auto& parts = *b.top->reproduce().getRecordLog()->list;
  ASSERT_FALSE(parts.empty());
  const auto first = reproduce::LogPartStructTools::toStruct(*parts.front());
  ASSERT_TRUE(first.k.is<jp::tenu::kabo::reproduce::LogwayKind::Snapshot>());
  const auto back = reproduce::LogPartStructCodec::decode(reproduce::LogPartStructCodec::encode(first));
  const auto& a = first.k.as<jp::tenu::kabo::reproduce::LogwayKind::Snapshot>().value;
  const auto& z = back.k.as<jp::tenu::kabo::reproduce::LogwayKind::Snapshot>().value;
  EXPECT_EQ(a.kind, z.kind);
  EXPECT_EQ(*a.logicStatus, *z.logicStatus);
  EXPECT_FALSE(b.top->reproduce().getDataString().empty());

  ASSERT_TRUE(b.status().miscData.isSome());
  reproduce::LogPartStruct live{0, jp::tenu::kabo::reproduce::LogwayKind::Snapshot{reproduce::SnapshotImpl{
                                       reproduce::SnapshotKind::Initialize{}, b.logic().logicStatus()}},
                                jp::tenu::kabo::reproduce::ReproducePhase{0}};
  const auto liveBack = reproduce::LogPartStructCodec::decode(reproduce::LogPartStructCodec::encode(live));
  EXPECT_EQ(*liveBack.k.as<jp::tenu::kabo::reproduce::LogwayKind::Snapshot>().value.logicStatus, b.status());
}

// The start snapshot of a soft restart carries the errors to show, each
// with its debug information: it too writes and reads back equal.
TEST(LogicStartTest, ASoftRestartSnapshotWithItsErrorsSerializesAndReadsBackEqual) {
  auto status = std::make_shared<reproduce::LogicStatus>();
  error::ErrorInfo info{{}, "E1", {}, "first"};
  info.debugInfo.deviceId = common::data::option::DeviceId{4398046511103.0};
  info.debugInfo.logSequenceNumber = 7;
  info.debugInfo.error = "boom";
  status->errorMessage = {info};
  const reproduce::LogPartStruct part{0, jp::tenu::kabo::reproduce::LogwayKind::Snapshot{reproduce::SnapshotImpl{
                                             reproduce::SnapshotKind::Initialize{}, status}},
                                      jp::tenu::kabo::reproduce::ReproducePhase{0}};
  const auto back = reproduce::LogPartStructCodec::decode(reproduce::LogPartStructCodec::encode(part));
  EXPECT_EQ(*back.k.as<jp::tenu::kabo::reproduce::LogwayKind::Snapshot>().value.logicStatus, *status);
}

TEST(LogicSceneTest, TwoChangesDisposeTheSceneBeforeThePreviousOne) {
  Booted b;
  std::weak_ptr<logic::ILogicScene> initial = b.logic().oldState();
  int changes = 0;
  b.logic().changeStateDispatcher().add([&] { ++changes; });
  b.logic().changeState(b.logic().createScene(SceneKind::Home{lang::None}), nullptr);
  EXPECT_TRUE(initial.expired());
  EXPECT_EQ(b.logic().oldState()->sceneName(), "SplashScene");
  EXPECT_TRUE(dynamic_cast<LogicScene&>(*b.logic().oldState()).dispatchersDisabled());
  EXPECT_EQ(changes, 1);
}

// The inputs the root logic takes itself, one row each: what it changes.
TEST(LogicInputTest, TheSwitchRoutesEachGlobalInput) {
  Booted b;
  auto& s = b.status();
  using Fps = debug::fpsCounter::FpsMeasuringState;
  using Bat = debug::batteryCounter::BatteryMeasuringState;

  b.send(SectionCommand::NewsInterruptFlag{::vavuzav::remote::news::NewsInterruptInput::SetFlag{lang::Some(::vavuzav::remote::news::NewsInterruptFlag{3})}});
  b.send(SectionCommand::NewsInterruptFlag{::vavuzav::remote::news::NewsInterruptInput::SetFlag{lang::None}});
  EXPECT_EQ(s.newsInterruptFlag.get().value, 3);  // none keeps the flag

  b.send(SectionCommand::FpsMeasuring{debug::fpsCounter::FpsMeasuringInput::Start{"a"}});
  EXPECT_EQ(s.fpsMeasuringState, Fps::Measuring);
  EXPECT_TRUE(b.top->measuringFps());
  b.send(SectionCommand::FpsMeasuring{debug::fpsCounter::FpsMeasuringInput::Stop{}});
  b.send(SectionCommand::FpsMeasuring{debug::fpsCounter::FpsMeasuringInput::Start{"b"}});
  EXPECT_EQ(s.fpsMeasuringState, Fps::Finished);  // at most one run
  EXPECT_FALSE(b.top->measuringFps());

  b.send(SectionCommand::BatteryMeasuring{debug::batteryCounter::BatteryMeasuringInput::Start{"t", 0.1}});
  b.send(SectionCommand::BatteryMeasuring{debug::batteryCounter::BatteryMeasuringInput::Stop{}});
  EXPECT_EQ(s.batteryMeasuringState, Bat::Finished);
  b.send(SectionCommand::BatteryMeasuring{debug::batteryCounter::BatteryMeasuringInput::Start{"t", 0.1}});
  EXPECT_EQ(s.batteryMeasuringState, Bat::Measuring);  // a finished run starts again

  // The local store's first loads arrived with the start; a broken flag
  // stays set whatever comes later.
  ASSERT_TRUE(s.applicationOption.isSome());
  ASSERT_TRUE(s.miscData.isSome());
  auto option = s.applicationOption.get();
  b.send(SectionCommand::LocalStoreLoad{localStore::LocalStoreLoadInput::ApplicationOptionLoaded{option, true}});
  b.send(SectionCommand::LocalStoreLoad{localStore::LocalStoreLoadInput::ApplicationOptionLoaded{option, false}});
  EXPECT_TRUE(s.isStoreDataBroken);

  const auto before = b.scene().inputs().size();
  b.send(SectionCommand::LogicReady{LogicReadyInput::Snapshot});
  b.send(SectionCommand::BackButton{BackButtonInput{0}});
  ASSERT_EQ(b.scene().inputs().size(), before + 1);  // LogicReady is not passed on
  EXPECT_TRUE(b.scene().inputs().back().c.is<SectionCommand::BackButton>());
}

TEST(LogicErrorTest, ServerFailuresOpenTheirDialogAndTheGenericOneLeadsToTheTitle) {
  using Kind = remote::RemoteErrorKind;
  {
    Booted b;
    b.send(SectionCommand::RemoteCommon{remote::RemoteCommonInput::Error{
        remote::RemoteError::make(Kind::ApplicationVersionError{{"update", "https://example.invalid"}}, "u")}});
    ASSERT_EQ(b.scene().dialogs().size(), 1u);
    EXPECT_EQ(b.scene().dialogs()[0].kind, "ApplicationVersionError");
  }
  {
    Booted b;
    b.send(SectionCommand::RemoteCommon{remote::RemoteCommonInput::Error{remote::RemoteError::make(Kind::Timeout{}, "u")}});
    ASSERT_EQ(b.scene().dialogs().size(), 1u);
    EXPECT_EQ(b.scene().dialogs()[0].kind, "Error");
    b.scene().closeDialog();
    EXPECT_EQ(b.logic().state()->sceneName(), "Title");
  }
  {
    Booted b;
    b.send(SectionCommand::PaymentCommon{payment::PaymentCommonInput::Error{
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
    Booted b;
    assetDownloader::AssetDownloaderError error;
    error.description = "download failed";
    error.kind = assetDownloader::AssetDownloaderErrorKind::DownloadError{"a/b"};
    b.send(SectionCommand::AssetDownloaderCommon{assetDownloader::AssetDownloaderCommonInput::Error{error}});
    ASSERT_EQ(b.scene().dialogs().size(), 1u);
    EXPECT_EQ(b.scene().dialogs()[0].message, "download failed");
    b.scene().closeDialog();
    EXPECT_EQ(b.logic().state()->sceneName(), "Title");
  }
  {
    Booted b;
    achievement::AchievementError error;
    error.description = "sign-in failed";
    error.kind = achievement::AchievementErrorKind::GameCenterError{3, "no"};
    b.send(SectionCommand::AchievementCommon{achievement::AchievementCommonInput::Error{error}});
    ASSERT_EQ(b.scene().dialogs().size(), 1u);
    EXPECT_EQ(b.scene().dialogs()[0].message, "sign-in failed");
    const std::string before = b.logic().state()->sceneName();
    b.scene().closeDialog();
    EXPECT_EQ(b.logic().state()->sceneName(), before);
  }
}

TEST(LogicErrorTest, AMissingFileBeforeAnyDownloadIsACodedError) {
  Booted b;
  try {
    b.send(SectionCommand::FileNotFound{asset::file::FileNotFoundInput::Error{"a/b.png"}});
    FAIL() << "no error";
  } catch (const error::ClientError& e) {
    EXPECT_EQ(e.code(), 8102);
  }
}

TEST(LogicClockTest, TimeInputsAndTheDeferredDayChange) {
  Booted b;
  using In = clock::ClockInput;
  const auto t = [](double ms) { return common::time::AppTime::make(ms); };
  b.send(SectionCommand::Clock{In::UpdateTime{5}});
  EXPECT_TRUE(b.status().currentTime.isNone());
  b.send(SectionCommand::Clock{In::Initialize{t(1.6e12), 10}});
  ASSERT_TRUE(b.status().currentTime.isSome());
  EXPECT_EQ(b.status().currentTime.get().elapsedTime, 10 + 1000.0 / 60);  // one step since

  b.send(SectionCommand::Clock{In::RequireChangeDate{t(1), t(2)}});
  b.send(SectionCommand::Clock{In::RequireChangeDate{t(3), t(4)}});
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
    top->hook().dispatcher()->instant(SectionCommand::Clock{clock::ClockInput::VerifyTime{}});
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
  const SceneKind battle = SceneKind::Battle{};
  const SceneKind result = SceneKind::QuestResult{};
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
