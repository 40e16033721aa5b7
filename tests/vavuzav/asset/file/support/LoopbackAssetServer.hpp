#pragma once
// A development asset server for the tests of read kind 3, on 127.0.0.1 at a
// port the system picks: answers GET of a path it holds with 200 and the
// body, a path under a failing prefix with 500, anything else with 404.
// Started by the constructor, stopped by the destructor.
#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vztest::assetfile {

class LoopbackAssetServer {
 public:
  explicit LoopbackAssetServer(std::map<std::string, std::string> files, std::string failingPrefix = "")
      : files_(std::move(files)), failingPrefix_(std::move(failingPrefix)) {
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        requested_.push_back(req.path);
      }
      if (!failingPrefix_.empty() && req.path.rfind(failingPrefix_, 0) == 0) {
        res.status = 500;
        return;
      }
      const auto it = files_.find(req.path);
      if (it == files_.end()) {
        res.status = 404;
        return;
      }
      res.status = 200;
      res.set_content(it->second, "application/octet-stream");
    });
    // One request a connection: a client's idle kept-alive connection would
    // hold stop() for the keep-alive timeout.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("loopback asset server: no port on 127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // The socket listens already; waiting for the loop keeps a stop() that
    // comes at once from being missed by a loop not yet started.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackAssetServer() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  LoopbackAssetServer(const LoopbackAssetServer&) = delete;
  LoopbackAssetServer& operator=(const LoopbackAssetServer&) = delete;

  std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
  std::vector<std::string> requested() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requested_;
  }

 private:
  httplib::Server server_;
  std::map<std::string, std::string> files_;
  std::string failingPrefix_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> requested_;
};

}  // namespace vztest::assetfile
