#pragma once
// An HTTP client for tests: every started transfer is recorded, and its
// outcome is whatever the test scripts, raised at the next poll() like the
// real transport's. A transfer without a scripted outcome stays open until
// answered or aborted.
//
//   ScriptedTransport net;
//   net.respondWith([](const HttpRequest&) { return ScriptedReply::ok("{...}"); });
//   ... net.poll();                       // raises HttpStatus, then Complete
//   net.requests()[0].headers;            // what was sent
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/HttpEvent.hpp"
#include "platform/http/HttpTransport.hpp"

namespace platform::http {

struct ScriptedReply {
  // Some: an HttpStatus event with the headers comes first.
  std::optional<lang::Int> status = 200;
  std::vector<HttpHeader> headers;
  std::string body;
  // Pieces of the body raised one Progress event each (after the status,
  // before the end), with the announced size (0: none).
  std::vector<std::string> chunks;
  double bytesTotal = 0;
  // After the pieces the transfer stays open (a stalled download).
  bool holdAfterChunks = false;
  // The last event: Complete, IoError or SecurityError (with id and text).
  HttpEventKind end = HttpEventKind::Complete;
  lang::Int errorId = 0;
  std::string errorText;

  static ScriptedReply ok(std::string body, std::vector<HttpHeader> headers = {});
  static ScriptedReply withStatus(lang::Int status, std::string body = {});
  static ScriptedReply ioError(lang::Int id, std::string text, std::optional<lang::Int> status = std::nullopt);
  static ScriptedReply securityError(lang::Int id, std::string text);
};

class ScriptedTransport final : public HttpTransport {
 public:
  // Decides each transfer's outcome when it starts; none leaves it open.
  using Responder = std::function<std::optional<ScriptedReply>(const HttpRequest&)>;

  ScriptedTransport() = default;
  // Its open transfers' loaders are told that no event will arrive.
  ~ScriptedTransport() override;
  ScriptedTransport(const ScriptedTransport&) = delete;
  ScriptedTransport& operator=(const ScriptedTransport&) = delete;

  void respondWith(Responder responder) { responder_ = std::move(responder); }
  // Scripts the outcome of an open transfer (by start order, from 0).
  void answer(std::size_t index, ScriptedReply reply);

  void start(std::shared_ptr<HttpLoader> loader, const HttpRequest& request) override;
  void abort(HttpLoader& loader) override;
  void poll() override;
  void setIdleTimeoutMs(int ms) override { idleTimeoutMs_ = ms; }
  std::size_t activeCount() const override;

  const std::vector<HttpRequest>& requests() const noexcept { return requests_; }
  // Forgets the requests sent so far (a long-lived transport's owner that
  // keeps what it needs of them itself).
  void forgetRequests() noexcept { requests_.clear(); }
  std::size_t abortedCount() const noexcept { return aborted_; }
  int idleTimeoutMs() const noexcept { return idleTimeoutMs_; }

 private:
  struct Transfer {
    std::shared_ptr<HttpLoader> loader;
    std::optional<ScriptedReply> reply;
    bool done = false;
  };
  Responder responder_;
  std::vector<HttpRequest> requests_;
  std::vector<Transfer> transfers_;
  std::size_t aborted_ = 0;
  int idleTimeoutMs_ = 0;
};

}  // namespace platform::http
