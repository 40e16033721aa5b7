/*
 * Keeps started loaders in a waiting list and fails them at the next poll(), ignoring what they
 * requested.
 */
#include "platform/http/OfflineTransport.hpp"

#include <utility>

#include "platform/http/HttpLoader.hpp"

namespace platform::http {

OfflineTransport::~OfflineTransport() {
  for (const auto& loader : pending_) loader->detachTransport();
}

void OfflineTransport::start(std::shared_ptr<HttpLoader> loader, const HttpRequest&) {
  pending_.push_back(std::move(loader));
}

void OfflineTransport::abort(HttpLoader& loader) {
  std::erase_if(pending_, [&](const std::shared_ptr<HttpLoader>& l) { return l.get() == &loader; });
}

void OfflineTransport::poll() {
  // A listener may start a new transfer: it fails at the next poll.
  auto failing = std::move(pending_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before listeners
  // can add to it.
  pending_.clear();
  for (const auto& loader : failing) {
    HttpEvent end;
    end.kind = HttpEventKind::IoError;
    end.errorId = kErrorId;
    end.text = "no network";
    // Closed first, so an error listener can call load() again at once.
    loader->markFinished();
    loader->dispatch(end);
  }
}

}  // namespace platform::http
