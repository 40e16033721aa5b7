/*
 * Runs one HTTP download in memory and reduces its possible endings to a single callback.
 * startLoad wires the stream's events and two timers, gather moves each arrived piece into
 * gathered_, and onComplete or fail ends the run. Both endings set reported_, then dispose, then
 * call out, so an event or timer that comes later has nothing left to report.
 */
#include "update/AssetDownloader.hpp"

#include <utility>

#include "platform/http/HttpEvent.hpp"
#include "platform/http/HttpRequest.hpp"

namespace update {

using platform::http::HttpEvent;
using platform::http::HttpEventKind;

AssetDownloader::AssetDownloader(UpdaterServices services, std::string url, CompleteCallback onComplete,
                                 ErrorCallback onError)
    : services_(std::move(services)),
      url_(std::move(url)),
      onComplete_(std::move(onComplete)),
      onError_(std::move(onError)) {}

AssetDownloader::~AssetDownloader() { dispose(); }

void AssetDownloader::startLoad() {
  gathered_.clear();
  chunk_.clear();
  httpStatus_ = 0;
  reported_ = false;
  stream_ = std::make_shared<platform::http::HttpLoader>(*services_.http);
  auto& s = *stream_;
  listenerIds_[0] = s.addEventListener(HttpEventKind::Complete, [this](const HttpEvent&) { onComplete(); });
  listenerIds_[1] = s.addEventListener(HttpEventKind::IoError, [this](const HttpEvent& e) {
    fail(url_ + " io error: " + std::to_string(e.errorId));
  });
  listenerIds_[2] = s.addEventListener(HttpEventKind::SecurityError, [this](const HttpEvent& e) {
    fail(url_ + " security error: " + std::to_string(e.errorId));
  });
  listenerIds_[3] = s.addEventListener(HttpEventKind::HttpStatus, [this](const HttpEvent& e) {
    httpStatus_ = e.status;
    lastActivityMs_ = services_.timers->nowMs();
  });
  listenerIds_[4] = s.addEventListener(HttpEventKind::Progress, [this](const HttpEvent&) { gather(); });
  platform::http::HttpRequest request;
  request.method = "GET";
  request.url = url_;
  // The activity time and both timers are set before load, so a load that throws at once has them
  // cleared through fail.
  lastActivityMs_ = services_.timers->nowMs();
  armIdleTimer(IDLE_TIMEOUT_MS);
  totalTimer_ = services_.timers->setTimeout(TOTAL_TIMEOUT_MS, [this] {
    totalTimer_ = 0;
    fail(url_ + " timeout");
  });
  try {
    s.load(std::move(request));
  } catch (const std::exception& e) {
    fail(url_ + " io error: " + e.what());
  }
}

void AssetDownloader::gather() {
  if (!stream_) return;
  chunk_ = stream_->takeData();
  if (chunk_.empty()) return;
  lastActivityMs_ = services_.timers->nowMs();
  // gathered_ never grows past the limit, so the subtraction cannot wrap. With 536870000 bytes
  // gathered there is room for 912: a piece of 912 is taken, one of 913 fails.
  if (chunk_.size() > MAX_ARCHIVE_BYTES - gathered_.size()) {
    fail(url_ + " too large: more than " + std::to_string(MAX_ARCHIVE_BYTES) + " bytes");
    return;
  }
  gathered_.insert(gathered_.end(), chunk_.begin(), chunk_.end());
  chunk_.clear();
}

void AssetDownloader::onComplete() {
  // The last piece arrives with the completion itself.
  gather();
  // The gather above may have failed on size and reported that already.
  if (reported_) return;
  if (httpStatus_ != SUCCESS_HTTP_STATUS_CODE) {
    fail(url_ + " complete error, httpStatus: " + std::to_string(httpStatus_));
    return;
  }
  reported_ = true;
  // Moved out before dispose, which empties gathered_.
  lang::Bytes body = std::move(gathered_);
  dispose();
  onComplete_(std::move(body));
}

void AssetDownloader::fail(const std::string& message) {
  if (reported_) return;
  reported_ = true;
  dispose();
  onError_(message);
}

void AssetDownloader::armIdleTimer(double ms) {
  idleTimer_ = services_.timers->setTimeout(ms, [this] {
    // The timer has fired; 0 keeps dispose from clearing a spent id.
    idleTimer_ = 0;
    onIdleTimer();
  });
}

// Pieces do not restart the timer; when it fires it is armed again for what is left. With data
// last seen 20000 ms after the start, firing at 30000 finds 10000 idle, so it waits 20000 more and
// fires at 50000.
void AssetDownloader::onIdleTimer() {
  const double idle = services_.timers->nowMs() - lastActivityMs_;
  if (idle >= IDLE_TIMEOUT_MS) {
    fail(url_ + " timeout");
  } else {
    armIdleTimer(IDLE_TIMEOUT_MS - idle);
  }
}

// Can be called again: a null stream and ids of 0 are skipped. Listeners go before close, so
// nothing that close raises comes back here.
void AssetDownloader::dispose() {
  if (stream_) {
    for (int& id : listenerIds_) {
      if (id) stream_->removeEventListener(id);
      id = 0;
    }
    stream_->close();
    stream_.reset();
  }
  if (services_.timers) {
    if (idleTimer_) services_.timers->clearTimeout(idleTimer_);
    if (totalTimer_) services_.timers->clearTimeout(totalTimer_);
  }
  idleTimer_ = totalTimer_ = 0;
  // Swapping with an empty container gives up the memory, where clear could keep the capacity.
  lang::Bytes().swap(gathered_);
  std::string().swap(chunk_);
}

}  // namespace update
