#pragma once
// Holds work back until the display framework's render context is valid:
// texture uploads and restores, file-open and file-read completions, the
// server queue's handlers.
#include <functional>

namespace vavuzav::context::activity {

struct ActivityUtil {
  static bool isRenderContextValid();
  // Runs `work` at once while the context is valid; otherwise tries again at
  // every next frame step (Delay, 0 frames) until it is, and runs it once.
  static void runInActive(std::function<void()> work);
};

}  // namespace vavuzav::context::activity
