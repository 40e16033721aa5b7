// Each block of the start-up constants runs once: calling it again changes
// nothing, and the records it built stay the very objects readers hold.
#include <gtest/gtest.h>

#include "platform/display/BlendModes.hpp"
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
#include "velmiro/animation/AnimationStaticInit.hpp"
#include "velmiro/animation/parts/GraphicsSource.hpp"
#include "velmiro/animation/parts/MatrixHashTable.hpp"
#include "velmiro/animation/parts/PartStateParametersHashTable.hpp"

namespace {

// The state is noted first, then each block is called again, then the same state is read back. The
// order matters: what is noted after a repeated call could no longer show that the call had
// replaced it.
TEST(StaticInitBlocks, RunOnce) {
  using vavuzav::ui::component::button::config::ButtonConfigs;
  using Bg = vavuzav::ui::component::button::config::preset::ButtonBackgroundDefaultConfigs;
  // The comparison means something only if the start-up constants are built already, so the test
  // stops here when they are not.
  ASSERT_TRUE(vavuzav::staticInitDone());
  // The records are remembered by address, since a record built anew would have equal fields and
  // pass a comparison by value.
  const auto* common = Bg::common().get();
  const auto* yes = ButtonConfigs::yesButton().style().background.get();
  // The keys for none are noted because a second run that drew them again would leave the keys
  // held by readers unequal to none.
  const auto partyNone = vavuzav::scene::character::state::PartyStateRemoveKey::none();
  const auto expodNone = vavuzav::scene::expod::state::ExpodSceneStateRemoveKey::none();
  // The address lies inside the map, so refilling or replacing the map would show even if the
  // paths stayed equal.
  const auto* firstPath = &vavuzav::master::generated::MasterSummary::paths().begin()->second;
  namespace parts = velmiro::animation::parts;
  ASSERT_TRUE(parts::MatrixHashTable::ready());
  ASSERT_TRUE(parts::PartStateParametersHashTable::ready());
  ASSERT_NE(platform::display::BlendModes::find("overlay_like"), nullptr);
  const auto* identity = parts::GraphicsSource::identityMatrix().get();
  // This entry is put into the table before the blocks run again, so there is something that a
  // table made anew would have lost.
  const auto interned = parts::MatrixHashTable::get(1, 2, 3, 4, 5, 6);

  namespace si = vavuzav::staticinit;
  // The blocks are called directly, one by one, so the test does not depend on whether
  // runStaticInit would skip them. The call of runStaticInit at the end covers repeating the
  // whole.
  si::initGameRuleConstants();
  si::initDialogConstants();
  si::initMasterCatalogue();
  si::initServerSocketReplayConstants();
  si::initBattleSceneConstants();
  si::initButtonDefaults();
  si::initSceneAndSoundConstants();
  si::initButtonPresets();
  velmiro::animation::initAnimationStatic();
  vavuzav::runStaticInit();

  EXPECT_EQ(Bg::common().get(), common);
  EXPECT_EQ(ButtonConfigs::yesButton().style().background.get(), yes);
  EXPECT_EQ(vavuzav::scene::character::state::PartyStateRemoveKey::none(), partyNone);
  EXPECT_EQ(vavuzav::scene::expod::state::ExpodSceneStateRemoveKey::none(), expodNone);
  EXPECT_EQ(&vavuzav::master::generated::MasterSummary::paths().begin()->second, firstPath);
  // The interning tables are made once: what they held stays.
  EXPECT_EQ(parts::GraphicsSource::identityMatrix().get(), identity);
  EXPECT_EQ(parts::MatrixHashTable::get(1, 2, 3, 4, 5, 6), interned);
}

}  // namespace
