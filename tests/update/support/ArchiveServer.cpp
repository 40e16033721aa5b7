/*
 * Serves canned archive bodies over HTTP from a background thread. The test thread fills a map of
 * routes under a mutex; the single GET handler looks the path up there, answers 404 when nothing
 * is registered, and otherwise sends the body whole or cut short. The constructor binds the port
 * before it starts the listening thread, and the destructor stops the server before it joins that
 * thread.
 */
#include "update/support/ArchiveServer.hpp"

#include <httplib.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace vztest::zip {

struct ArchiveServer::Impl {
  struct Route {
    std::string body;
    int status = 200;
    // npos marks a body sent whole; any other value selects the cut answer.
    std::size_t sent = std::string::npos;
  };
  httplib::Server server;
  std::thread thread;
  std::mutex mutex;
  std::map<std::string, Route> routes;
};

ArchiveServer::ArchiveServer() : impl_(std::make_unique<Impl>()) {
  // The server holds its handler, so the handler holds the rest by a plain
  // pointer: the server stops before it goes.
  Impl* impl = impl_.get();
  impl_->server.Get(R"(/.*)", [impl](const httplib::Request& req, httplib::Response& res) {
    Impl::Route route;
    {
      std::lock_guard lock(impl->mutex);
      auto it = impl->routes.find(req.path);
      if (it == impl->routes.end()) {
        res.status = 404;
        return;
      }
      // Copied under the lock, so the answer is built without it and a later serve() on the same
      // path cannot change a reply under way.
      route = it->second;
    }
    res.status = route.status;
    if (route.sent == std::string::npos) {
      if (!route.body.empty()) res.set_content(route.body, "application/zip");
      return;
    }
    // The provider runs after this handler has returned, so it shares ownership of the body.
    auto body = std::make_shared<std::string>(std::move(route.body));
    const std::size_t sent = route.sent;
    res.set_content_provider(body->size(), "application/zip",
                             [body, sent](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                               // With a body of 10 bytes and sent = 4, the call at offset 0 writes
                               // 4 bytes and the call at offset 4 returns false, which ends the
                               // reply 6 bytes short of the announced length.
                               if (offset >= sent) return false;
                               sink.write(body->data() + offset, std::min(length, sent - offset));
                               return true;
                             });
  });
  impl_->server.set_keep_alive_max_count(1);
  port_ = impl_->server.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("archive server: no port on 127.0.0.1");
  // The port is already bound here, so url() is right as soon as the constructor returns.
  impl_->thread = std::thread([impl] { impl->server.listen_after_bind(); });
}

ArchiveServer::~ArchiveServer() {
  // Listening returns only once the server is stopped; joining first would wait forever.
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

std::string ArchiveServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void ArchiveServer::serve(const std::string& path, std::string body, int status) {
  std::lock_guard lock(impl_->mutex);
  impl_->routes[path] = Impl::Route{std::move(body), status, std::string::npos};
}

void ArchiveServer::serveCut(const std::string& path, std::string body, std::size_t sent) {
  std::lock_guard lock(impl_->mutex);
  impl_->routes[path] = Impl::Route{std::move(body), 200, sent};
}

}  // namespace vztest::zip
