/*
 * Starts a decoding worker and passes its results straight to a callback. A text travels through a
 * shared property, followed by a command telling the worker to read it, and the answer comes back
 * through onResult during poll. No key or busy state is kept, so the caller has to know which text
 * a result belongs to.
 */
#include "worker/WorkerDemo.hpp"

#include <utility>
#include <variant>

#include "lang/TextError.hpp"
#include "worker/BackgroundWorker.hpp"
#include "worker/WorkerLink.hpp"
#include "worker/Workers.hpp"

namespace worker {

using platform::worker::WorkerState;

WorkerDemo::WorkerDemo(ReadyCallback onReady, CompleteCallback onComplete,
                       platform::worker::WorkerEnvironment environment)
    : onReady_(std::move(onReady)), onComplete_(std::move(onComplete)) {
  WorkerLink link = WorkerLink::start(Workers::BackgroundWorker(), false, std::move(environment), [this] { onResult(); },
                                     [this](WorkerState state) {
                                       // onReady is called for the running state only, after
                                       // isReady has turned true.
                                       if (state != WorkerState::Running) return;
                                       isReady_ = true;
                                       if (onReady_) onReady_();
                                     });
  worker_ = std::move(link.worker);
  commandChannel_ = std::move(link.commands);
  resultChannel_ = std::move(link.results);
}

// The property holds one text at a time and a later call replaces it, so wait for a result before
// sending the next. A full command channel throws after the property has been set.
void WorkerDemo::sendText(const std::string& text) {
  worker_->setSharedProperty(std::string(BackgroundWorker::DECODE_TEXT), text);
  if (!commandChannel_->trySend(std::vector<std::string>{"decode", "true"})) {
    throw lang::TextError("WorkerDemo: command channel full");
  }
}

void WorkerDemo::poll() { worker_->poll(); }

void WorkerDemo::onResult() {
  std::optional<platform::worker::WorkerMessage> message = resultChannel_->receive();
  if (!message) return;
  const auto* shared = std::get_if<platform::worker::SharedBytes>(&*message);
  // Messages that are not byte arrays are dropped without a callback.
  if (!shared) return;
  if (onComplete_) onComplete_(*shared);
}

}  // namespace worker
