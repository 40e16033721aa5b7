// The developer commands in the booted top object over the offline fake
// server: the holding rule, the requests each command sends (in order, with
// their arguments, as the fake server records them), the local changes,
// the restarts and the scene jumps; and that a release configuration runs
// none of them.
#include "vavuzav/common/data/battle/BattleSceneKind.hpp"
#include "vavuzav/common/data/battle/restore/MultiBattleSceneValues.hpp"
#include "vavuzav/common/data/battle/restore/SingleBattleSceneSource.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/debug/GlobalDebugCommandInterpreter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "platform/EventQueue.hpp"
#include "platform/display/DisplayContainer.hpp"
#include "support/NoteCapture.hpp"
#include "vavuzav/common/data/save/PartySaveData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/SectionCommand_/GlobalDebug.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/debug/CharacterManipulateDebugInput.hpp"
#include "vavuzav/context/debug/ChangeSceneDebugInput.hpp"
#include "vavuzav/context/debug/DevStartStatusTools.hpp"
#include "vavuzav/context/debug/GlobalDebugInput.hpp"
#include "vavuzav/context/debug/ItemManipulateDebugInput.hpp"
#include "vavuzav/context/debug/QuestManipulateDebugInput.hpp"
#include "vavuzav/context/debug/TutorialManipulateDebugInput.hpp"
#include "vavuzav/context/debug/UserManipulateDebugInput.hpp"
#include "vavuzav/common/data/localStore/StoredApplicationOptionData.hpp"
#include "vavuzav/common/data/localStore/StoredMiscData.hpp"
#include "vavuzav/common/data/quest/transition/QuestSceneTransitionSource.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/logic/LogicScene.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/input/RootSend.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"
#include "vavuzav/common/random/Xorshift.hpp"
#include "vavuzav/payment/PaymentStatus.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/context/Hook.hpp"

namespace vavuzav::context::debug {
namespace {

using common::data::scene::SceneKind;
using G = GlobalDebugInput;
using U = UserManipulateDebugInput;
using Q = QuestManipulateDebugInput;
using Requests = std::vector<std::string>;

G stamina(lang::Int value) { return G::UserManipulate{U{U::SetStamina{{value}}}}; }
G skipTutorial() { return G::TutorialManipulate{TutorialManipulateDebugInput{TutorialManipulateDebugInput::SkipTutorial{}}}; }

// A client on the fake server; a developer one unless `developer` is false
// (then the release configuration's operation kind, Disabled).
struct Client {
  std::shared_ptr<platform::display::HeadlessDisplayContainer> root =
      std::make_shared<platform::display::HeadlessDisplayContainer>();
  platform::EventQueue events;
  double now = 0;
  std::shared_ptr<config::core::DevConfig> config = std::make_shared<config::core::DevConfig>();
  std::vector<lang::Option<reproduce::ReproduceLogEntry>> restarts;
  std::vector<std::string> answered;
  bool deletionAnsweredAtRestart = false;
  std::shared_ptr<Top> top;

