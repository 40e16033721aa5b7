#pragma once
// Turns the hardware back key into logic inputs, so the scenes decide what
// it does: while the flag is off, a back key going down or up is kept from
// the platform and sent as BackButton 0 (down) or 1 (up), an instant input
// through the gateway's root entrance. With the flag on the key is left to
// the platform and sends nothing. Listens from its preparation until it is
// disposed.
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "platform/display/KeyboardEvents.hpp"
#include "vavuzav/context/HookForSection.hpp"

namespace vavuzav::context::backButton {

class BackButtonEventProcessor final : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.backButton.BackButtonEventProcessor";

  explicit BackButtonEventProcessor(std::shared_ptr<platform::display::KeyboardEvents> keys);

  // True: the key is left to the platform. Takes effect at the next event.
  bool defaultEventBehavior = false;

  std::string toString() const override { return "[BackButtonEventProcessor]"; }

 private:
  void onKey(platform::display::KeyEvent& event, lang::Int input);

  jp::tenu::kabo::core::Absorb<HookForSection> hook{gear};
  std::shared_ptr<platform::display::KeyboardEvents> keys_;
};

}  // namespace vavuzav::context::backButton
