/*
 * Turns the logic's notifications into calls on the publisher SDK and the game server. The global
 * load opens a flag that is never closed again and gates the activation reports; the options are
 * fetched anew through the wiring for each decision, so a change takes effect at the next
 * notification.
 */
#include "vavuzav/context/lumora/RealLumoraSection.hpp"

#include <memory>
#include <utility>

#include "com/tovax/kestrunaar/KestrunSDKExtension.hpp"
#include "vavuzav/context/global/ApplicationOptionPeek.hpp"

namespace vavuzav::context::lumora {

RealLumoraSection::RealLumoraSection(lang::Int mode, Wiring wiring) : mode_(mode), wiring_(std::move(wiring)) {
  gear.addRunHandler([] {});
}

void RealLumoraSection::notifyGlobalLoaded() {
  canSenderToServe_ = true;
  updateRemoteNotification();
}

// Does not look at the flag, so the options must already be readable when this is called.
void RealLumoraSection::notifyNotificationApplicationOptionChanged() { updateRemoteNotification(); }

void RealLumoraSection::notifyActivated() { startGameActiveStateServer(true); }

void RealLumoraSection::notifyUnActivated() { startGameActiveStateServer(false); }

void RealLumoraSection::updateRemoteNotification() {
  const bool on = wiring_.applicationOption()->shouldNotifyServerPush();
  auto& sdk = com::tovax::kestrunaar::KestrunSDKExtension::getInstance();
  if (on) {
    sdk.getuiTurnOnPush();
  } else {
    sdk.getuiTurnOffPush();
  }
}

void RealLumoraSection::startGameActiveStateServer(bool active) {
  // Checked before the option is read, since reading fails until the options are loaded. An
  // activation dropped here is not sent later.
  if (!canSenderToServe_) return;
  if (!wiring_.applicationOption()->shouldNotifyStamina()) return;
  wiring_.gameActiveState(active);
}

}  // namespace vavuzav::context::lumora
