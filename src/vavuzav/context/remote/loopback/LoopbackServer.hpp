#pragma once
// A game server on 127.0.0.1 (the end-to-end tests' and the client's loopback run) at a port the system
// picks, speaking the client's wire format: it reads the request body
// (Base64 MessagePack, or JSON for "?format=json"), checks the request's
// integrity header PARAM, and answers each request with what the owner's
// handler returns, encoded as Base64 MessagePack with the content type
// "application/x-msgpack" and signed with the response header "param".
// A request whose PARAM does not match is answered with result code 209
// without asking the handler.
//
//   loopback::LoopbackServer server([](const loopback::LoopbackRequest& r) {
//     return loopback::LoopbackReply::success(r, ValueTree::object(), 1700000000);
//   });
//   setting->basePath = server.apiBase();   // "http://127.0.0.1:PORT/api/index.php"
//   ... server.requests() ...
//
// The handler runs on the server's thread: keep it to its arguments. The
// destructor stops the server, releasing any stalled answer first; a stall
// never outlasts kMaxStall.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/HttpRequest.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::context::remote::loopback {

struct LoopbackRequest {
  std::size_t index = 0;  // 0 for the first request the server received
  std::string path;       // "/api/index.php/user/login" (a branch path may come first)
  std::string endPoint;   // "user/login"
  bool json = false;      // "?format=json"
  std::vector<platform::http::HttpHeader> headers;
  std::string rawBody;
  vavuzav::registry::ValueTree body;  // decoded; null when it did not decode
  bool paramValid = false;            // PARAM matched (JSON requests carry none)
  std::string udid;
  std::string viewerId;

  std::string header(const std::string& name) const;  // "" when absent
};

struct LoopbackReply {
  int status = 200;
  // Encoded as Base64 MessagePack (or JSON text when contentType is not the
  // MessagePack type).
  vavuzav::registry::ValueTree record;
  // Sent as it stands in place of the encoded record.
  std::optional<std::string> rawBody;
  std::string contentType = "application/x-msgpack";
  bool sign = true;
  bool corruptSignature = false;
  // Held until the server stops.
  bool stall = false;
  std::vector<platform::http::HttpHeader> headers;

  // {"data_headers": {"result_code": code, "servertime": t, "viewer_id": id}, "data": data}
  // (servertime and viewer_id only when given).
  static vavuzav::registry::ValueTree record_(int resultCode, vavuzav::registry::ValueTree data,
                                              std::optional<double> servertime = std::nullopt,
                                              std::optional<double> viewerId = std::nullopt);
  static LoopbackReply result(int resultCode, vavuzav::registry::ValueTree data = vavuzav::registry::ValueTree::object(),
                              std::optional<double> servertime = std::nullopt);
  // Result code 1 with the request's viewer id echoed.
  static LoopbackReply success(const LoopbackRequest& r,
                               vavuzav::registry::ValueTree data = vavuzav::registry::ValueTree::object(),
                               std::optional<double> servertime = std::nullopt);
  static LoopbackReply httpStatus(int status, std::string body = "");
  static LoopbackReply garbled(std::string body);
  static LoopbackReply stalled();
};

class LoopbackServer {
 public:
  using Handler = std::function<LoopbackReply(const LoopbackRequest&)>;
  static constexpr std::chrono::seconds kMaxStall{30};

  // `keepRequests` false: requests() stays empty (a long run's server
  // keeps nothing of what it answered).
  explicit LoopbackServer(Handler handler, bool keepRequests = true);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const noexcept { return port_; }
  // "http://127.0.0.1:PORT"
  std::string origin() const;
  // origin() + "/api/index.php"
  std::string apiBase() const;

  std::vector<LoopbackRequest> requests() const;
  std::size_t requestCount() const;
  void stop();

  // The digest the client and the server compute: SHA-1 (lowercase hex) of
  // udid + viewer id + path + text.
  static std::string digest(const std::string& udid, const std::string& viewerId, const std::string& path,
                            const std::string& text);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
};

}  // namespace vavuzav::context::remote::loopback
