#pragma once
// The drivers' one way of starting a worker, in the runtime's order: the
// worker from its image, the command channel set as
// "incomingCommandChannel", the result channel listened to and set as
// "resultChannel", the state listener, then the start.
#include <functional>
#include <memory>

#include "lang/Bytes.hpp"
#include "platform/worker/MessageChannel.hpp"
#include "platform/worker/Worker.hpp"
#include "platform/worker/WorkerEnvironment.hpp"
#include "platform/worker/WorkerState.hpp"

namespace worker {

struct WorkerLink {
  std::shared_ptr<platform::worker::Worker> worker;
  std::shared_ptr<platform::worker::MessageChannel> commands;
  std::shared_ptr<platform::worker::MessageChannel> results;

  static WorkerLink start(lang::Bytes image, bool withFileAccess, platform::worker::WorkerEnvironment environment,
                          std::function<void()> onResult,
                          std::function<void(platform::worker::WorkerState)> onState);
};

}  // namespace worker
