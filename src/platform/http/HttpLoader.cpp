#include "platform/http/HttpLoader.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "lang/TextError.hpp"
#include "platform/http/HttpTransport.hpp"

namespace platform::http {

int HttpLoader::addEventListener(HttpEventKind kind, Listener listener) {
  const int id = nextId_++;
  listeners_.push_back({id, kind, std::make_shared<Listener>(std::move(listener))});
  return id;
}

void HttpLoader::removeEventListener(int id) {
  std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void HttpLoader::load(HttpRequest request) {
  if (open_) throw lang::TextError("HttpLoader: a transfer is already running");
  if (!transport_) throw lang::TextError("HttpLoader: its transport is gone");
  request_ = std::move(request);
  data_.clear();
  open_ = true;
  transport_->start(shared_from_this(), request_);
}

void HttpLoader::close() {
  if (!open_) return;
  open_ = false;
  transport_->abort(*this);
}

void HttpLoader::detachTransport() noexcept {
  transport_ = nullptr;
  open_ = false;
  // Moved out first: a listener's end may end what holds this loader, and
  // the caller's handle keeps it until this returns.
  std::vector<Entry> dropped = std::move(listeners_);
  listeners_.clear();
}

void HttpLoader::dispatch(const HttpEvent& event) {
  // Listeners may add or remove listeners while they run: walk a copy, and
  // skip those removed meanwhile.
  std::vector<Entry> snapshot = listeners_;
  for (const auto& e : snapshot) {
    if (e.kind != event.kind) continue;
    const bool stillThere =
        std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& l) { return l.id == e.id; });
    if (stillThere) (*e.listener)(event);
  }
}

}  // namespace platform::http
