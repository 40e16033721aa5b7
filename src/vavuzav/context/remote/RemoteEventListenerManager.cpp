/*
 * Registers one set of listeners on a loader and ends the watch at the first completion, error or
 * timeout. Status and headers arrive in an event of their own and are stored until the outcome
 * needs them. Each ending follows the same order: keep the manager alive, remove the listeners and
 * the timer, then call a handler. The success and failure handlers are called without a check, so
 * both must be set; the progress handler may be empty.
 */
#include "vavuzav/context/remote/RemoteEventListenerManager.hpp"

#include <utility>

#include "vavuzav/common/math/Tolerant.hpp"

namespace vavuzav::context::remote {

using platform::http::HttpEvent;
using platform::http::HttpEventKind;
namespace K = RemoteErrorKind_;

std::shared_ptr<RemoteEventListenerManager> RemoteEventListenerManager::watch(
    std::shared_ptr<platform::http::HttpLoader> target, Success success, Failure failure, Progress progress,
    lang::Option<lang::Int> timeoutMilSec, std::string url, const lang::Clock& clock) {
  auto m = std::make_shared<RemoteEventListenerManager>(Key{}, std::move(target), std::move(success),
                                                        std::move(failure), std::move(progress), timeoutMilSec,
                                                        std::move(url), clock);
  // Listening starts here and not in the constructor, because shared_from_this() works only once a
  // shared_ptr owns the object.
  m->listen();
  return m;
}

RemoteEventListenerManager::RemoteEventListenerManager(Key, std::shared_ptr<platform::http::HttpLoader> target,
                                                       Success success, Failure failure, Progress progress,
                                                       lang::Option<lang::Int> timeoutMilSec, std::string url,
                                                       const lang::Clock& clock)
    : target_(std::move(target)),
      successHandler_(std::move(success)),
      failureHandler_(std::move(failure)),
      progressHandler_(std::move(progress)),
      timeoutMilSec_(timeoutMilSec),
      url_(std::move(url)),
      clock_(&clock),
      startTime_(clock.nowMs()) {}

// 1,500 ms gives 90 frames; 10 ms gives 0.6, which is cut to 0.
lang::Int RemoteEventListenerManager::timeoutFrames(lang::Int milliseconds) {
  return common::math::tolerantTrunc(static_cast<double>(milliseconds) / 1000.0 * 60.0);
}

void RemoteEventListenerManager::listen() {
  // The loader holds these closures and they hold this manager: the cycle
  // lasts while watching and is broken by removeListeners().
  auto self = shared_from_this();
  listenerIds_ = {
      target_->addEventListener(HttpEventKind::Complete, [self](const HttpEvent& e) { self->onComplete(e); }),
      target_->addEventListener(HttpEventKind::IoError, [self](const HttpEvent& e) { self->onIoError(e); }),
      target_->addEventListener(HttpEventKind::SecurityError,
                                [self](const HttpEvent& e) { self->onSecurityError(e); }),
      target_->addEventListener(HttpEventKind::HttpStatus, [self](const HttpEvent& e) { self->onHttpStatus(e); }),
      target_->addEventListener(HttpEventKind::Progress, [self](const HttpEvent& e) { self->onProgress(e); }),
  };
  if (timeoutMilSec_.isSome()) {
    // The timer holds the manager weakly, so a pending timeout does not prolong its life; if the
    // manager is gone, the callback does nothing.
    std::weak_ptr<RemoteEventListenerManager> weak = self;
    timeoutTimer_ = jp::tenu::util::Delay::delay(
        [weak] {
          if (auto m = weak.lock()) m->onTimeout();
        },
        timeoutFrames(timeoutMilSec_.get()));
  }
}

// May be called again without effect, since the ids are cleared and the timer is dropped. Removing
// the listeners also drops the loader's references to this manager, so a caller that goes on using
// members must hold one of its own.
void RemoteEventListenerManager::removeListeners() {
  for (int id : listenerIds_) target_->removeEventListener(id);
  listenerIds_.clear();
  if (timeoutTimer_) {
    timeoutTimer_->stop();
    timeoutTimer_.reset();
  }
}

void RemoteEventListenerManager::close() { target_->close(); }

void RemoteEventListenerManager::fail(RemoteErrorKind kind) { failureHandler_(RemoteError::make(std::move(kind), url_)); }

// Without this event the status stays 0: a completion then fails as HttpStatusError with code
// "H0", while an input/output error is reported as IoError.
void RemoteEventListenerManager::onHttpStatus(const HttpEvent& e) {
  httpStatus_ = e.status;
  responseHeaders_ = e.headers;
}

void RemoteEventListenerManager::onComplete(const HttpEvent& e) {
  // The loader's closures may hold the last references to this manager. Without `keep`,
  // removeListeners() could destroy it before the handler is called.
  auto keep = shared_from_this();
  removeListeners();
  if (httpStatus_ != 200) {
    // Input/output errors the target may still raise for this answer are
    // not a second outcome.
    auto target = target_;
    // The filter is added after removeListeners() and its id is not in listenerIds_, so only the
    // delayed call removes it. That call captures the loader and keeps it alive until then.
    const int filter = target->addEventListener(HttpEventKind::IoError, [](const HttpEvent&) {});
    jp::tenu::util::Delay::delay([target, filter] { target->removeEventListener(filter); }, kIoErrorFilterFrames);
    fail(K::HttpStatusError{httpStatus_, true});
    return;
  }
  // Both clock readings are in milliseconds, so the difference is the time since this manager was
  // constructed, not since the status arrived.
  successHandler_(ResponseInfo{httpStatus_, responseHeaders_, clock_->nowMs() - startTime_, e});
}

void RemoteEventListenerManager::onIoError(const HttpEvent& e) {
  auto keep = shared_from_this();
  removeListeners();
  if (httpStatus_ != 200 && httpStatus_ != 0) {
    fail(K::HttpStatusError{httpStatus_, false});
  } else {
    fail(K::IoError{e.errorId, e.text});
  }
}

void RemoteEventListenerManager::onSecurityError(const HttpEvent& e) {
  auto keep = shared_from_this();
  removeListeners();
  fail(K::SecurityError{e.errorId, e.text});
}

void RemoteEventListenerManager::onProgress(const HttpEvent& e) {
  if (progressHandler_) progressHandler_(e);
}

void RemoteEventListenerManager::onTimeout() {
  auto keep = shared_from_this();
  timeoutTimer_.reset();  // it is running now
  // Listeners go before close(), so that events raised by the abort cannot produce a second
  // outcome ahead of the Timeout.
  removeListeners();
  close();
  fail(K::Timeout{});
}

}  // namespace vavuzav::context::remote
