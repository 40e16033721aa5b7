// Each block of the start-up constants runs once: calling it again changes
// nothing, and the records it built stay the very objects readers hold.
#include <gtest/gtest.h>

#include "vavuzav/StaticInit.hpp"
#include "vavuzav/master/generated/MasterSummary.hpp"
#include "vavuzav/scene/character/state/PartyStateRemoveKey.hpp"
#include "vavuzav/scene/expod/state/ExpodSceneStateRemoveKey.hpp"
#include "vavuzav/staticinit/BattleSceneConstants.hpp"
#include "vavuzav/staticinit/ButtonConstants.hpp"
#include "vavuzav/staticinit/DialogConstants.hpp"
#include "vavuzav/staticinit/GameRuleConstants.hpp"
#include "vavuzav/staticinit/MasterCatalogue.hpp"
#include "vavuzav/staticinit/SceneAndSoundConstants.hpp"
#include "vavuzav/staticinit/ServerSocketReplayConstants.hpp"
#include "vavuzav/ui/component/button/config/ButtonConfigs.hpp"
#include "vavuzav/ui/component/button/config/preset/ButtonBackgroundDefaultConfigs.hpp"

namespace {

TEST(StaticInitBlocks, RunOnce) {
  using vavuzav::ui::component::button::config::ButtonConfigs;
  using Bg = vavuzav::ui::component::button::config::preset::ButtonBackgroundDefaultConfigs;
  ASSERT_TRUE(vavuzav::staticInitDone());
  const auto* common = Bg::common().get();
  const auto* yes = ButtonConfigs::yesButton().style().background.get();
  const auto partyNone = vavuzav::scene::character::state::PartyStateRemoveKey::none();
  const auto expodNone = vavuzav::scene::expod::state::ExpodSceneStateRemoveKey::none();
  const auto* firstPath = &vavuzav::master::generated::MasterSummary::paths().begin()->second;

  namespace si = vavuzav::staticinit;
  si::initGameRuleConstants();
  si::initDialogConstants();
  si::initMasterCatalogue();
  si::initServerSocketReplayConstants();
  si::initBattleSceneConstants();
  si::initButtonDefaults();
  si::initSceneAndSoundConstants();
  si::initButtonPresets();
  vavuzav::runStaticInit();

  EXPECT_EQ(Bg::common().get(), common);
  EXPECT_EQ(ButtonConfigs::yesButton().style().background.get(), yes);
  EXPECT_EQ(vavuzav::scene::character::state::PartyStateRemoveKey::none(), partyNone);
  EXPECT_EQ(vavuzav::scene::expod::state::ExpodSceneStateRemoveKey::none(), expodNone);
  EXPECT_EQ(&vavuzav::master::generated::MasterSummary::paths().begin()->second, firstPath);
}

}  // namespace
