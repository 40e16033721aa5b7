#include "vavuzav/StaticInit.hpp"

#include <array>
#include <cstddef>

#include "vavuzav/asset/AssetGroupResolver.hpp"
#include "vavuzav/asset/logic/ActionDslHandler.hpp"
#include "vavuzav/asset/logic/FollowingLogicAssetCache.hpp"
#include "vavuzav/asset/path/AssetPathTools.hpp"
#include "vavuzav/common/data/MasterConstants.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemySourceHelper.hpp"
#include "vavuzav/common/data/config/ConfigLogic.hpp"
#include "vavuzav/common/data/currency/Iso4217CurrencyTools.hpp"
#include "vavuzav/config/ConfigStaticInit.hpp"
#include "vavuzav/config/setting/SettingsError.hpp"
#include "vavuzav/context/ContinuationComponentInfo.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"
#include "vavuzav/context/reproduce/LogPartStructCodec.hpp"
#include "vavuzav/format/csv/Writer.hpp"
#include "vavuzav/MasterTableClassesInit.hpp"
#include "vavuzav/master/generated/MasterSummary.hpp"
#include "vavuzav/master/runtime/ParseTools.hpp"
#include "vavuzav/online/battle/message/BattleSocketCommandString.hpp"
#include "vavuzav/remote/reproduce/download/ReproduceDownloadOperationRemote.hpp"
#include "vavuzav/scene/battle/battle/boss/waterSphere/WaterSphere.hpp"
#include "vavuzav/scene/battle/battle/flipper/BattleFlipperImpl.hpp"
#include "vavuzav/scene/battle/battle/zone/transitPod/TransitPodStateDefaults.hpp"
#include "vavuzav/scene/battle/viewInput/processor/flipButton/FlipButtonProcessorImpl.hpp"
#include "vavuzav/scene/character/state/PartyStateRemoveKey.hpp"
#include "vavuzav/scene/debug/buttonTest/TestButtonBaseConfig.hpp"
#include "vavuzav/scene/debug/buttonTest/TestButtonContentsConfig.hpp"
#include "vavuzav/scene/debug/soundTest/panel/SoundTestContentsConfig.hpp"
#include "vavuzav/scene/expod/state/ExpodSceneStateRemoveKey.hpp"
#include "vavuzav/scene/minigame/MinigameBox.hpp"
#include "vavuzav/scene/splash/SplashScene.hpp"
#include "vavuzav/scene/takeOver/TakeOverConstants.hpp"
#include "vavuzav/scene/title/TitleImageProvider.hpp"
#include "vavuzav/ui/component/button/config/ButtonConfigs.hpp"
#include "vavuzav/ui/component/button/config/preset/ButtonBackgroundDefaultConfigs.hpp"
#include "vavuzav/ui/component/button/config/preset/ButtonContentDefaultConfigs.hpp"
#include "vavuzav/ui/text/TextRenderer.hpp"
#include "velmiro/animation/AnimationStaticInit.hpp"
#include "velmiro/animation/parts/BlendModeTools.hpp"

