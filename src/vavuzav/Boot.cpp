#include "vavuzav/Boot.hpp"

#include <utility>

#include "jp/tenu/util/Delay.hpp"
#include "vavuzav/StaticInit.hpp"
#include "vavuzav/VavuzavClientMain.hpp"

namespace vavuzav {

Boot::Boot(platform::runtime::HeadlessRuntime& runtime, std::function<void()> onStaticInitDone)
    : runtime_(runtime), onStaticInitDone_(std::move(onStaticInitDone)) {
  // The frame scheduler steps on every frame-exit event.
  runtime_.addFrameExitListener([] { jp::tenu::util::Delay::step(); });
  startCheck();
}

void Boot::startCheck() {
  // The headless display root is on the stage from the start; only the
  // stage's size can keep the boot waiting.
  if (runtime_.stageWidth() == 0 || runtime_.stageHeight() == 0) {
    runtime_.setTimeout(1, [this] { startCheck(); });
    return;
  }
  init();
}

void Boot::init() {
  started_ = true;
  runStaticInit();
  if (onStaticInitDone_) onStaticInitDone_();
  VavuzavClientMain::setRuntime(&runtime_);
  VavuzavClientMain::main();
}

}  // namespace vavuzav
