#pragma once
// A plain tool server on 127.0.0.1 at a port the system picks: it records
// every POST (path, headers, raw form body) and answers with the status and
// body the test set, or holds the answer (a server that never answers)
// until it stops, at most kMaxStall. The constructor returns once the
// server's listening loop runs, so that a stop can never come before it.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/HttpRequest.hpp"

namespace vztest {

struct ToolRequest {
  std::string path;
  std::vector<platform::http::HttpHeader> headers;
  std::string body;
  std::string header(const std::string& name) const;  // "" when absent
};

class ToolServer {
 public:
  static constexpr std::chrono::seconds kMaxStall{20};

  ToolServer();
  ~ToolServer();
  ToolServer(const ToolServer&) = delete;
  ToolServer& operator=(const ToolServer&) = delete;

  // "http://127.0.0.1:PORT"
  std::string origin() const;
  // What the next answers are.
  void answer(int status, std::string body);
  void stall();
  std::vector<ToolRequest> requests() const;
  void stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vztest
