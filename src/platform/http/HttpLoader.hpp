#pragma once
// The runtime's URL loader: starts one transfer through a transport and
// raises its events to listeners (addEventListener / removeEventListener,
// as jp::tenu::util::HandlerUtil expects). The received body is `data()`;
// a Progress event comes after each piece of it that arrived.
// Events are raised only from the transport's poll() on the logic thread,
// never inside load() or inside the transport's own callbacks.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/HttpEvent.hpp"
#include "platform/http/HttpRequest.hpp"

namespace platform::http {

class HttpTransport;

class HttpLoader : public std::enable_shared_from_this<HttpLoader> {
 public:
  using Listener = std::function<void(const HttpEvent&)>;

  explicit HttpLoader(HttpTransport& transport) : transport_(&transport) {}
  HttpLoader(const HttpLoader&) = delete;
  HttpLoader& operator=(const HttpLoader&) = delete;

  int addEventListener(HttpEventKind kind, Listener listener);
  void removeEventListener(int id);
  std::size_t listenerCount() const noexcept { return listeners_.size(); }

  // Starts the transfer (once).
  void load(HttpRequest request);
  // Aborts a running transfer: no further event arrives.
  void close();
  bool isOpen() const noexcept { return open_; }

  const std::string& data() const noexcept { return data_; }
  // The body received so far, handed over and forgotten: a streamed
  // download writes each piece away as it arrives.
  std::string takeData() noexcept { return std::exchange(data_, std::string()); }
  const HttpRequest& request() const noexcept { return request_; }

  // Called by the transport from its poll(): appends to the body or raises
  // one event to the listeners registered for its kind, in order.
  void appendData(const std::string& bytes) { data_ += bytes; }
  void dispatch(const HttpEvent& event);
  void markFinished() noexcept { open_ = false; }
  // Called by a transport that goes away while this loader's transfer is
  // still its own (running, or with events not yet raised): no event will
  // arrive. The listeners are dropped (a watcher's closures hold what holds
  // this loader, a cycle that only an event would have broken) and close()
  // has no transport left to tell. The caller holds the loader.
  void detachTransport() noexcept;

 private:
  struct Entry {
    int id;
    HttpEventKind kind;
    std::shared_ptr<Listener> listener;
  };
  HttpTransport* transport_;
  HttpRequest request_;
  std::vector<Entry> listeners_;
  std::string data_;
  int nextId_ = 1;
  bool open_ = false;
};

}  // namespace platform::http
