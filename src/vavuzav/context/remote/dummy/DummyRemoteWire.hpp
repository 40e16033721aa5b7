#pragma once
// The offline fake server's wire: one operation's request and reply carried
// in the form a game server speaks, inside the process and within the call.
//
// Client half (the real client's rules): the POST of base URL + endpoint
// with the device headers (RemoteUtil::getURLRequest), the fake account's
// UDID header and viewer_id member, the body as Base64 MessagePack with its
// PARAM header, sent by RemoteUtil::startRequest; the reply completed by
// RemoteUtil::requestCompleteHandler (content type, result code, the
// "param" signature) and handed on as a ResponseData.
//
// Server half: the body is decoded and PARAM checked; a body that does not
// decode or a PARAM that does not match is answered with result code 209
// without serving it. Otherwise the record {"data_headers": {"result_code",
// "servertime", "viewer_id"}, "data"} of what `serve` answers goes back as
// Base64 MessagePack, content type "application/x-msgpack", signed with the
// header "param".
//
// No socket and no thread: the transfer starts and its events are raised
// before exchange() returns, so a run over the wire stays replayable.
//
// Carried (carryOver): the same two halves with real HTTP between them.
// The client half sends to the carrier's base URL through its transport
// (libcurl to a server on 127.0.0.1) and waits for the reply within the
// call, at most the carrier's time-out of wall-clock time; the carrier's
// server hands each request it receives to the server half installed for
// the exchange, on the server's thread while the caller's thread waits;
// the reply reaches the caller only after the half is taken back (the
// carrier's install, which the server's call of the half holds off), so
// what the half changed is the caller's to read. A reply the server half
// holds back (Answer::stall) is never sent, and the wait ends as a request
// that got no reply: Timeout.
#include <cstddef>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/Clock.hpp"
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "lang/TypeName.hpp"
#include "platform/http/HttpRequest.hpp"
#include "platform/http/HttpTransport.hpp"
#include "platform/http/ScriptedTransport.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/context/remote/ResponseData.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypeDescriptor.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::context::remote::dummy {

class DummyRemoteWire {
 public:
  // Where the fake server is reached; never resolved.
  static constexpr std::string_view kBaseUrl = "https://offline.invalid/api/index.php";
  // The fake server's one account.
  static constexpr std::string_view kUdid = "00000000-0000-4000-8000-000000000001";
  static constexpr lang::Int kViewerId = 100000001;
  static constexpr lang::Int kBadParamResultCode = 209;

  // What the server half answers to one request that passed its check.
  struct Answer {
    lang::Int resultCode = 1;
    registry::ValueTree data = registry::ValueTree::object();
    lang::Option<double> servertime;
    // No reply at all (the server holds it): a carried request times out.
    bool stall = false;
  };
  using Serve = std::function<Answer(const registry::ValueTree& body)>;
  using Received = std::function<void(const ResponseData&)>;
  using Failed = std::function<void(const RemoteErrorPtr&)>;

  // One request and its reply as they went over the wire.
  struct Exchange {
    std::string endpoint;
    std::size_t requestBytes = 0;
    std::size_t replyBytes = 0;
    lang::Int resultCode = 0;
  };
  using Listener = std::function<void(const Exchange&)>;

  // `clock` times the reply (none: a clock standing at 0).
  explicit DummyRemoteWire(std::shared_ptr<const lang::Clock> clock = nullptr);

  // Sends `body` to `endpoint`; exactly one of `received` and `failed` has
  // run when it returns.
  void exchange(std::string_view endpoint, registry::ValueTree body, const Serve& serve, Received received,
                Failed failed);
  void setListener(Listener listener) { listener_ = std::move(listener); }

  // The server half as a server runs it: the reply to one request, none
  // for a reply held back.
  using ServerHalf = std::function<std::optional<platform::http::ScriptedReply>(const platform::http::HttpRequest&)>;
  struct Carrier {
    std::shared_ptr<platform::http::HttpTransport> transport;
    // Where the carrier's server takes the requests ("http://127.0.0.1:PORT/api/index.php").
    std::string baseUrl;
    // Gives the carrier's server the server half of the exchange under
    // way, and takes it back (null) before the exchange returns.
    std::function<void(ServerHalf)> install;
    lang::Int timeoutMs = 2'000;
  };
  void carryOver(Carrier carrier) { carrier_ = std::move(carrier); }
  bool carried() const noexcept { return carrier_.transport != nullptr; }

