/*
 * Runs an HTTP server on its own thread and lets the test thread script it. Both sides meet in one
 * Impl: the POST handler records the request and picks its answer under the mutex, and the test's
 * setters and readers take the same lock. Stopping wakes the held handlers first, then ends the
 * listening loop and joins the thread.
 */
#include "vavuzav/context/debug/support/ToolServer.hpp"

#include "support/testserver/ListeningWait.hpp"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace vztest {

std::string ToolRequest::header(const std::string& name) const {
  for (const auto& h : headers)
    if (h.name == name) return h.value;
  return {};
}

struct ToolServer::Impl {
  httplib::Server server;
  std::thread thread;
  int port = 0;
  mutable std::mutex mutex;
  std::condition_variable released;
  bool stopping = false;
  bool stalled = false;
  int status = 200;
  std::string body = "{}";
  std::vector<ToolRequest> requests;
};

ToolServer::ToolServer() : impl_(std::make_unique<Impl>()) {
  Impl* impl = impl_.get();
  impl->server.Post(R"(/.*)", [impl](const httplib::Request& in, httplib::Response& out) {
    ToolRequest r;
    r.path = in.path;
    for (const auto& [name, value] : in.headers) r.headers.push_back({name, value});
    r.body = in.body;
    std::unique_lock lock(impl->mutex);
    impl->requests.push_back(std::move(r));
    if (impl->stalled) {
      // The wait gives up the mutex while it blocks, so requests() and stop() still get through.
      // The predicate looks at stopping alone: a later answer() serves new requests but does not
      // free one already held.
      impl->released.wait_for(lock, kMaxStall, [&] { return impl->stopping; });
      out.status = 503;
      return;
    }
    out.status = impl->status;
    out.set_content(impl->body, "application/json");
  });
  impl->server.set_keep_alive_max_count(1);
  impl->port = impl->server.bind_to_any_port("127.0.0.1");
  if (impl->port <= 0) throw std::runtime_error("tool server: no port on 127.0.0.1");
  impl->thread = std::thread([impl] { impl->server.listen_after_bind(); });
  vztest::waitUntilListening(impl->server, "tool server");
}

ToolServer::~ToolServer() { stop(); }

void ToolServer::stop() {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  // Comes before the server's stop and the join, which would otherwise wait for a held handler
  // until kMaxStall runs out.
  impl_->released.notify_all();
  impl_->server.stop();
  // The check lets a test call stop() itself and the destructor call it again.
  if (impl_->thread.joinable()) impl_->thread.join();
}

std::string ToolServer::origin() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

void ToolServer::answer(int status, std::string body) {
  std::lock_guard lock(impl_->mutex);
  impl_->status = status;
  impl_->body = std::move(body);
  impl_->stalled = false;
}

void ToolServer::stall() {
  std::lock_guard lock(impl_->mutex);
  impl_->stalled = true;
}

std::vector<ToolRequest> ToolServer::requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

}  // namespace vztest
