/*
 * Hands downloads and unpacking to a worker and turns its answers into callbacks. createWorker
 * must come before a send command, which throws without a worker. Commands leave through send,
 * answers come back through onResult while poll runs, and dispose ends the worker and drops its
 * channels. After that, createWorker can set up a new one.
 */
#include "worker/WorkerResourceLoader.hpp"

#include <utility>
#include <variant>

#include "lang/TextError.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "worker/BackgroundWorker.hpp"
#include "worker/WorkerLink.hpp"
#include "worker/Workers.hpp"

namespace worker {

using platform::worker::Worker;
using platform::worker::WorkerState;

WorkerResourceLoader::WorkerResourceLoader(lang::Int id, ReadyCallback onReady, CompleteCallback onComplete,
                                           ErrorCallback onError, Wiring wiring)
    : id_(id),
      onReady_(std::move(onReady)),
      onComplete_(std::move(onComplete)),
      onError_(std::move(onError)),
      wiring_(std::move(wiring)),
      note_({vavuzav::NoteTag::AssetDownloader}) {}

WorkerResourceLoader::~WorkerResourceLoader() { dispose(); }

void WorkerResourceLoader::createWorker(std::optional<lang::Bytes> image) {
  disposed_ = false;
  WorkerLink link = WorkerLink::start(
      image ? std::move(*image) : Workers::BackgroundWorker(), true, wiring_.environment, [this] { onResult(); },
      [this](WorkerState state) {
        // The disposed check keeps a late running report from reaching the owner after dispose.
        if (disposed_ || state != WorkerState::Running) return;
        isReady_ = true;
        if (onReady_) onReady_(id_);
      });
  worker_ = std::move(link.worker);
  commandChannel_ = std::move(link.commands);
  resultChannel_ = std::move(link.results);
}

void WorkerResourceLoader::send(std::vector<std::string> command) {
  if (!worker_) throw lang::TextError("WorkerResourceLoader: no worker");
  if (!commandChannel_->trySend(std::move(command))) throw lang::TextError("WorkerResourceLoader: command channel full");
}

void WorkerResourceLoader::sendLoad(const std::string& url, const std::string& localPath) {
  // Searching backwards from position 0 can match only at the start, so this tests the prefix,
  // case included: "http:" and "HTTPS:" are both refused. The check comes before the busy flag,
  // which a refused URL leaves as it was.
  if (wiring_.strictRemote && url.rfind("https:", 0) != 0) {
    throw vavuzav::error::ClientError(5120, "URL不是HTTPS协议。" + url);
  }
  isBusy_ = true;
  send({"load", url, localPath});
}

void WorkerResourceLoader::sendUnZip(lang::Bytes& bytes, const std::string& url, const std::string& localPath) {
  isBusy_ = true;
  // Shared before the command is sent, since the worker reads the archive when it handles "unzip".
  // Without a worker the bytes stay with the caller and send throws.
  if (worker_) worker_->setSharedProperty(std::string(BackgroundWorker::ZIP_BYTES), platform::worker::shareBytes(bytes));
  send({"unzip", url, localPath});
}

// Both arguments are ignored and the busy flag is not set, though the answer clears it like any
// other.
void WorkerResourceLoader::sendTest(const std::string&, const std::string&) { send({"testwrite"}); }

// May be called repeatedly, as the destructor does after an explicit call; without a worker only
// the flag is set.
void WorkerResourceLoader::dispose() {
  disposed_ = true;
  if (!worker_) return;
  worker_->terminate();
  worker_.reset();
  commandChannel_.reset();
  resultChannel_.reset();
}

void WorkerResourceLoader::poll() {
  // Held for the call: a callback may dispose of the loader's worker.
  std::shared_ptr<Worker> worker = worker_;
  if (worker) worker->poll();
}

void WorkerResourceLoader::onResult() {
  // Cleared before the message is read, so an unusable message also ends the busy state, and
  // callbacks already see the loader as free.
  isBusy_ = false;
  std::optional<platform::worker::WorkerMessage> message = resultChannel_->receive();
  if (!message) return;
  const auto* result = std::get_if<std::vector<std::string>>(&*message);
  if (!result) return;
  // Missing elements read as empty text; a success such as ["1", url] has no third one.
  auto at = [&](std::size_t i) { return i < result->size() ? (*result)[i] : std::string(); };
  note_.log("-------- rec " + at(0) + " url= " + at(1));
  // Any first element other than "1" counts as a failure, with the name second and the message
  // third.
  if (at(0) == "1") {
    if (onComplete_) onComplete_(at(1));
  } else {
    if (onError_) onError_(at(1), at(2));
  }
}

}  // namespace worker
