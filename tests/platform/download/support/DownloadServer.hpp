#pragma once
// A loopback HTTP server (cpp-httplib, 127.0.0.1, an ephemeral port) that
// the native downloader's tests fetch archives from, with range requests
// answered as the server would (206 and the rest of the body) and faults
// on demand: a body cut after n bytes (for the next requests only), a
// stall after n bytes, a status of its own, ranges ignored (200 and the
// whole body). Started by the constructor, stopped by the destructor.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace vztest::download {

class DownloadServer {
 public:
  struct Route {
    std::string body;
    int status = 200;
    bool ignoreRanges = false;
    // The next `cutTimes` requests send `cutAfter` bytes of the whole body
    // (counted from its start) and close the connection.
    std::size_t cutAfter = 0;
    int cutTimes = 0;
    // After `stallAfter` bytes the server waits `stallMs` before more.
    std::size_t stallAfter = std::string::npos;
    int stallMs = 0;
  };

  DownloadServer();
  ~DownloadServer();
  DownloadServer(const DownloadServer&) = delete;
  DownloadServer& operator=(const DownloadServer&) = delete;

  std::string url(const std::string& path) const;
  void serve(const std::string& path, Route route);
  // The Range headers of the requests of a path, in order ("" for none).
  std::vector<std::string> ranges(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
};

}  // namespace vztest::download
