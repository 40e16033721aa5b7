#pragma once
// The smallest main side of a build-two worker: created at once (without
// access to files) from Workers' image, it sends texts to decode and hands
// each result on as the shared byte array itself. `poll`, once per frame on
// the main thread, delivers the running report and the results.
#include <functional>
#include <memory>
#include <string>

#include "platform/worker/MessageChannel.hpp"
#include "platform/worker/Worker.hpp"
#include "platform/worker/WorkerEnvironment.hpp"
#include "platform/worker/WorkerMessage.hpp"

namespace worker {

class WorkerDemo {
 public:
  using ReadyCallback = std::function<void()>;
  using CompleteCallback = std::function<void(const platform::worker::SharedBytes& bytes)>;

  WorkerDemo(ReadyCallback onReady, CompleteCallback onComplete, platform::worker::WorkerEnvironment environment = {});
  WorkerDemo(const WorkerDemo&) = delete;
  WorkerDemo& operator=(const WorkerDemo&) = delete;

  void sendText(const std::string& text);
  bool isReady() const noexcept { return isReady_; }
  void poll();

 private:
  void onResult();

  ReadyCallback onReady_;
  CompleteCallback onComplete_;
  std::shared_ptr<platform::worker::Worker> worker_;
  std::shared_ptr<platform::worker::MessageChannel> commandChannel_;
  std::shared_ptr<platform::worker::MessageChannel> resultChannel_;
  bool isReady_ = false;
};

}  // namespace worker
