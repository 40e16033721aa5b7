#include "vavuzav/context/remote/loopback/LoopbackServer.hpp"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "lang/Bytes.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::context::remote::loopback {

using registry::ValueTree;

namespace {

// The listening loop runs on its own thread. A stop that comes before the
// loop has started is lost (the loop would then run for ever and the join
// wait with it), so the server is handed out only once its loop runs.
void waitUntilListening(httplib::Server& server, const std::string& who) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server.is_running()) {
    if (std::chrono::steady_clock::now() > deadline) {
      server.stop();
      throw std::runtime_error(who + ": the listening loop did not start");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// The wire's Base64 (standard alphabet, "=" padding to whole groups), made
// here with the crypto library rather than with the client's own codec, so
// that the two sides cannot agree on a wrong form.
std::string wireBase64(const lang::Bytes& bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

std::optional<lang::Bytes> fromWireBase64(const std::string& text) {
  if (text.size() % 4 != 0) return std::nullopt;
  const std::size_t pad = text.empty() ? 0 : text.back() != '=' ? 0 : text[text.size() - 2] == '=' ? 2 : 1;
  lang::Bytes out(text.size() / 4 * 3);
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
  if (n < 0 || static_cast<std::size_t>(n) < pad) return std::nullopt;
  out.resize(static_cast<std::size_t>(n) - pad);
  return out;
}

}  // namespace

std::string LoopbackRequest::header(const std::string& name) const {
  for (const auto& h : headers)
    if (h.name == name) return h.value;
  return {};
}

ValueTree LoopbackReply::record_(int resultCode, ValueTree data, std::optional<double> servertime,
                                 std::optional<double> viewerId) {
  ValueTree::Object headers{{"result_code", ValueTree::integer(resultCode)}};
  if (servertime) headers.emplace_back("servertime", ValueTree::number(*servertime));
  if (viewerId) headers.emplace_back("viewer_id", ValueTree::number(*viewerId));
  return ValueTree::object({{"data_headers", ValueTree::object(std::move(headers))}, {"data", std::move(data)}});
}

LoopbackReply LoopbackReply::result(int resultCode, ValueTree data, std::optional<double> servertime) {
  LoopbackReply r;
  r.record = record_(resultCode, std::move(data), servertime);
  return r;
}

LoopbackReply LoopbackReply::success(const LoopbackRequest& req, ValueTree data, std::optional<double> servertime) {
  LoopbackReply r;
  std::optional<double> viewer;
  if (!req.viewerId.empty()) viewer = std::stod(req.viewerId);
  r.record = record_(1, std::move(data), servertime, viewer);
  return r;
}

LoopbackReply LoopbackReply::httpStatus(int status, std::string body) {
  LoopbackReply r;
  r.status = status;
  r.rawBody = std::move(body);
  r.contentType = "text/plain";
  r.sign = false;
  return r;
}

LoopbackReply LoopbackReply::garbled(std::string body) {
  LoopbackReply r;
  r.rawBody = std::move(body);
  return r;
}

LoopbackReply LoopbackReply::stalled() {
  LoopbackReply r;
  r.stall = true;
  return r;
}

struct LoopbackServer::Impl {
  httplib::Server server;
  std::thread thread;
  Handler handler;
  bool keepRequests = true;
  std::size_t received = 0;
  mutable std::mutex mutex;
  std::condition_variable released;
  bool stopping = false;
  std::vector<LoopbackRequest> requests;

  LoopbackRequest read(const httplib::Request& in) {
    LoopbackRequest r;
    r.path = in.path;
    const std::string prefix = "/api/index.php/";
    // After the API entry, which a branch path may precede ("/e2e/api/index.php/quest/start").
    const std::size_t at = in.path.find(prefix);
    r.endPoint = at != std::string::npos ? in.path.substr(at + prefix.size()) : in.path;
    r.json = in.has_param("format") && in.get_param_value("format") == "json";
    if (r.json && !r.endPoint.empty() && r.endPoint.back() == '/') r.endPoint.pop_back();
    for (const auto& [name, value] : in.headers) r.headers.push_back({name, value});
    r.rawBody = in.body;
    try {
      if (r.json) {
        r.body = registry::parseJson(in.body);
      } else if (auto bytes = fromWireBase64(in.body)) {
        r.body = registry::parseMessagePack(*bytes);
      }
    } catch (const std::exception&) {
      r.body = ValueTree();
    }
    r.udid = in.get_header_value("UDID");
    r.viewerId = RemoteUtil::viewerIdText(r.body);
    // The path as the client hashes it: the request path without the query.
    const std::string param = in.get_header_value("PARAM");
    r.paramValid = !r.json && param == digest(r.udid, r.viewerId, in.path, in.body);
    return r;
  }

  void answer(const LoopbackRequest& req, LoopbackReply reply, httplib::Response& out) {
    if (reply.stall) {
      std::unique_lock lock(mutex);
      released.wait_for(lock, kMaxStall, [&] { return stopping; });
      out.status = 503;
      return;
    }
    std::string body;
    if (reply.rawBody) {
      body = *reply.rawBody;
    } else if (reply.contentType == "application/x-msgpack") {
      body = wireBase64(registry::toMessagePack(reply.record));
    } else {
      body = registry::toJson(reply.record);
    }
    for (const auto& h : reply.headers) out.set_header(h.name, h.value);
    if (reply.sign) {
      std::string viewer;
      if (const ValueTree* h = reply.record.member("data_headers")) viewer = RemoteUtil::viewerIdText(*h);
      std::string sig = digest(req.udid, viewer, req.path, body);
      if (reply.corruptSignature) sig[0] = sig[0] == '0' ? '1' : '0';
      out.set_header("param", sig);
    }
    out.status = reply.status;
    out.set_content(body, reply.contentType.c_str());
  }
};

LoopbackServer::LoopbackServer(Handler handler, bool keepRequests) : impl_(std::make_unique<Impl>()) {
  impl_->handler = std::move(handler);
  impl_->keepRequests = keepRequests;
  Impl* impl = impl_.get();
  impl_->server.Post(R"(/.*)", [impl](const httplib::Request& in, httplib::Response& out) {
    LoopbackRequest req = impl->read(in);
    {
      std::lock_guard lock(impl->mutex);
      req.index = impl->received++;
      if (impl->keepRequests) impl->requests.push_back(req);
    }
    LoopbackReply reply = req.json || req.paramValid ? impl->handler(req) : LoopbackReply::result(209);
    impl->answer(req, std::move(reply), out);
  });
  // One request a connection: a client's idle kept-alive connection would
  // hold stop() for the keep-alive timeout.
  impl_->server.set_keep_alive_max_count(1);
  port_ = impl_->server.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("loopback server: no port on 127.0.0.1");
  impl_->thread = std::thread([impl] { impl->server.listen_after_bind(); });
  waitUntilListening(impl_->server, "loopback server");
}

LoopbackServer::~LoopbackServer() { stop(); }

void LoopbackServer::stop() {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->released.notify_all();
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

std::string LoopbackServer::origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::string LoopbackServer::apiBase() const { return origin() + "/api/index.php"; }

std::vector<LoopbackRequest> LoopbackServer::requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

std::size_t LoopbackServer::requestCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->received;
}

std::string LoopbackServer::digest(const std::string& udid, const std::string& viewerId, const std::string& path,
                                   const std::string& text) {
  // Computed here from the wire rules, not with the client's own code.
  const std::string input = udid + viewerId + path + text;
  unsigned char d[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(input.data()), input.size(), d);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : d) {
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
  return out;
}

}  // namespace vavuzav::context::remote::loopback