  // Serving: the fake server's world behind a server that decoded the
  // request itself. The next exchange() runs the server half's answer to
  // its body and keeps it for takeServed(), with no framing and neither
  // callback (the server that received the request frames and signs the
  // reply).
  void serveNext() {
    serving_ = true;
    served_.reset();
  }
  bool serving() const noexcept { return serving_; }
  std::optional<Answer> takeServed() {
    serving_ = false;
    return std::exchange(served_, std::nullopt);
  }

  // The last requests as they were sent (at most kKeptRequests), in
  // order: a long session keeps no more of them.
  static constexpr std::size_t kKeptRequests = 64;
  const std::vector<platform::http::HttpRequest>& requests() const noexcept { return requests_; }
  // The last reply as the server half sent it.
  const platform::http::ScriptedReply& lastReply() const noexcept { return lastReply_; }
  // Spoils the PARAM of the next request after it is computed (a request
  // corrupted on the way, for a check of the server's refusal).
  void corruptNextParam() { corruptNextParam_ = true; }

  // A request record's body, written as the real client writes it.
  template <class Request>
  static registry::ValueTree body(const Request& request) {
    return bodyAt(lang::typeNameOf<Request>, registry::typeTag<Request>(), &request);
  }
  // The same without the record's type (`value` points to the C++ type
  // whose tag is `cppType`, registered under `typeName`).
  static registry::ValueTree bodyAt(std::string_view typeName, const void* cppType, const void* value);
  // A request body read back into its record, as a server reads what the
  // real client wrote (a wrong value is a ClientError 8700-8703 at its path).
  template <class Request>
  static Request readBody(const registry::ValueTree& body) {
    Request out{};
    readBodyInto(body, lang::typeNameOf<Request>, registry::typeTag<Request>(), &out);
    return out;
  }
  static void readBodyInto(const registry::ValueTree& body, std::string_view typeName, const void* cppType,
                           void* value);
  // The server half's writing of a reply value, and the client half's
  // reading of it (the server reply rules).
  template <class T>
  static registry::ValueTree replyValue(const T& value) {
    return replyValueAt(lang::typeNameOf<T>, registry::typeTag<T>(), &value);
  }
  template <class T>
  static T readMember(const ResponseData& response, std::string_view name) {
    T out{};
    readMemberInto(response, name, lang::typeNameOf<T>, registry::typeTag<T>(), &out);
    return out;
  }
  // The same two without the value's type: `value` points to the C++ type
  // whose tag is `cppType`, registered under `typeName`, so that a caller
  // over many types compiles the walk once.
  static registry::ValueTree replyValueAt(std::string_view typeName, const void* cppType, const void* value);
  static void readMemberInto(const ResponseData& response, std::string_view name, std::string_view typeName,
                             const void* cppType, void* value);

 private:
  static const registry::TypeDescriptor* descriptor(std::string_view key);
  static const registry::TypeDescriptor& checkedDescriptor(std::string_view typeName, const void* cppType);
  static const registry::TypedSerializer& requestWriter();
  static const registry::TypedSerializer& replyWriter();
  static const registry::ValueTree& nullValue();
  // The server half: the reply to one request as it arrived.
  platform::http::ScriptedReply answer(const platform::http::HttpRequest& request, const Serve& serve,
                                       lang::Int& resultCode, bool& stalled);
  void keep(const platform::http::HttpRequest& request);
  // exchange() over the carrier.
  void exchangeCarried(platform::http::HttpRequest request, const registry::ValueTree& body, const Serve& serve,
                       Received received, Failed failed, Exchange& seen);

  std::shared_ptr<const lang::Clock> clock_;
  platform::http::ScriptedTransport transport_;
  Listener listener_;
  platform::http::ScriptedReply lastReply_;
  bool corruptNextParam_ = false;
  Carrier carrier_;
  bool serving_ = false;
  std::optional<Answer> served_;
  std::vector<platform::http::HttpRequest> requests_;
};

}  // namespace vavuzav::context::remote::dummy
