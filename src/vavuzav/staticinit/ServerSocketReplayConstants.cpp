/*
 * Sets up the static data of three classes, for master text, battle socket commands and replay
 * downloads, in one guarded pass.
 */
#include "vavuzav/staticinit/ServerSocketReplayConstants.hpp"

#include "vavuzav/master/runtime/ParseTools.hpp"
#include "vavuzav/online/battle/message/BattleSocketCommandString.hpp"
#include "vavuzav/remote/reproduce/download/ReproduceDownloadOperationRemote.hpp"

namespace vavuzav::staticinit {

namespace {
bool initialised = false;
}

void initServerSocketReplayConstants() {
  if (initialised) return;
  // Raised before the work starts, so a second call never repeats a step.
  initialised = true;
  master::runtime::ParseTools::initStatic();
  online::battle::message::BattleSocketCommandString::initStatic();
  remote::reproduce::download::ReproduceDownloadOperationRemote::initStatic();
}

}  // namespace vavuzav::staticinit
