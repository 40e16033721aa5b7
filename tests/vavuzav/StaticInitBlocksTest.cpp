// Each block of the start-up constants runs once: calling it again changes
// nothing, and the records it built stay the very objects readers hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/BlendModes.hpp"
#include "platform/display/Bounds.hpp"
#include "platform/display/Matrix2D.hpp"
#include "platform/display/Mesh.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextFormat.hpp"
#include "vavuzav/StaticInit.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/master/generated/MasterSummary.hpp"
#include "vavuzav/scene/battle/battle/boss/waterSphere/WaterSphere.hpp"
#include "vavuzav/scene/battle/battle/flipper/BattleFlipperImpl.hpp"
#include "vavuzav/scene/character/state/PartyStateRemoveKey.hpp"
#include "vavuzav/scene/expod/state/ExpodSceneStateRemoveKey.hpp"
#include "vavuzav/scene/splash/SplashScene.hpp"
#include "vavuzav/ui/component/button/config/ButtonConfigs.hpp"
#include "vavuzav/ui/component/button/config/preset/ButtonBackgroundDefaultConfigs.hpp"
#include "vavuzav/ui/text/TextRenderer.hpp"
#include "velmiro/animation/AnimationStaticInit.hpp"
#include "velmiro/animation/parts/GraphicsSource.hpp"
#include "velmiro/animation/parts/MatrixHashTable.hpp"
#include "velmiro/animation/parts/PartStateParametersHashTable.hpp"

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
  namespace parts = velmiro::animation::parts;
  ASSERT_TRUE(parts::MatrixHashTable::ready());
  ASSERT_TRUE(parts::PartStateParametersHashTable::ready());
  ASSERT_NE(platform::display::BlendModes::find("overlay_like"), nullptr);
  const auto* identity = parts::GraphicsSource::identityMatrix().get();
  const auto interned = parts::MatrixHashTable::get(1, 2, 3, 4, 5, 6);

  const auto* splash = &vavuzav::scene::splash::SplashScene::NEXT_SCENE();
  const auto* waterSphere = &vavuzav::scene::battle::battle::boss::waterSphere::WaterSphere::INITIAL_STATE();
  const auto* noGuide = &vavuzav::scene::battle::battle::flipper::BattleFlipperImpl::NONE();
  using vavuzav::ui::text::TextRenderer;
  const auto* typingQuad = &TextRenderer::helperQuad();
  const auto* typingField = &TextRenderer::helperTextField();

  for (const auto& block : vavuzav::startupBlocks()) EXPECT_TRUE(vavuzav::runStartupBlock(block.number));
  velmiro::animation::initAnimationStatic();
  vavuzav::runStaticInit();
  EXPECT_FALSE(vavuzav::runStartupBlock(1));

  EXPECT_EQ(Bg::common().get(), common);
  EXPECT_EQ(ButtonConfigs::yesButton().style().background.get(), yes);
  EXPECT_EQ(vavuzav::scene::character::state::PartyStateRemoveKey::none(), partyNone);
  EXPECT_EQ(vavuzav::scene::expod::state::ExpodSceneStateRemoveKey::none(), expodNone);
  EXPECT_EQ(&vavuzav::master::generated::MasterSummary::paths().begin()->second, firstPath);
  // The interning tables are made once: what they held stays.
  EXPECT_EQ(parts::GraphicsSource::identityMatrix().get(), identity);
  EXPECT_EQ(parts::MatrixHashTable::get(1, 2, 3, 4, 5, 6), interned);
  EXPECT_EQ(&vavuzav::scene::splash::SplashScene::NEXT_SCENE(), splash);
  EXPECT_EQ(&vavuzav::scene::battle::battle::boss::waterSphere::WaterSphere::INITIAL_STATE(), waterSphere);
  EXPECT_EQ(&vavuzav::scene::battle::battle::flipper::BattleFlipperImpl::NONE(), noGuide);
  EXPECT_EQ(&TextRenderer::helperQuad(), typingQuad);
  EXPECT_EQ(&TextRenderer::helperTextField(), typingField);
}

// The typing text's scratch objects as start-up makes them: the identity,
// a 100 x 100 quad, a text format at its defaults and a new text field.
TEST(StaticInitBlocks, TypingTextScratchObjects) {
  using vavuzav::ui::text::TextRenderer;
  namespace display = platform::display;
  EXPECT_EQ(TextRenderer::helperMatrix(), (display::Matrix2D{1, 0, 0, 1, 0, 0}));
  EXPECT_EQ(TextRenderer::helperQuad().vertexBounds(), (display::Bounds{0, 0, 100, 100}));
  const display::TextFormat& format = TextRenderer::helperTextFormat();
  const display::TextFormat defaults;
  EXPECT_EQ(format.align, defaults.align);
  EXPECT_EQ(format.font, defaults.font);
  EXPECT_EQ(format.size, defaults.size);
  EXPECT_EQ(format.color, defaults.color);
  EXPECT_EQ(format.bold, defaults.bold);
  EXPECT_EQ(format.letterSpacing, defaults.letterSpacing);
  const display::TextField& field = TextRenderer::helperTextField();
  EXPECT_TRUE(field.text().empty());
  EXPECT_EQ(field.width(), 100);
  EXPECT_EQ(field.height(), 100);
}