namespace vavuzav {

namespace {

bool done = false;

// Each class's own initStatic makes its assignments; the routine keeps the
// class's flag (`ran`, by position). Classes whose constants are literals
// or generated kinds have no entry: they hold their values before anything
// runs.
constexpr std::array<StartupBlock, 34> kBlocks{{
    // The custom blend mode the animation parts' Overlay is drawn with.
    {2, "velmiro.animation.parts.BlendMode", &velmiro::animation::parts::BlendModeTools::registerCustomBlendMode},
    // The animation library's unit: the identity matrix (4) and the two
    // interning tables (5, 7).
    {4, "velmiro.animation.parts.GraphicsSource", &velmiro::animation::initAnimationStatic},
    {23, "vavuzav.asset.AssetGroupResolver", &asset::AssetGroupResolver::initStatic},
    // The replay logs' reader: the first type lookup, which builds the
    // type registry that blocks 26, 81 and 95 then read.
    {25, "vavuzav.asset.logic.FollowingLogicAssetCache", &asset::logic::FollowingLogicAssetCache::initStatic},
    {26, "vavuzav.asset.logic.ActionDslHandler", &asset::logic::ActionDslHandler::initStatic},
    {29, "vavuzav.common.data.MasterConstants", &common::data::MasterConstants::initStatic},
    {42, "vavuzav.common.data.config.ConfigLogic", &common::data::config::ConfigLogic::initStatic},
    {45, "vavuzav.common.data.currency.Iso4217CurrencyTools",
     &common::data::currency::Iso4217CurrencyTools::initStatic},
    {75, "vavuzav.context.ContinuationComponentInfo", &context::ContinuationComponentInfo::initStatic},
    // The upload boundaries' generator, seeded 1234.
    {79, "vavuzav.context.remote.RemoteUtil", &context::remote::RemoteUtil::initStatic},
    // The record/replay log's serializer: its two types looked up.
    {81, "vavuzav.context.reproduce.RecordLogTools", &context::reproduce::LogPartStructCodec::initStatic},
    {91, "vavuzav.format.csv.Writer", &format::csv::Writer::initStatic},
    {92, "vavuzav.master.generated.MasterSummary", &master::generated::MasterSummary::initStatic},
    {93, "vavuzav.master.runtime.ParseTools", &master::runtime::ParseTools::initStatic},
    {95, "vavuzav.online.battle.message.BattleSocketCommandString",
     &online::battle::message::BattleSocketCommandString::initStatic},
    {99, "vavuzav.remote.reproduce.download.ReproduceDownloadOperationRemote",
     &remote::reproduce::download::ReproduceDownloadOperationRemote::initStatic},
    // The enemy curves' own check of their interpolation.
    {106, "vavuzav.scene.battle.battle.enemy.GeneralEnemy",
     &common::data::battle::enemy::GeneralEnemySourceHelper::initStatic},
    {107, "vavuzav.scene.battle.battle.boss.waterSphere.WaterSphere",
     &scene::battle::battle::boss::waterSphere::WaterSphere::initStatic},
    {111, "vavuzav.scene.battle.battle.flipper.BattleFlipperImpl",
     &scene::battle::battle::flipper::BattleFlipperImpl::initStatic},
    {117, "vavuzav.scene.battle.battle.zone.transitPod.TransitPodStateDefaults",
     &scene::battle::battle::zone::transitPod::TransitPodStateDefaults::initStatic},
    {119, "vavuzav.scene.battle.viewInput.processor.flipButton.FlipButtonProcessorImpl",
     &scene::battle::viewInput::processor::flipButton::FlipButtonProcessorImpl::initStatic},
    {121, "vavuzav.scene.character.state.PartyStateRemoveKey", &scene::character::state::PartyStateRemoveKey::initStatic},
    // The default backgrounds and contents, each followed by the debug
    // screen's records that name them, before every preset that does.
    {123, "vavuzav.ui.component.button.config.preset.ButtonBackgroundDefaultConfigs",
     &ui::component::button::config::preset::ButtonBackgroundDefaultConfigs::initStatic},
    {124, "vavuzav.scene.debug.buttonTest.TestButtonBaseConfig", &scene::debug::buttonTest::TestButtonBaseConfig::initStatic},
    {125, "vavuzav.ui.component.button.config.preset.ButtonContentDefaultConfigs",
     &ui::component::button::config::preset::ButtonContentDefaultConfigs::initStatic},
    {126, "vavuzav.scene.debug.buttonTest.TestButtonContentsConfig",
     &scene::debug::buttonTest::TestButtonContentsConfig::initStatic},
    {127, "vavuzav.scene.debug.soundTest.panel.SoundTestContentsConfig",
     &scene::debug::soundTest::panel::SoundTestContentsConfig::initStatic},
    {131, "vavuzav.scene.expod.state.ExpodSceneStateRemoveKey", &scene::expod::state::ExpodSceneStateRemoveKey::initStatic},
    {137, "vavuzav.scene.minigame.MinigameBox", &scene::minigame::MinigameBox::initStatic},
    {139, "vavuzav.scene.splash.SplashScene", &scene::splash::SplashScene::initStatic},
    {142, "vavuzav.scene.takeOver.TakeOverConstants", &scene::takeOver::TakeOverConstants::initStatic},
    {144, "vavuzav.scene.title.TitleImageProvider", &scene::title::TitleImageProvider::initStatic},
    {149, "vavuzav.ui.component.button.config.ButtonConfigs", &ui::component::button::config::ButtonConfigs::initStatic},
    // The typing text's scratch objects, over the display layer's text
    // engine.
    {156, "vavuzav.ui.text.TextRenderer", &ui::text::TextRenderer::initStatic},
}};

std::array<bool, kBlocks.size()> ran{};

void runAt(std::size_t i) {
  if (ran[i]) return;
  ran[i] = true;
  kBlocks[i].run();
}

}  // namespace

std::span<const StartupBlock> startupBlocks() noexcept { return kBlocks; }

bool runStartupBlock(int number) {
  for (std::size_t i = 0; i < kBlocks.size(); ++i) {
    if (kBlocks[i].number == number) {
      runAt(i);
      return true;
    }
  }
  return false;
}

void runStaticInit() {
  if (done) return;
  config::runConfigStaticInit();
  // The asset names' salt is a machine setting, not a table value: it is
  // read once the settings are.
  asset::path::AssetPathTools::initStatic();
  // The master table classes by catalogue name, a generated list.
  installMasterTableClasses();
  for (std::size_t i = 0; i < kBlocks.size(); ++i) runAt(i);
  done = true;
}

bool staticInitDone() noexcept { return done; }

bool runStaticInitOrReport(std::string_view program) {
  try {
    runStaticInit();
    return true;
  } catch (const config::setting::SettingsError& e) {
    reportSettingsError(program, e);
    return false;
  }
}

void reportSettingsError(std::string_view program, const std::exception& e) {
  config::reportSettingsError(program, e);
}

}  // namespace vavuzav
