// The developer commands that read the whole logic status or the scene
// kinds, in the booted top object over the offline fake server: the
// developer start status and its held commands, the scene jumps with their
// back stacks and the reloads of a scene or a battle.
#include "vavuzav/context/reproduce/LogicStatus.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lang/Clock.hpp"
#include "support/NoteCapture.hpp"
#include "vavuzav/common/data/battle/BattleSceneKind.hpp"
#include "vavuzav/common/data/battle/restore/MultiBattleSceneValues.hpp"
#include "vavuzav/common/data/battle/restore/SingleBattleSceneSource.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/PartySaveData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/config/DevConfigTools.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/debug/ChangeSceneDebugInput.hpp"
#include "vavuzav/context/debug/GlobalDebugInput.hpp"
#include "vavuzav/context/debug/QuestManipulateDebugInput.hpp"
#include "vavuzav/context/debug/UserManipulateDebugInput.hpp"
#include "vavuzav/context/debug/support/GlobalDebugClient.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::debug::globalDebugScenesTest {
namespace {

using common::data::scene::SceneKind;
using G = GlobalDebugInput;
using U = UserManipulateDebugInput;
using Q = QuestManipulateDebugInput;
using Requests = std::vector<std::string>;
using Client = vztest::GlobalDebugClient;

G stamina(lang::Int value) { return G::UserManipulate{U{U::SetStamina{{value}}}}; }

// The start list waits in the new status and runs, in its order, at the
// first retry; a chapter's stage selection adds that chapter's unleashing.
TEST(GlobalDebugHoldingTest, StartCommandsWaitInTheNewStatusAndRunInOrder) {
  using config::DevConfigTools;
  auto config = std::make_shared<config::core::DevConfig>();
  config->signedUpOperationCommands = std::make_shared<const std::vector<G>>(std::vector<G>{stamina(1), stamina(2)});
  const lang::VirtualClock clock;
  const auto status = DevConfigTools::createLogicStatus(common::data::save::LoadedData{}, *config, clock);
  EXPECT_EQ(status->reservedDebugCommands, (std::vector<G>{stamina(1), stamina(2)}));
  DevConfigTools::stageSelectFromChapter(status, status->reservedDebugCommands, 3);
  DevConfigTools::stageSelectFromChapter(status, status->reservedDebugCommands, 8);
  EXPECT_EQ(status->reservedDebugCommands.back(), G{G::QuestManipulate{Q{Q::UnleashChapter3{}}}});
  EXPECT_EQ(status->reservedDebugCommands.size(), 3u);
  // The configuration's list is copied, not shared.
  EXPECT_EQ(config->signedUpOperationCommands->size(), 2u);
  Client c;
  c.load();
  c.reservedDebugCommands() = {stamina(1), stamina(2)};
  EXPECT_TRUE(c.requests().empty());
  c.logicApplyReservedDebugCommands();
  EXPECT_EQ(c.requests(), (Requests{"debugSetStamina(1)", "debugSetStamina(2)"}));
}

// A developer start status is that of a client past the tutorial: a
// snapshot over it reaches the global data, and the command it holds runs.
TEST(GlobalDebugHoldingTest, TheHeldCommandOfADeveloperStartStatusRunsOverItsSnapshot) {
  using config::DevConfigTools;
  config::core::DevConfig dev;
  dev.signedUpOperationCommands = std::make_shared<const std::vector<G>>(std::vector<G>{stamina(50)});
  common::data::save::LoadedData data;
  data.player = std::make_shared<common::data::save::PlayerSaveData>();
  const lang::VirtualClock clock;
  const auto status = DevConfigTools::createLogicStatus(data, dev, clock);
  Client c(true, std::make_shared<reproduce::SnapshotImpl>(
                     DevConfigTools::sceneSnapshot(status, SceneKind{SceneKind::Home{lang::None}})));
  c.frame(10);
  EXPECT_TRUE(c.afterTutorialGlobalLoaded());
  EXPECT_TRUE(c.reservedDebugCommands().empty());
  EXPECT_EQ(c.requests(), (Requests{"debugSetStamina(50)"}));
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
    c.backSceneKinds() = {box};
    c.executeChangeScene(k.jump);  // leaves the splash scene, which has no kind
    c.executeChangeScene(D::BoxGacha{{5}});
    c.backSceneKinds() = {box};
    c.send(G::ChangeScene{k.jump});
    ASSERT_NE(c.sceneKind(), nullptr);
    EXPECT_EQ(*c.sceneKind(), k.expected);
    EXPECT_EQ(c.backSceneKinds(), k.stack);
  }
}

TEST(GlobalDebugScenesTest, ReloadSceneEntersTheSameSceneKeepingTheStack) {
  Client c;
  c.load();
  c.executeChangeScene(ChangeSceneDebugInput::Minigame{});
  const SceneKind title = SceneKind::Title{false};
  c.backSceneKinds() = {title};
  const auto before = c.scene();
  c.send(G::ReloadScene{});
  EXPECT_NE(c.scene(), before);
  EXPECT_EQ(*c.sceneKind(), SceneKind{SceneKind::Minigame{}});
  EXPECT_EQ(c.backSceneKinds(), std::vector<SceneKind>{title});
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
  c.reloadBattleScene(SceneKind::Home{lang::None}, 1000);
  EXPECT_TRUE(loadings().empty());
  const SceneKind single = SceneKind::Battle{BattleSceneKind{BattleSceneKind::Single{restore::SingleBattleSceneSource{}}}};
  try {
    c.reloadBattleScene(single, 1000);
    ADD_FAILURE() << "no error";
  } catch (const error::ClientError& e) {
    EXPECT_EQ(e.code(), 2335);
  }
  c.reloadBattleScene(single, 1);
  ASSERT_EQ(loadings().size(), 1u);
  EXPECT_NE(loadings()[0].find("SingleBattleStart"), std::string::npos);

  restore::MultiBattleSceneValues values;
  c.reloadBattleScene(SceneKind::Battle{BattleSceneKind{BattleSceneKind::Cooperative{values, {}}}}, 1);
  EXPECT_EQ(loadings().size(), 1u);  // not from a co-op quest: nothing
  // (The co-op reload itself asks the player's own mate of the player
  // model, which reads the rank table: it needs master data this client
  // does not hold.)
}

}  // namespace
}  // namespace vavuzav::context::debug::globalDebugScenesTest
