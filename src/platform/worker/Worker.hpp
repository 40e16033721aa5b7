#pragma once
// A background worker: a program image run on a thread of its own, with
// its own loop (queue, timers, HTTP client, file storage over its queue).
// It shares with its creator only the shared properties, the message
// channels set there and shareable byte arrays.
//
// The creator's side is polled: `poll`, called on the creator's thread once
// per frame, raises the state change to running and the notices of the
// channels the creator listens to. Nothing of the worker's thread ever runs
// a listener of the creator.
//
// The image names the program; the loader turns it into one (none: the
// worker never runs). `terminate` asks the worker to stop and waits for its
// thread; the channels made through the worker are closed, so a worker
// waiting to send is released.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "lang/Bytes.hpp"
#include "platform/worker/MessageChannel.hpp"
#include "platform/worker/SharedProperties.hpp"
#include "platform/worker/WorkerEnvironment.hpp"
#include "platform/worker/WorkerProgram.hpp"
#include "platform/worker/WorkerState.hpp"

namespace platform::worker {

class Worker {
 public:
  using ProgramLoader = std::function<std::unique_ptr<WorkerProgram>(const lang::Bytes& image)>;
  using StateListener = std::function<void(WorkerState)>;

  Worker(lang::Bytes image, bool withFileAccess, ProgramLoader loader, WorkerEnvironment environment);
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void setSharedProperty(const std::string& name, SharedValue value) { properties_.set(name, std::move(value)); }
  SharedValue getSharedProperty(const std::string& name) const { return properties_.get(name); }
  // A new channel; the worker closes it when terminated.
  std::shared_ptr<MessageChannel> createMessageChannel();
  // Creator's side listeners, raised by `poll`.
  void addStateListener(StateListener listener);
  void listen(std::shared_ptr<MessageChannel> channel, std::function<void()> onMessage);

  void start();
  void terminate();
  // The state as `poll` last reported it (Terminated at once on terminate).
  WorkerState state() const noexcept { return state_; }
  bool withFileAccess() const noexcept { return withFileAccess_; }
  void poll();

 private:
  void run(std::stop_token stop);

  lang::Bytes image_;
  bool withFileAccess_;
  ProgramLoader loader_;
  WorkerEnvironment environment_;
  SharedProperties properties_;
  std::mutex channelsMutex_;
  std::vector<std::weak_ptr<MessageChannel>> channels_;
  std::vector<StateListener> stateListeners_;
  struct Listening {
    std::shared_ptr<MessageChannel> channel;
    std::function<void()> onMessage;
  };
  std::vector<Listening> listening_;
  WorkerState state_ = WorkerState::New;
  std::atomic<bool> running_{false};
  std::jthread thread_;
};

}  // namespace platform::worker
