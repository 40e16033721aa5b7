#pragma once
// The main side of a build-two worker that decodes hexadecimal text for
// keyed requests: the worker is created at once (without access to files)
// from Workers' image; `sendText` sends one text, and the decoded bytes
// reach `onComplete` with the loader's id and the request's key, as a copy
// of the shared result. `poll`, once per frame on the main thread, delivers
// the running report and the results. The worker runs as long as the
// driver.
#include <functional>
#include <memory>
#include <string>

#include "lang/Bytes.hpp"
#include "lang/Int.hpp"
#include "platform/worker/MessageChannel.hpp"
#include "platform/worker/Worker.hpp"
#include "platform/worker/WorkerEnvironment.hpp"

namespace worker {

class WorkerDecode {
 public:
  using ReadyCallback = std::function<void(lang::Int id)>;
  using CompleteCallback = std::function<void(lang::Int id, const std::string& key, lang::Bytes bytes)>;

  WorkerDecode(lang::Int id, ReadyCallback onReady, CompleteCallback onComplete,
               platform::worker::WorkerEnvironment environment = {});
  WorkerDecode(const WorkerDecode&) = delete;
  WorkerDecode& operator=(const WorkerDecode&) = delete;

  void sendText(const std::string& key, const std::string& text);
  bool isReady() const noexcept { return isReady_; }
  bool isBusy() const noexcept { return isBusy_; }
  void poll();

 private:
  void onResult();

  lang::Int id_;
  std::string key_;
  ReadyCallback onReady_;
  CompleteCallback onComplete_;
  std::shared_ptr<platform::worker::Worker> worker_;
  std::shared_ptr<platform::worker::MessageChannel> commandChannel_;
  std::shared_ptr<platform::worker::MessageChannel> resultChannel_;
  bool isReady_ = false;
  bool isBusy_ = false;
};

}  // namespace worker
