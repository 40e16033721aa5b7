#pragma once
// The push section: once the global data is loaded, and at every change of
// the notification options, it switches the publisher SDK's push by the
// option `notification.serverPush` (every time, also unchanged); after the
// global load it tells the game server of activation and deactivation when
// `notification.stamina` is on. Before the global load activation reports
// send nothing and read no option. Local notifications do nothing here.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/context/lumora/LumoraSection.hpp"

namespace vavuzav::context::global {
class ApplicationOptionPeek;
}

namespace vavuzav::context::lumora {

class RealLumoraSection final : public LumoraSection {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.lumora.RealLumoraSection";

  // The top object's wiring: the stored options as the facade reads them
  // (getApplicationOption of the global logic, which fails before they are
  // loaded) and the server client's gameActiveState.
  struct Wiring {
    std::function<std::unique_ptr<global::ApplicationOptionPeek>()> applicationOption;
    std::function<void(bool active)> gameActiveState;
  };

  RealLumoraSection(lang::Int mode, Wiring wiring);

  void notifyGlobalLoaded() override;
  void notifyNotificationApplicationOptionChanged() override;
  void notifyActivated() override;
  void notifyUnActivated() override;
  void deleteAppViewerId() override {}
  void cancelLocalNotification(const std::string&) override {}
  void cancelAllLocalNotification() override {}
  void asyncUpdate() override {}

  lang::Int mode() const noexcept { return mode_; }
  bool canSenderToServe() const noexcept { return canSenderToServe_; }

 private:
  void updateRemoteNotification();
  void startGameActiveStateServer(bool active);

  lang::Int mode_;
  Wiring wiring_;
  bool canSenderToServe_ = false;
};

}  // namespace vavuzav::context::lumora
