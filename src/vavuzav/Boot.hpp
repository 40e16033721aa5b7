#pragma once
// The boot of the process: waits for a usable stage, then runs the start-up
// routine (the static initialisation table, then VavuzavClientMain::main).
// A stage that reports a width or a height of 0 is asked again 1 ms later,
// as often as needed; nothing of the program runs meanwhile.
#include <functional>

#include "platform/runtime/HeadlessRuntime.hpp"

namespace vavuzav {

class Boot {
 public:
  // Starts the wait at once; `onStaticInitDone` is told when the table has
  // run, before main.
  explicit Boot(platform::runtime::HeadlessRuntime& runtime, std::function<void()> onStaticInitDone = nullptr);
  Boot(const Boot&) = delete;
  Boot& operator=(const Boot&) = delete;

  bool started() const noexcept { return started_; }

 private:
  void startCheck();
  void init();

  platform::runtime::HeadlessRuntime& runtime_;
  std::function<void()> onStaticInitDone_;
  bool started_ = false;
};

}  // namespace vavuzav
