/*
 * Keeps one time stamp, lastOperationTime_, and compares it with the clock once a frame. The
 * application and press listeners refresh the stamp between frames, and `update` either refreshes
 * it, clears it or acts on its age. Zero means that the idle count is off, so each way out of the
 * game scenes puts it back to zero. The listeners capture `this`, which is why they must be
 * detached before the object goes.
 */
#include "vavuzav/channels/CheckUserOperations.hpp"

#include <string>
#include <utility>

#include "vavuzav/channels/ChannelSDKMain.hpp"
#include "vavuzav/config/core/DevConfig.hpp"

namespace vavuzav::channels {

CheckUserOperations::CheckUserOperations(std::shared_ptr<ChannelLogicScenes> logic,
                                         platform::runtime::ApplicationEvents& application,
                                         ChannelPressSource& presses, std::shared_ptr<const lang::Clock> clock)
    : logic_(std::move(logic)), application_(&application), presses_(&presses), clock_(std::move(clock)) {
  activateListener_ = lang::Some(application_->addActivateListener([this] { application_activate(); }));
  deactivateListener_ = lang::Some(application_->addDeactivateListener([this] { application_deactivate(); }));
  pressListener_ = lang::Some(presses_->addPressListener([this](double x, double y) { onMouseDown(x, y); }));
}

CheckUserOperations::~CheckUserOperations() { dispose(); }

double CheckUserOperations::now() const { return clock_->sinceStartMs() / 1000; }

// Every early return also skips holder.update, so the channel's heartbeat and play-time checks
// rest on those frames.
void CheckUserOperations::update(ChannelSDKMain& holder, bool applicationActive) {
  if (!logic_ || !logic_->hasState()) return;
  const lang::Option<std::size_t> scene = logic_->currentSceneKindIndex();
  if (scene.isNone()) return;
  const auto& handler = config::core::DevConfig::sdkHandler;
  if (!isGameScene(scene.get()) || !handler) {
    lastOperationTime_ = 0;
    return;
  }
  const double t = now();
  // Strictly more than the limit: with the last operation at 100 s, 700 s is not yet idle and
  // 700.5 s is. A zero stamp is never idle, however late the clock is.
  const bool idle = lastOperationTime_ > 0 && t - lastOperationTime_ > overTime_;
  if (handler->getResponeLoginReportData().isNone()) {
    if (applicationActive) {
      lastOperationTime_ = t;
      holder.update(t);
    } else if (idle) {
      // The stamp is cleared after the request, so following frames do not ask for the title scene
      // again while the old scene is still current.
      goToTitleScene();
      lastOperationTime_ = 0;
    }
    return;
  }
  if (idle) {
    goToTitleScene();
    lastOperationTime_ = 0;
    return;
  }
  holder.update(t);
}

// The position is kept for a press in any scene once the logic has a state, but only a press in a
// game scene refreshes the stamp.
void CheckUserOperations::onMouseDown(double localX, double localY) {
  if (!logic_ || !logic_->hasState()) return;
  localX_ = localX;
  localY_ = localY;
  const lang::Option<std::size_t> scene = logic_->currentSceneKindIndex();
  if (scene.isSome() && isGameScene(scene.get())) lastOperationTime_ = now();
}

void CheckUserOperations::application_activate() { lastOperationTime_ = now(); }

void CheckUserOperations::application_deactivate() { lastOperationTime_ = now(); }

void CheckUserOperations::enterMain() { lastOperationTime_ = now(); }

void CheckUserOperations::goToTitleScene() {
  note_.log(std::string(GO_TO_TITLE_LOG));
  if (logic_) logic_->gotoTitleScene();
}

void CheckUserOperations::dispose() {
  if (const auto* id = activateListener_.getIf()) application_->removeListener(*id);
  if (const auto* id = deactivateListener_.getIf()) application_->removeListener(*id);
  if (const auto* id = pressListener_.getIf()) presses_->removePressListener(*id);
  // With the ids forgotten, a second call, such as the destructor's after an explicit dispose,
  // removes nothing.
  activateListener_ = lang::None;
  deactivateListener_ = lang::None;
  pressListener_ = lang::None;
}

}  // namespace vavuzav::channels