// The water sphere starts initialising in a normal state; the flipper's
// empty guide holds neither a line nor a point.
TEST(StaticInitBlocks, BattleSharedStates) {
  namespace ws = vavuzav::scene::battle::battle::boss::waterSphere;
  EXPECT_EQ(ws::WaterSphere::INITIAL_STATE(), (ws::WaterSphereState{ws::StateName::Initialing, ws::StateType::Normal}));
  const auto& none = vavuzav::scene::battle::battle::flipper::BattleFlipperImpl::NONE();
  EXPECT_TRUE(none.guideLine.isNone());
  EXPECT_TRUE(none.guidePoint.isNone());
}

// The blocks run in the client's start-up order: each one after every block
// whose constants it reads (the debug screens' and the presets' button
// records after the defaults they name, the action programs' reader, the
// log serializer and the battle socket's codec after the first type lookup,
// block 25, which builds the registry).
TEST(StaticInitBlocks, RunInTheStartUpOrder) {
  const auto blocks = vavuzav::startupBlocks();
  ASSERT_FALSE(blocks.empty());
  for (std::size_t i = 1; i < blocks.size(); ++i) {
    EXPECT_LT(blocks[i - 1].number, blocks[i].number) << blocks[i].className;
  }
  // The configuration's unit runs its own blocks first; none of them is
  // run again from the table.
  for (int configBlock : {20, 21, 22, 65, 67, 68, 71, 72, 74}) {
    EXPECT_TRUE(std::none_of(blocks.begin(), blocks.end(), [&](const auto& b) { return b.number == configBlock; }))
        << configBlock;
  }
  // Where a block names another's objects, the table holds both.
  const std::vector<std::pair<int, std::string_view>> expected{
      {2, "velmiro.animation.parts.BlendMode"},
      {23, "vavuzav.asset.AssetGroupResolver"},
      {25, "vavuzav.asset.logic.FollowingLogicAssetCache"},
      {26, "vavuzav.asset.logic.ActionDslHandler"},
      {29, "vavuzav.common.data.MasterConstants"},
      {42, "vavuzav.common.data.config.ConfigLogic"},
      {75, "vavuzav.context.ContinuationComponentInfo"},
      {79, "vavuzav.context.remote.RemoteUtil"},
      {81, "vavuzav.context.reproduce.RecordLogTools"},
      {92, "vavuzav.master.generated.MasterSummary"},
      {95, "vavuzav.online.battle.message.BattleSocketCommandString"},
      {107, "vavuzav.scene.battle.battle.boss.waterSphere.WaterSphere"},
      {111, "vavuzav.scene.battle.battle.flipper.BattleFlipperImpl"},
      {119, "vavuzav.scene.battle.viewInput.processor.flipButton.FlipButtonProcessorImpl"},
      {123, "vavuzav.ui.component.button.config.preset.ButtonBackgroundDefaultConfigs"},
      {124, "vavuzav.scene.debug.buttonTest.TestButtonBaseConfig"},
      {125, "vavuzav.ui.component.button.config.preset.ButtonContentDefaultConfigs"},
      {126, "vavuzav.scene.debug.buttonTest.TestButtonContentsConfig"},
      {127, "vavuzav.scene.debug.soundTest.panel.SoundTestContentsConfig"},
      {139, "vavuzav.scene.splash.SplashScene"},
      {149, "vavuzav.ui.component.button.config.ButtonConfigs"},
      {156, "vavuzav.ui.text.TextRenderer"},
  };
  for (const auto& [number, name] : expected) {
    const auto it = std::find_if(blocks.begin(), blocks.end(), [&](const auto& b) { return b.number == number; });
    ASSERT_NE(it, blocks.end()) << number;
    EXPECT_EQ(it->className, name);
  }
}

// The splash hands on the company logo, told whether it was tapped.
TEST(StaticInitBlocks, SplashNextScenes) {
  using vavuzav::common::data::scene::SceneKind;
  using vavuzav::scene::splash::SplashScene;
  const auto* byItself = SplashScene::NEXT_SCENE().getIf<SceneKind::CompanyLogo>();
  const auto* tapped = SplashScene::NEXT_SCENE_BY_TAPPED().getIf<SceneKind::CompanyLogo>();
  ASSERT_NE(byItself, nullptr);
  ASSERT_NE(tapped, nullptr);
  EXPECT_FALSE(byItself->value);
  EXPECT_TRUE(tapped->value);
}

}  // namespace
