/*
 * Runs an HTTP server on a thread of its own and answers each GET from a table of routes that a
 * test can change at any time. The handler notes the request's Range header, copies the route
 * under the mutex, and then sends the answer from that copy without the lock. Cuts and stalls are
 * made by the content providers, which choose how many bytes each call sends. The constructor
 * returns only once the server is running, and the destructor stops it before joining the thread.
 */
#include "platform/download/support/DownloadServer.hpp"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace vztest::download {

struct DownloadServer::Impl {
  httplib::Server server;
  std::thread thread;
  mutable std::mutex mutex;
  std::map<std::string, Route> routes;
  std::map<std::string, std::vector<std::string>> ranges;
};

DownloadServer::DownloadServer() : impl_(std::make_unique<Impl>()) {
  // The handler and the thread keep this raw pointer. It stays valid because the destructor joins
  // the thread before Impl is freed.
  Impl* impl = impl_.get();
  impl_->server.Get(R"(/.*)", [impl](const httplib::Request& req, httplib::Response& res) {
    Route route;
    {
      std::lock_guard lock(impl->mutex);
      // Noted before the route is looked up, so requests answered with 404 are listed too.
      impl->ranges[req.path].push_back(req.has_header("Range") ? req.get_header_value("Range") : "");
      const auto it = impl->routes.find(req.path);
      if (it == impl->routes.end()) {
        res.status = 404;
        return;
      }
      route = it->second;
      // The copy above keeps the count from before this step. With cutTimes 1 this request sees 1
      // and is cut, while the next sees 0 and gets the whole body. An answer with a failure status
      // uses up one as well.
      if (it->second.cutTimes > 0) --it->second.cutTimes;
    }
    if (route.status != 200) {
      res.status = route.status;
      res.set_content("failure", "text/plain");
      return;
    }
    // Shared because the provider is called after this handler has returned.
    auto body = std::make_shared<std::string>(std::move(route.body));
    const std::size_t cut = route.cutTimes > 0 ? route.cutAfter : std::string::npos;
    if (route.ignoreRanges) {
      // A chunked answer is one the library cannot cut to a range: 200 and
      // the whole body.
      res.status = 200;
      res.set_chunked_content_provider("application/zip", [body, cut](std::size_t offset, httplib::DataSink& sink) {
        // Returning false without done() breaks the connection off, which the client sees as an
        // incomplete body.
        if (offset >= cut) return false;
        if (offset >= body->size()) {
          sink.done();
          return true;
        }
        std::size_t n = std::min<std::size_t>(body->size() - offset, 16384);
        if (cut != std::string::npos) n = std::min(n, cut - offset);
        sink.write(body->data() + offset, n);
        return true;
      });
      return;
    }
    const std::size_t stallAt = route.stallAfter;
    const int stallMs = route.stallMs;
    // One flag for each request, so a stall happens once. It sits behind a pointer because the
    // lambda cannot change its own captures.
    auto stalled = std::make_shared<bool>(false);
    res.set_content_provider(body->size(), "application/zip",
                             [body, cut, stallAt, stallMs, stalled](std::size_t offset, std::size_t length,
                                                                    httplib::DataSink& sink) {
                               // Offsets count from the start of the whole body even for a range,
                               // so a range that starts at or after the cut gets no bytes.
                               if (offset >= cut) return false;
                               if (offset >= stallAt && !*stalled) {
                                 *stalled = true;
                                 std::this_thread::sleep_for(std::chrono::milliseconds(stallMs));
                               }
                               std::size_t n = std::min<std::size_t>(length, 16384);
                               if (cut != std::string::npos) n = std::min(n, cut - offset);
                               // Ends a piece exactly at the stall point: with stallAfter 20000
                               // the pieces are 16384 and 3616 bytes, then comes the wait.
                               if (stallAt != std::string::npos && offset < stallAt) n = std::min(n, stallAt - offset);
                               sink.write(body->data() + offset, n);
                               return true;
                             });
  });
  // One request for each connection, so a retry has to connect again.
  impl_->server.set_keep_alive_max_count(1);
  port_ = impl_->server.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("download server: no port on 127.0.0.1");
  impl_->thread = std::thread([impl] { impl->server.listen_after_bind(); });
  // A stop before the loop runs would be missed and the join would hang.
  while (!impl_->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

DownloadServer::~DownloadServer() {
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

std::string DownloadServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void DownloadServer::serve(const std::string& path, Route route) {
  std::lock_guard lock(impl_->mutex);
  impl_->routes[path] = std::move(route);
}

std::vector<std::string> DownloadServer::ranges(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  const auto it = impl_->ranges.find(path);
  return it == impl_->ranges.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace vztest::download
