/*
 * Drives one decoding worker from the main side. The constructor links and starts it, sendText
 * leaves the text in a shared property and sends a command that points to it, and poll lets the
 * answer arrive in onResult, which passes the bytes on under the remembered key.
 */
#include "worker/WorkerDecode.hpp"

#include <utility>
#include <variant>

#include "lang/TextError.hpp"
#include "worker/BackgroundWorker.hpp"
#include "worker/WorkerLink.hpp"
#include "worker/Workers.hpp"

namespace worker {

using platform::worker::WorkerState;

WorkerDecode::WorkerDecode(lang::Int id, ReadyCallback onReady, CompleteCallback onComplete,
                           platform::worker::WorkerEnvironment environment)
    : id_(id), onReady_(std::move(onReady)), onComplete_(std::move(onComplete)) {
  WorkerLink link = WorkerLink::start(Workers::BackgroundWorker(), false, std::move(environment), [this] { onResult(); },
                                     [this](WorkerState state) {
                                       // Other state changes are ignored, so ready is set by the
                                       // running report alone.
                                       if (state != WorkerState::Running) return;
                                       isReady_ = true;
                                       if (onReady_) onReady_(id_);
                                     });
  worker_ = std::move(link.worker);
  commandChannel_ = std::move(link.commands);
  resultChannel_ = std::move(link.results);
}

// There is one key and one shared text, so the next text has to wait until the last result has
// arrived.
void WorkerDecode::sendText(const std::string& key, const std::string& text) {
  isBusy_ = true;
  key_ = key;
  // Must precede the command, because the worker reads the property when it handles "decode".
  worker_->setSharedProperty(std::string(BackgroundWorker::DECODE_TEXT), text);
  if (!commandChannel_->trySend(std::vector<std::string>{"decode", "true"})) {
    throw lang::TextError("WorkerDecode: command channel full");
  }
}

void WorkerDecode::poll() { worker_->poll(); }

void WorkerDecode::onResult() {
  std::optional<platform::worker::WorkerMessage> message = resultChannel_->receive();
  if (!message) return;
  const auto* shared = std::get_if<platform::worker::SharedBytes>(&*message);
  // A message of another type, or a null array, leaves the busy flag set and calls nothing.
  if (!shared || !*shared) return;
  // The callback gets an array of its own, apart from the one shared with the worker.
  lang::Bytes copy = **shared;
  isBusy_ = false;
  if (onComplete_) onComplete_(id_, key_, std::move(copy));
}

}  // namespace worker
