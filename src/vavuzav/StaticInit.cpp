#include "vavuzav/StaticInit.hpp"

#include "vavuzav/asset/AssetGroupResolver.hpp"
#include "vavuzav/asset/logic/ActionDslHandler.hpp"
#include "vavuzav/asset/path/AssetPathTools.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemySourceHelper.hpp"
#include "vavuzav/common/data/config/ConfigLogic.hpp"
#include "vavuzav/common/data/MasterConstants.hpp"
#include "vavuzav/config/ConfigStaticInit.hpp"
#include "vavuzav/config/setting/SettingsError.hpp"
#include "vavuzav/context/ContinuationComponentInfo.hpp"
#include "vavuzav/staticinit/BattleSceneConstants.hpp"
#include "vavuzav/staticinit/ButtonConstants.hpp"
#include "vavuzav/staticinit/DialogConstants.hpp"
#include "vavuzav/staticinit/GameRuleConstants.hpp"
#include "vavuzav/staticinit/MasterCatalogue.hpp"
#include "vavuzav/staticinit/SceneAndSoundConstants.hpp"
#include "vavuzav/staticinit/ServerSocketReplayConstants.hpp"
#include "velmiro/animation/AnimationStaticInit.hpp"
#include "velmiro/animation/parts/BlendModeTools.hpp"

namespace vavuzav {

namespace {
bool done = false;
}

void runStaticInit() {
  if (done) return;
  // Areas add their init calls here, in start-up order: the configuration
  // library's and those below it first.
  config::runConfigStaticInit();

  common::data::MasterConstants::initStatic();
  asset::path::AssetPathTools::initStatic();
  // Game-rule constants.
  staticinit::initGameRuleConstants();
  // Dialog kinds and the CSV writer.
  staticinit::initDialogConstants();
  // The master table catalogue.
  staticinit::initMasterCatalogue();
  // Server, socket and replay constants.
  staticinit::initServerSocketReplayConstants();
  // Battle scene constants.
  staticinit::initBattleSceneConstants();
  // Button defaults, the debug screens' records, then the presets.
  staticinit::initButtonDefaults();
  // Scene and sound constants, then the button presets.
  staticinit::initSceneAndSoundConstants();
  staticinit::initButtonPresets();
  // The constant group lists the scenes' asset groups are made of.
  asset::AssetGroupResolver::initStatic();
  common::data::config::ConfigLogic::initStatic();
  // The enemy curves' own check of their interpolation.
  common::data::battle::enemy::GeneralEnemySourceHelper::initStatic();
  // The reader of action program files.
  asset::logic::ActionDslHandler::initStatic();
  // The alignment the developer panels continue their shared layer with.
  context::ContinuationComponentInfo::initStatic();
  // The animation library's interning tables, then the custom blend mode
  // its parts are drawn with.
  velmiro::animation::initAnimationStatic();
  velmiro::animation::parts::BlendModeTools::registerCustomBlendMode();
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
