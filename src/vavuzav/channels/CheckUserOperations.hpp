#pragma once
// The idle watchdog: sends a player who stopped playing back to the title
// scene after more than 600 s without an operation that counts, and is the
// only caller of the channel's per-frame work. The top object calls
// `update` at the end of every frame, active or not.
//
// What counts: a press in a game scene, the application's activation or
// deactivation (in any scene; a non-game scene clears the time again at its
// next update), `enterMain`; without a minors' login report, also every
// frame in which the application is active, so such a player is only ever
// sent back while the application is inactive. On the company logo and the
// title scene (and before any holder's first init) the idle time is off
// and the channel is not updated.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "jp/tenu/util/Note.hpp"
#include "lang/Clock.hpp"
#include "lang/Option.hpp"
#include "platform/runtime/ApplicationEvents.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/channels/ChannelScenes.hpp"

namespace vavuzav::channels {

class ChannelSDKMain;

class CheckUserOperations {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.channels.CheckUserOperations";
  static constexpr std::string_view GO_TO_TITLE_LOG = "用户长时间未操作，退出到登录界面";

  // Listens to the application's activation and deactivation and to the
  // presses until disposed.
  CheckUserOperations(std::shared_ptr<ChannelLogicScenes> logic, platform::runtime::ApplicationEvents& application,
                      ChannelPressSource& presses, std::shared_ptr<const lang::Clock> clock);
  ~CheckUserOperations();
  CheckUserOperations(const CheckUserOperations&) = delete;
  CheckUserOperations& operator=(const CheckUserOperations&) = delete;

  void update(ChannelSDKMain& holder, bool applicationActive);
  void onMouseDown(double localX, double localY);
  void application_activate();
  void application_deactivate();
  void enterMain();
  // False for the company logo (index 0) and the title scene (index 1).
  static bool isGameScene(std::size_t sceneKindIndex) noexcept { return sceneKindIndex > 1; }
  void goToTitleScene();
  // Detaches the activation, deactivation and press listeners.
  void dispose();

  double overTime() const noexcept { return overTime_; }
  double lastOperationTime() const noexcept { return lastOperationTime_; }
  static double localX() noexcept { return localX_; }
  static double localY() noexcept { return localY_; }

 private:
  double now() const;

  double overTime_ = 600;
  double lastOperationTime_ = 0;
  std::shared_ptr<ChannelLogicScenes> logic_;
  platform::runtime::ApplicationEvents* application_;
  ChannelPressSource* presses_;
  std::shared_ptr<const lang::Clock> clock_;
  lang::Option<std::uint64_t> activateListener_;
  lang::Option<std::uint64_t> deactivateListener_;
  lang::Option<std::uint64_t> pressListener_;
  jp::tenu::util::Note note_{{vavuzav::NoteTag::Activity}};
  static inline double localX_ = 0;
  static inline double localY_ = 0;
};

}  // namespace vavuzav::channels