  explicit Client(bool developer = true, std::shared_ptr<reproduce::SnapshotImpl> snapshot = nullptr) {
    config->remote = config::kind::RemoteKind::DummyRemote{};
    if (developer) config->operation = config::kind::OperationKind::Enabled{};
    TopPlatform platform;
    platform.root = root;
    platform.timerMs = [this] { return now; };
    platform.events = &events;
    platform.restartWithLog = [this](lang::Option<reproduce::ReproduceLogEntry> log) {
      restarts.push_back(log);
      deletionAnsweredAtRestart = std::find(answered.begin(), answered.end(), "deleteUser") != answered.end();
    };
    top = std::make_shared<Top>(std::move(platform), config, std::move(snapshot));
    top->initialize();
    server().setAnswerListener([this](const std::string& operation, const std::string&) { answered.push_back(operation); });
    frame();
  }
  ~Client() {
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
  remote::dummy::DummyRemote& server() { return dynamic_cast<remote::dummy::DummyRemote&>(*top->remote()); }
  const Requests& requests() { return server().developerRequests(); }
  reproduce::LogicStatus& status() { return *top->logic().logicStatus(); }
  GlobalDebugCommandInterpreter& interpreter() { return top->logic().debugCommands(); }
  // The loaded data with a player of one party (three empty main slots, a
  // leader in slot 0 where `leader`), the stored miscellany and options.
  std::shared_ptr<common::data::save::PlayerSaveData> load(bool afterTutorial = true) {
    auto player = std::make_shared<common::data::save::PlayerSaveData>();
    common::data::save::PartySaveData party;
    party.characters.assign(3, lang::None);
    party.unison_characters.assign(3, lang::None);
    party.equipmentIds = {lang::Some(master::generated::EquipmentId{7}), lang::Some(master::generated::EquipmentId{8}),
                          lang::Some(master::generated::EquipmentId{7})};
    party.party_edited = true;
    player->parties.push_back(std::make_shared<common::data::save::PartySaveData>(party));
    common::data::save::LoadedData data;
    data.player = player;
    status().loadedData = lang::Some(data);
    status().miscData = lang::Some(common::data::localStore::StoredMiscData{});
    status().applicationOption = lang::Some(common::data::localStore::StoredApplicationOptionData{});
    status().afterTutorialGlobalLoaded = afterTutorial;
    return player;
  }
  void send(const G& command) {
    input::RootSend::instant(*top->hook().dispatcher(), SectionCommand_::GlobalDebug{command});
    frame();
  }
};

TEST(GlobalDebugHoldingTest, AHeldCommandWaitsThenRunsAndSetsTheReloadFlag) {
  Client c;
  c.send(stamina(50));
  EXPECT_EQ(c.status().reservedDebugCommands, (std::vector<G>{stamina(50)}));
  EXPECT_TRUE(c.requests().empty());
  EXPECT_FALSE(c.status().shouldReload);
  c.load();
  c.top->logic().applyReservedDebugCommands();
  EXPECT_TRUE(c.status().reservedDebugCommands.empty());
  EXPECT_EQ(c.requests(), (Requests{"debugSetStamina(50)"}));
  EXPECT_TRUE(c.status().shouldReload);
}

// During the tutorial the tutorial family runs once data is loaded; the
// user family waits for the global load after the tutorial.
TEST(GlobalDebugHoldingTest, TheTutorialFamilyRunsDuringTheTutorial) {
  Client c;
  c.load(false);
  c.send(stamina(5));
  c.send(skipTutorial());
  EXPECT_EQ(c.requests(), (Requests{"debugTutorialClear()"}));
  EXPECT_EQ(c.status().reservedDebugCommands, (std::vector<G>{stamina(5)}));
}

TEST(GlobalDebugHoldingTest, ARetriedListRunsWhatCanRunAndHoldsTheRestInOrder) {
  Client c;
  c.load(false);
  c.status().reservedDebugCommands = {stamina(1), skipTutorial(), stamina(2)};
  c.interpreter().applyReservedDebugCommands();
  EXPECT_EQ(c.requests(), (Requests{"debugTutorialClear()"}));
  EXPECT_EQ(c.status().reservedDebugCommands, (std::vector<G>{stamina(1), stamina(2)}));
  c.status().afterTutorialGlobalLoaded = true;
  c.interpreter().applyReservedDebugCommands();
  EXPECT_EQ(c.requests(), (Requests{"debugTutorialClear()", "debugSetStamina(1)", "debugSetStamina(2)"}));
}

// The start list waits in the new status and runs, in its order, at the
// first retry; a chapter's stage selection adds that chapter's unleashing.
TEST(GlobalDebugHoldingTest, StartCommandsWaitInTheNewStatusAndRunInOrder) {
  auto config = std::make_shared<config::core::DevConfig>();
  config->signedUpOperationCommands = std::make_shared<const std::vector<G>>(std::vector<G>{stamina(1), stamina(2)});
  std::vector<G> commands = *config->signedUpOperationCommands;
  DevStartStatusTools::stageSelectFromChapter(3, commands);
  DevStartStatusTools::stageSelectFromChapter(8, commands);
  EXPECT_EQ(commands.back(), G{G::QuestManipulate{Q{Q::UnleashChapter3{}}}});
  EXPECT_EQ(commands.size(), 3u);
  const auto status = DevStartStatusTools::createLogicStatus(common::data::save::LoadedData{}, *config);
  EXPECT_EQ(status->reservedDebugCommands, (std::vector<G>{stamina(1), stamina(2)}));
  Client c;
  c.load();
  c.status().reservedDebugCommands = status->reservedDebugCommands;
  EXPECT_TRUE(c.requests().empty());
  c.top->logic().applyReservedDebugCommands();
  EXPECT_EQ(c.requests(), (Requests{"debugSetStamina(1)", "debugSetStamina(2)"}));
}

// A developer start status is that of a client past the tutorial: a
// snapshot over it reaches the global data, and the command it holds runs.
TEST(GlobalDebugHoldingTest, TheHeldCommandOfADeveloperStartStatusRunsOverItsSnapshot) {
  config::core::DevConfig dev;
  dev.signedUpOperationCommands = std::make_shared<const std::vector<G>>(std::vector<G>{stamina(50)});
  common::data::save::LoadedData data;
  data.player = std::make_shared<common::data::save::PlayerSaveData>();
  data.randomSeed = {7};
  const auto status = DevStartStatusTools::createLogicStatus(data, dev);
  EXPECT_EQ(*status->backSceneKinds, (std::vector<SceneKind>{SceneKind::Title{false}, SceneKind::Home{lang::None}}));
  EXPECT_EQ(status->paymentStatus, lang::Some(payment::PaymentStatus{payment::PaymentStatus::Unsupported{}}));
  EXPECT_EQ(status->random, common::random::Xorshift(7));
  EXPECT_TRUE(status->miscData.isSome() && status->applicationOption.isSome());
  Client c(true, std::make_shared<reproduce::SnapshotImpl>(
                     reproduce::SnapshotImpl{reproduce::SnapshotKind::Scene{SceneKind{SceneKind::Home{lang::None}}}, status}));
  c.frame(10);
  EXPECT_TRUE(c.status().afterTutorialGlobalLoaded);
  EXPECT_TRUE(c.status().reservedDebugCommands.empty());
  EXPECT_EQ(c.requests(), (Requests{"debugSetStamina(50)"}));
}

// The commands that never wait also leave the reload flag alone.
TEST(GlobalDebugHoldingTest, CommandsWithoutDataNeverWaitNorSetTheReloadFlag) {
  Client c;
  for (const G& command : {G{G::SetForceNews{}}, G{G::LoginBonusReset{3}}, G{G::LoginBonusGoAhead{"next"}},
                           G{G::Attention{AttentionDebugInput{AttentionDebugInput::SetAttentionPriorityScore{0.5, 2}}}}}) {
    c.send(command);
  }
  EXPECT_TRUE(c.status().reservedDebugCommands.empty());
  EXPECT_FALSE(c.status().shouldReload);
  EXPECT_EQ(c.requests(), (Requests{"debugSetForceNews()", "debugLoginBonusReset(3)", "debugLoginBonusGoAhead(next)",
                                    "debugSetAttentionPriorityScore(0.5,2)"}));
}

TEST(GlobalDebugRequestsTest, EachCommandsRequestsInOrder) {
  using I = ItemManipulateDebugInput;
  using K = CharacterManipulateDebugInput;
  const struct {
    G command;
    Requests expected;
  } cases[] = {
      {G::Quick{},
       {"debugPurchaseVmoney(0,100000)", "debugSetMana(100000,100000)", "debugSetHalfAllItem()",
        "debugAddAllCharacter()"}},
      {G::UserManipulate{U{U::SetMana{lang::Some(common::data::player::mana::FreeMana{5}), lang::None}}},
       {"debugSetMana(5,null)"}},
      {G::UserManipulate{U{U::ChangeUserRankByFloat{12.25}}}, {"debugChangeUserRank(12,0.25)"}},
      {G::UserManipulate{U{U::ChangeUserRank{{40}}}}, {"debugChangeUserRank(40,0)"}},
      {G::QuestManipulate{Q{Q::UnleashChapter3{}}}, {"debugQuestClear(Single(Normal(3999999)))"}},
      {G::QuestManipulate{Q{Q::UnleashExChapter{{2}}}},
       {"debugQuestClear(Single(Normal(2999999)))", "debugQuestClear(Single(Ex(2999999)))"}},
      {G::QuestManipulate{Q{Q::UnleashTargetQuest{{1}, {2}, {3}}}}, {"debugSingleQuestAllClear(1002003)"}},
      {G::QuestManipulate{Q{Q::UnleashTargetExQuest{{4}, {5}, {6}}}}, {"debugQuestClear(Single(Ex(4005006)))"}},
      {G::QuestManipulate{Q{Q::InitTargetQuestCategory{{3}}}}, {"debugInitTargetQuestCategory(3)"}},
      {G::ItemManipulate{I{I::AddItem{{11}, 0}}}, {"debugAddItem(11,0)"}},
      {G::CharacterManipulate{K{K::LearnLevelAbilityById{{100101}}}}, {"debugLearnAllManaNodeByCharacterId(100101,true)"}},
      {G::CharacterManipulate{K{K::SetCharacterLevelByFloat{lang::None, {}, 10, false}}}, {"debugSetCharacterExp({})"}},
      {G::ClearCache{}, {"debugCacheFlush()"}},
      {G::SetTime{"2020-01-01 10:00:00"}, {"debugSetTime(2020-01-01 10:00:00)"}},
      {G::GetPremiumDailyBonus{"premium"}, {"debugPurchasePremiumLoginBonus(premium)"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(lang::show(k.command));
    Client c;
    c.load();
    c.send(k.command);
    EXPECT_EQ(c.requests(), k.expected);
  }
}

// The local changes are made at once, before any answer.
TEST(GlobalDebugRequestsTest, LocalChangesComeBeforeAnyAnswer) {
  using I = ItemManipulateDebugInput;
  Client c;
  auto player = c.load();
  c.send(G::ItemManipulate{I{I::DeleteEquipment{{7}}}});
  EXPECT_EQ(player->parties[0]->equipmentIds,
            (std::vector<lang::Option<master::generated::EquipmentId>>{lang::None, lang::Some(master::generated::EquipmentId{8}), lang::None}));
  EXPECT_EQ(c.requests(), (Requests{"debugDeleteEquipment(7)"}));
  c.send(G::ItemManipulate{I{I::DeleteAllEquipment{}}});
  EXPECT_EQ(player->parties[0]->equipmentIds, (std::vector<lang::Option<master::generated::EquipmentId>>(3, lang::None)));
  EXPECT_EQ(c.requests().back(), "debugDeleteAllEquipment()");
}

// Six slots from the ids (missing ones empty), the equipment emptied and
// the edited mark cleared, then the ordinary party edit; a party the player
// has not, or an empty leader, changes nothing and sends nothing.
TEST(GlobalDebugRequestsTest, SetPartyCharacterEditsThePartyThenQueuesThePartyEdit) {
  using K = CharacterManipulateDebugInput;
  using master::generated::CharacterId;
  {
    Client c;
    auto player = c.load();
    c.interpreter().executeCharacterManipulate(K{K::SetPartyCharacter{{1}, {{101}, {102}, {103}, {104}}}});
    const auto& party = *player->parties[0];
    ASSERT_EQ(party.characters.size(), 3u);
    EXPECT_EQ(party.characters[2].get().id, CharacterId{103});
    EXPECT_EQ(party.unison_characters[0].get().id, CharacterId{104});
    EXPECT_TRUE(party.unison_characters[1].isNone());
    EXPECT_EQ(party.equipmentIds, (std::vector<lang::Option<master::generated::EquipmentId>>(3, lang::None)));
    EXPECT_FALSE(party.party_edited);
    EXPECT_EQ(c.answered, std::vector<std::string>{});
    c.frame(2);
    EXPECT_EQ(c.answered, std::vector<std::string>{"partyEdit"});
  }
  for (const auto& [party, ids, code] : {std::tuple{lang::Int{2}, std::vector<CharacterId>{{101}}, 2335},
                                         std::tuple{lang::Int{1}, std::vector<CharacterId>{}, 2330}}) {
    Client c;
    auto player = c.load();
    try {
      c.interpreter().executeCharacterManipulate(K{K::SetPartyCharacter{{party}, ids}});
      ADD_FAILURE() << "no error";
    } catch (const error::ClientError& e) {
      EXPECT_EQ(e.code(), code);
    }
    EXPECT_TRUE(player->parties[0]->party_edited);
    c.frame(2);
    EXPECT_TRUE(c.answered.empty());
  }
}

TEST(GlobalDebugRequestsTest, UnlockAllElementsNeedsAPlayer) {
  Client c;
  c.load();
  c.status().loadedData.get().player = nullptr;
  try {
    c.interpreter().execute(G::UnlockAllElements{});
    ADD_FAILURE() << "no error";
  } catch (const error::ClientError& e) {
    EXPECT_EQ(e.code(), 2000);
  }
  EXPECT_TRUE(c.requests().empty());
}

// Then, on the character list's answer: the list merged, the learning, and
// the levels of every owned character (none here).
TEST(GlobalDebugRequestsTest, UnlockAllElementsRaisesTheAccountThenEveryCharacter) {
  Client c;
  c.load();
  c.send(G::UnlockAllElements{});
  c.frame(2);
  EXPECT_EQ(c.requests(), (Requests{"debugChangeUserRank(150,0)", "debugSetStamina(100)",
                                    "debugQuestClear(Single(Normal(1999999)))", "debugQuestClear(Single(Normal(2999999)))",
                                    "debugQuestClear(Single(Normal(3999999)))", "debugQuestClear(Single(Normal(4999999)))",
                                    "debugQuestClear(Single(Normal(5999999)))", "debugQuestClear(Single(Normal(6999999)))",
                                    "debugQuestClear(Single(Normal(7999999)))", "debugAddAllCharacter()",
                                    "debugGetCharacterList()", "debugLearnAllNodes(false)", "debugSetCharacterExp({})"}));
}

TEST(GlobalDebugRestartTest, RebootRestartsWithItsLog) {
  Client c;
  const reproduce::ReproduceLogEntry log = reproduce::ReproduceLogEntry::ReproduceLog{"a", "b"};
  c.send(G::Reboot{lang::Some(log)});
  c.send(G::Reboot{lang::None});
  ASSERT_EQ(c.restarts.size(), 2u);
  EXPECT_EQ(c.restarts[0], lang::Some(log));
  EXPECT_TRUE(c.restarts[1].isNone());
}

// The account deletion restarts only once the server has answered it.
TEST(GlobalDebugRestartTest, DeleteUserWaitsForTheDeletionsAnswer) {
  Client c;
  c.send(G::DeleteUser{});
  c.frame(2);
  ASSERT_EQ(c.restarts.size(), 1u);
  EXPECT_TRUE(c.restarts[0].isNone());
  EXPECT_TRUE(c.deletionAnsweredAtRestart);
}

// A release configuration runs no developer command, whatever its source.
TEST(GlobalDebugReleaseTest, NothingRunsAndNothingIsHeld) {
  vztest::NoteCapture notes;
  Client c(false);
  c.load();
  for (const G& command : {G{G::Reboot{lang::Some(reproduce::ReproduceLogEntry{reproduce::ReproduceLogEntry::ReproduceLog{"a", "b"}})}},
                           G{G::DeleteUser{}}, G{G::AssetDelete{}}, stamina(9)}) {
    c.send(command);
  }
  c.status().reservedDebugCommands = {stamina(3)};
  c.top->logic().applyReservedDebugCommands();
  c.frame(2);
  EXPECT_TRUE(c.requests().empty());
  EXPECT_TRUE(c.answered.empty());
  EXPECT_TRUE(c.restarts.empty());
  EXPECT_EQ(c.status().reservedDebugCommands, (std::vector<G>{stamina(3)}));
  EXPECT_FALSE(c.status().shouldReload);
  std::size_t refused = 0;
  for (const auto& text : notes.texts()) refused += text.find("refused: developer configurations only") != std::string::npos;
  EXPECT_EQ(refused, 4u);
}

TEST(GlobalDebugScenesTest, JumpsAndTheirBackStacks) {
  using D = ChangeSceneDebugInput;
  using scene::home::HomeSceneState;
  const SceneKind home = SceneKind::Home{lang::None};
  const SceneKind box = SceneKind::BoxGacha{{5}, lang::None};
  const struct {
    D jump;
    SceneKind expected;
    std::vector<SceneKind> stack;
  } cases[] = {
      {D::Blank{}, SceneKind::DebugBlank{}, {}},
      {D::Home{true}, SceneKind::Home{lang::Some(HomeSceneState{HomeSceneState::FullshotDebug{}})}, {box, box}},
      {D::Home{false}, SceneKind::Home{lang::Some(HomeSceneState{HomeSceneState::Main{}})}, {box, box}},
      {D::Any{home}, home, {box, box}},
      {D::FlowTest{}, SceneKind::FlowTest{}, {box, box}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(lang::show(k.jump));
    Client c;
    *c.status().backSceneKinds = {box};
    c.interpreter().executeChangeScene(k.jump);  // leaves the splash scene, which has no kind
    c.interpreter().executeChangeScene(D::BoxGacha{{5}});
    *c.status().backSceneKinds = {box};
    c.send(G::ChangeScene{k.jump});
    ASSERT_NE(c.top->logic().state()->sceneKind(), nullptr);
    EXPECT_EQ(*c.top->logic().state()->sceneKind(), k.expected);
    EXPECT_EQ(*c.status().backSceneKinds, k.stack);
  }
}

TEST(GlobalDebugScenesTest, ReloadSceneEntersTheSameSceneKeepingTheStack) {
  Client c;
  c.load();
  c.interpreter().executeChangeScene(ChangeSceneDebugInput::Minigame{});
  const SceneKind title = SceneKind::Title{false};
  *c.status().backSceneKinds = {title};
  const auto before = c.top->logic().state();
  c.send(G::ReloadScene{});
  EXPECT_NE(c.top->logic().state(), before);
  EXPECT_EQ(*c.top->logic().state()->sceneKind(), SceneKind{SceneKind::Minigame{}});
  EXPECT_EQ(*c.status().backSceneKinds, std::vector<SceneKind>{title});
}

// Nothing outside a battle; a single battle starts again through its
// loading with the party's battle party (a virtual party 2335 first); a
// co-op battle only from a co-op quest.
TEST(GlobalDebugScenesTest, ReloadBattleScene) {
  using common::data::battle::BattleSceneKind;
  namespace restore = common::data::battle::restore;
  Client c;
  auto player = c.load();
  player->parties[0]->equipmentIds.assign(3, lang::None);  // a battle party reads only owned equipment
  vztest::NoteCapture capture;
  // The loadings the scene was asked to run (the stand-in scene writes each).
  const auto loadings = [&capture] {
    std::vector<std::string> out;
    for (const auto& text : capture.texts()) {
      if (text.find("cannot run the loading") != std::string::npos) out.push_back(text);
    }
    return out;
  };
  c.interpreter().reloadBattleScene(SceneKind::Home{lang::None}, 1000);
  EXPECT_TRUE(loadings().empty());
  const SceneKind single = SceneKind::Battle{BattleSceneKind{BattleSceneKind::Single{restore::SingleBattleSceneSource{}}}};
  try {
    c.interpreter().reloadBattleScene(single, 1000);
    ADD_FAILURE() << "no error";
  } catch (const error::ClientError& e) {
    EXPECT_EQ(e.code(), 2335);
  }
  c.interpreter().reloadBattleScene(single, 1);
  ASSERT_EQ(loadings().size(), 1u);
  EXPECT_NE(loadings()[0].find("SingleBattleStart"), std::string::npos);

  restore::MultiBattleSceneValues values;
  c.interpreter().reloadBattleScene(SceneKind::Battle{BattleSceneKind{BattleSceneKind::Cooperative{values, {}}}}, 1);
  EXPECT_EQ(loadings().size(), 1u);  // not from a co-op quest: nothing
  // (The co-op reload itself asks the player's own mate of the player
  // model, which reads the rank table: it needs master data this client
  // does not hold.)
}

}  // namespace
}  // namespace vavuzav::context::debug
