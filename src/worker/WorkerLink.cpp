/*
 * Creates a worker, connects both channels and the listeners, and starts it only when everything
 * is in place. The caller keeps the returned link's pointers to send commands, receive results and
 * poll.
 */
#include "worker/WorkerLink.hpp"

#include <string>
#include <utility>

#include "worker/BackgroundWorker.hpp"
#include "worker/Workers.hpp"

namespace worker {

WorkerLink WorkerLink::start(lang::Bytes image, bool withFileAccess, platform::worker::WorkerEnvironment environment,
                             std::function<void()> onResult,
                             std::function<void(platform::worker::WorkerState)> onState) {
  WorkerLink link;
  link.worker = std::make_shared<platform::worker::Worker>(std::move(image), withFileAccess, &Workers::loadProgram,
                                                           std::move(environment));
  link.commands = link.worker->createMessageChannel();
  // Both channels must be shared before the start: the worker program looks them up once, as it
  // starts, and listens to nothing without this one.
  link.worker->setSharedProperty(std::string(BackgroundWorker::INCOMING_COMMAND_CHANNEL), link.commands);
  link.results = link.worker->createMessageChannel();
  link.worker->listen(link.results, std::move(onResult));
  link.worker->setSharedProperty(std::string(BackgroundWorker::RESULT_CHANNEL), link.results);
  // Added before the start so that the running report cannot be missed.
  link.worker->addStateListener(std::move(onState));
  link.worker->start();
  return link;
}

}  // namespace worker
