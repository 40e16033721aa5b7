/*
 * Runs each GET as a Transfer of its own, shared by the listeners on that transfer's loader. The
 * status event only records a number; whichever of the completion, input/output error or security
 * error events comes first ends the transfer and picks the one handler to call. The fetch itself
 * keeps only weak references, enough for close() to reach what is still running without prolonging
 * it.
 */
#include "vavuzav/asset/file/HttpIntermediateDownloadTransport.hpp"

#include <string>
#include <utility>

#include "platform/http/HttpLoader.hpp"
#include "platform/http/HttpRequest.hpp"
#include "platform/http/HttpTransport.hpp"

namespace vavuzav::asset::file {

using platform::http::HttpEvent;
using platform::http::HttpEventKind;
using Kind = IntermediateDownloadFailure::Kind;

// One transfer: its loader, the status it answered with, the listeners that
// hold it until it ends.
struct HttpIntermediateDownloadTransport::Transfer {
  std::shared_ptr<platform::http::HttpLoader> loader;
  // Stays 0 until a status event comes; 0 does not count as a failed status, so a completion
  // without one is a success.
  int status = 0;
  bool ended = false;
  std::vector<int> listeners;
  std::function<void(std::vector<std::uint8_t>)> success;
  std::function<void(const IntermediateDownloadFailure&)> failure;

  // True once, at the first end; the listeners go, and with them the cycle.
  bool end() {
    // The flag is set before the listeners go, so a later event or close() gets false and calls no
    // handler.
    if (std::exchange(ended, true)) return false;
    for (const int id : listeners) loader->removeEventListener(id);
    listeners.clear();
    return true;
  }
  // A status of 404 gives the code "H404"; with 0 or 200 the failure is left to the transport's
  // own error.
  bool statusFailed() const { return status != 0 && status != 200; }
  IntermediateDownloadFailure statusError() const {
    return {Kind::HttpStatusError, status, "H" + std::to_string(status), "HTTP status " + std::to_string(status)};
  }
  IntermediateDownloadFailure transportError(Kind kind, const HttpEvent& e) const {
    return {kind, status, "F" + std::to_string(e.errorId), e.text};
  }
};

HttpIntermediateDownloadTransport::~HttpIntermediateDownloadTransport() { close(); }

void HttpIntermediateDownloadTransport::close() {
  // The list is emptied first, so the loop walks a private copy that nothing called from it can
  // change.
  for (const auto& weak : std::exchange(running_, {})) {
    // end() comes before the loader's close(), so no event of the abort can reach a handler.
    // Transfers already freed fail to lock and are skipped.
    if (const auto t = weak.lock(); t && t->end()) t->loader->close();
  }
}

void HttpIntermediateDownloadTransport::get(const std::string& url, std::function<void(std::vector<std::uint8_t>)> success,
                                            std::function<void(const IntermediateDownloadFailure&)> failure) {
  // Finished transfers leave expired entries behind; dropping them here keeps the list from
  // growing with every call.
  std::erase_if(running_, [](const std::weak_ptr<Transfer>& w) { return w.expired(); });
  auto t = std::make_shared<Transfer>();
  t->loader = std::make_shared<platform::http::HttpLoader>(transport_);
  t->success = std::move(success);
  t->failure = std::move(failure);
  auto& l = *t->loader;
  t->listeners = {
      l.addEventListener(HttpEventKind::HttpStatus, [t](const HttpEvent& e) { t->status = static_cast<int>(e.status); }),
      l.addEventListener(HttpEventKind::Complete,
                         [t](const HttpEvent&) {
                           // end() removes this very listener, and its captured `t` may go with
                           // it; the local copy keeps the transfer valid to the end of the call.
                           const auto keep = t;
                           if (!keep->end()) return;
                           if (keep->statusFailed()) return keep->failure(keep->statusError());
                           const std::string& body = keep->loader->data();
                           keep->success(std::vector<std::uint8_t>(body.begin(), body.end()));
                         }),
      l.addEventListener(HttpEventKind::IoError,
                         [t](const HttpEvent& e) {
                           const auto keep = t;
                           if (!keep->end()) return;
                           // A status that already failed says more than the broken connection:
                           // after 500 the code is "H500", after 0 or 200 it is "F" and the
                           // event's id.
                           keep->failure(keep->statusFailed() ? keep->statusError()
                                                              : keep->transportError(Kind::IoError, e));
                         }),
      l.addEventListener(HttpEventKind::SecurityError,
                         [t](const HttpEvent& e) {
                           const auto keep = t;
                           if (!keep->end()) return;
                           keep->failure(keep->transportError(Kind::SecurityError, e));
                         }),
  };
  platform::http::HttpRequest request;
  request.method = "GET";
  request.url = url;
  try {
    l.load(std::move(request));
  } catch (...) {
    // No event will end a transfer whose load threw, so the cycle between loader and listeners is
    // broken here. The caller gets the exception and neither handler runs.
    t->end();
    throw;
  }
  running_.push_back(t);
}

}  // namespace vavuzav::asset::file
