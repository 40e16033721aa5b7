#pragma once
// A loopback HTTP server (cpp-httplib, 127.0.0.1, an ephemeral port) that
// the updater's and the worker's tests download archives from. Started by
// the constructor, stopped by the destructor.
#include <cstddef>
#include <memory>
#include <string>

namespace vztest::zip {

class ArchiveServer {
 public:
  ArchiveServer();
  ~ArchiveServer();
  ArchiveServer(const ArchiveServer&) = delete;
  ArchiveServer& operator=(const ArchiveServer&) = delete;

  std::string url(const std::string& path) const;
  // GET path answers the body with the status.
  void serve(const std::string& path, std::string body, int status = 200);
  // GET path announces the whole body's length, sends `sent` bytes of it
  // and closes the connection.
  void serveCut(const std::string& path, std::string body, std::size_t sent);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
};

}  // namespace vztest::zip
