/*
 * Plays both ends of a request in one process: the client half sends through the real client's
 * request code, and the server half in answer() checks the request's hash, calls the Serve
 * callback and signs the reply. exchange() takes one of three routes: a direct call to the
 * callback when serving_ is set, a carrier's transport when one is present, or else the wire's own
 * scripted transport. Values cross as trees. The untyped read and write calls each pass
 * checkedDescriptor() before they touch the value's pointer.
 */
#include "vavuzav/context/remote/dummy/DummyRemoteWire.hpp"

#include <chrono>
#include <exception>
#include <optional>
#include <thread>
#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/context/remote/DeviceHeaderSource.hpp"
#include "vavuzav/context/remote/RemoteTransfers.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"
#include "vavuzav/context/remote/WireBase64.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/SerialError.hpp"

namespace vavuzav::context::remote::dummy {

namespace {

using platform::http::HttpRequest;
using platform::http::ScriptedReply;
using registry::ValueTree;

// No reply waits: the transfer ends before exchange() returns. The watch
// still gets a limit, as every request of the real client does.
constexpr lang::Int kTimeoutMs = 30'000;

// Stands in when the wire was given no clock. It is shared and const, and nothing here moves it
// on, so a watch measured by it does not run out by itself.
const lang::Clock& standingClock() {
  static const lang::VirtualClock clock;
  return clock;
}

// Builds the record both kinds of answer share. A missing servertime leaves its header out
// altogether instead of writing null.
ValueTree record(lang::Int resultCode, ValueTree data, const lang::Option<double>& servertime) {
  ValueTree::Object headers{{"result_code", ValueTree::integer(resultCode)}};
  if (servertime.isSome()) headers.emplace_back("servertime", ValueTree::number(servertime.get()));
  headers.emplace_back("viewer_id", ValueTree::integer(DummyRemoteWire::kViewerId));
  return ValueTree::object({{"data_headers", ValueTree::object(std::move(headers))}, {"data", std::move(data)}});
}

}  // namespace

DummyRemoteWire::DummyRemoteWire(std::shared_ptr<const lang::Clock> clock) : clock_(std::move(clock)) {}

// Throws for an unknown key instead of returning null, which is why checkedDescriptor() can
// dereference the result at once.
const registry::TypeDescriptor* DummyRemoteWire::descriptor(std::string_view key) {
  const auto* d = registry::SerializedTypeRegistry::lookup(key);
  if (!d) throw error::ClientError(9010, "type not registered: " + std::string(key));
  return d;
}

// As the real client writes a body: credentials in their values.
const registry::TypedSerializer& DummyRemoteWire::requestWriter() {
  static const registry::TypedSerializer writer([] {
    registry::SerializerSettings s;
    s.secretsInClear = true;
    return s;
  }());
  return writer;
}

// A server writes options plainly (none as null), the form its reply
// reader expects.
const registry::TypedSerializer& DummyRemoteWire::replyWriter() {
  static const registry::TypedSerializer writer([] {
    registry::SerializerSettings s;
    s.secretsInClear = true;
    s.options = registry::OptionForm::Plain;
    return s;
  }());
  return writer;
}

// The type check of the typed calls, made here for the untyped ones: the
// key names the C++ type the value is.
const registry::TypeDescriptor& DummyRemoteWire::checkedDescriptor(std::string_view typeName, const void* cppType) {
  const registry::TypeDescriptor& d = *descriptor(typeName);
  // The value arrives as a bare pointer, so this comparison is all that stops the serializer from
  // treating its memory as another type.
  if (d.cppType != cppType) {
    throw registry::SerialError("the value's C++ type is not the one of " + std::string(d.key), "");
  }
  return d;
}

ValueTree DummyRemoteWire::bodyAt(std::string_view typeName, const void* cppType, const void* value) {
  const registry::TypeDescriptor& d = checkedDescriptor(typeName, cppType);
  registry::TreeBuilder b;
  requestWriter().write(d, value, b);
  return b.take();
}

ValueTree DummyRemoteWire::replyValueAt(std::string_view typeName, const void* cppType, const void* value) {
  const registry::TypeDescriptor& d = checkedDescriptor(typeName, cppType);
  registry::TreeBuilder b;
  replyWriter().write(d, value, b);
  return b.take();
}

// A reply without "data", or without the member, is read as null, so the descriptor's own reading
// decides whether absence is allowed. For the member "outcome" the root path is "data.outcome".
void DummyRemoteWire::readMemberInto(const ResponseData& response, std::string_view name, std::string_view typeName,
                                     const void* cppType, void* value) {
  const registry::TypeDescriptor& d = checkedDescriptor(typeName, cppType);
  const ValueTree* data = response.rawData.member("data");
  const ValueTree* v = data ? data->member(name) : nullptr;
  auto s = registry::SerializerSettings::serverReply();
  s.rootPath = "data." + std::string(name);
  // Both arms are references to existing trees, the second to a static one, so no temporary is
  // left dangling behind the reader.
  registry::TreeIn in(v ? *v : nullValue());
  registry::TypedSerializer(s).read(d, value, in);
}

void DummyRemoteWire::readBodyInto(const ValueTree& body, std::string_view typeName, const void* cppType,
                                   void* value) {
  const registry::TypeDescriptor& d = checkedDescriptor(typeName, cppType);
  registry::TreeIn in(body);
  // Reads with the settings bodyAt() writes with, so a body comes back in the form it was sent.
  requestWriter().read(d, value, in);
}

const ValueTree& DummyRemoteWire::nullValue() {
  static const ValueTree null;
  return null;
}

// The server half of one exchange. The stall flag is written only when the callback ran, so
// callers pass it in as false.
ScriptedReply DummyRemoteWire::answer(const HttpRequest& request, const Serve& serve, lang::Int& resultCode,
                                      bool& stalled) {
  const std::string path = RemoteUtil::urlPath(request.url);
  const std::string udid = RemoteUtil::headerValue(request.headers, "UDID");
  std::string param = RemoteUtil::headerValue(request.headers, "PARAM");
  // Spoils one request's hash and then disarms itself. The first character becomes '1' if it was
  // '0' and '0' otherwise, so it differs from the original in every case.
  if (std::exchange(corruptNextParam_, false) && !param.empty()) param[0] = param[0] == '0' ? '1' : '0';

  lang::Option<ValueTree> body;
  if (const auto bytes = WireBase64::decode(request.data)) {
    try {
      body = lang::Some(registry::parseMessagePack(*bytes));
    } catch (const std::exception&) {
      // Answered as a request that failed its check.
    }
  }
  ValueTree reply;
  // The missing body must be tested first, because the hash needs the viewer id inside it. The
  // hash covers the Base64 text as received, not the decoded bytes.
  if (body.isNone() ||
      param != RemoteUtil::requestHash(udid, RemoteUtil::viewerIdText(body.get()), path, request.data)) {
    // The callback is not called on this path, so a refused request leaves the fake's world as it
    // was.
    resultCode = kBadParamResultCode;
    reply = record(resultCode, ValueTree::object(), lang::None);
  } else {
    Answer a = serve(body.get());
    stalled = a.stall;
    resultCode = a.resultCode;
    reply = record(a.resultCode, std::move(a.data), a.servertime);
  }
  std::string text = RemoteUtil::encodeMessagePackBody(reply);
  // Signs the encoded text itself, so it has to come before the text is moved into the reply.
  const std::string signature = RemoteUtil::requestHash(udid, lang::intToText(kViewerId), path, text);
  return ScriptedReply::ok(std::move(text),
                           {{"Content-Type", std::string(RemoteUtil::kMessagePackType)}, {"param", signature}});
}

void DummyRemoteWire::exchange(std::string_view endpoint, ValueTree body, const Serve& serve, Received received,
                               Failed failed) {
  // One-shot: the flag clears itself, the answer is left in served_, and neither callback is
  // called. The body is handed over before a viewer id is added.
  if (std::exchange(serving_, false)) {
    served_ = serve(body);
    return;
  }
  HttpRequest request;
  {
    NoDeviceHeaderSource device;
    request = RemoteUtil::getURLRequest((carried() ? carrier_.baseUrl : std::string(kBaseUrl)) + "/" +
                                            std::string(endpoint), 1, device);
  }
  request.headers.push_back({"UDID", std::string(kUdid)});
  // answer() takes the viewer id for its hash from the body, so it must be there before the
  // request starts.
  if (body.kind() == registry::NodeKind::Object)
    body.asObject().emplace_back("viewer_id", ValueTree::number(static_cast<double>(kViewerId)));

  Exchange seen{std::string(endpoint), 0, 0, 0};
  if (carried()) {
    exchangeCarried(std::move(request), body, serve, std::move(received), std::move(failed), seen);
    if (listener_) listener_(seen);
    return;
  }
  // The responder holds references to this call's locals. It is removed right after the start, so
  // it can only run inside startRequest().
  transport_.respondWith([this, &serve, &seen](const HttpRequest& r) {
    seen.requestBytes = r.data.size();
    lang::Int code = 0;
    bool stalled = false;
    ScriptedReply reply = answer(r, serve, code, stalled);
    seen.replyBytes = reply.body.size();
    seen.resultCode = code;
    lastReply_ = reply;
    return std::optional<ScriptedReply>(std::move(reply));
  });
  bool done = false;
  RemoteUtil::Success success = [&done, received = std::move(received)](const ValueTree& response) {
    done = true;
    if (received) received(ResponseData::fromRecord(response));
  };
  RemoteUtil::Failure failure = [&done, failed = std::move(failed)](const RemoteErrorPtr& e) {
    done = true;
    if (failed) failed(e);
  };
  const RemoteTransfer transfer{&transport_, clock_ ? clock_.get() : &standingClock(), true};
  RemoteUtil::startRequest(transfer, std::move(request), body, std::move(success), std::move(failure), nullptr, 1,
                           kTimeoutMs);
  transport_.respondWith(nullptr);
  // The events of the one transfer: status, then its end.
  while (!done && transport_.activeCount() > 0) transport_.poll();
  // Copied out and then forgotten, so that the next exchange does not keep the same requests
  // twice.
  for (const auto& sent : transport_.requests()) keep(sent);
  transport_.forgetRequests();
  if (listener_) listener_(seen);
}

// Drops the oldest request once kKeptRequests are held, so the list stays bounded and in sending
// order.
void DummyRemoteWire::keep(const HttpRequest& request) {
  if (requests_.size() >= kKeptRequests) requests_.erase(requests_.begin());
  requests_.push_back(request);
}

// The reply comes on the carrier's transport, polled here until the
// transfer ends or the wall-clock time-out passes. The watch the request
// starts counts frames, which do not pass while the call waits: the wait
// has its own limit, and whichever of the reply and the time-out comes
// first settles the exchange (a later one is dropped).
void DummyRemoteWire::exchangeCarried(HttpRequest request, const ValueTree& body, const Serve& serve,
                                      Received received, Failed failed, Exchange& seen) {
  // Copied because the request is moved away below, while the time-out error still needs its
  // address.
  const std::string url = request.url;
  carrier_.install([this, &serve, &seen](const HttpRequest& r) -> std::optional<ScriptedReply> {
    keep(r);
    seen.requestBytes = r.data.size();
    lang::Int code = 0;
    bool stalled = false;
    ScriptedReply reply = answer(r, serve, code, stalled);
    // The callback has already run, so its changes to the world stand although no reply goes out.
    // The reply size and result code seen by the listener remain 0, and lastReply_ keeps the
    // earlier reply.
    if (stalled) return std::nullopt;
    seen.replyBytes = reply.body.size();
    seen.resultCode = code;
    lastReply_ = reply;
    return reply;
  });
  // What settled the exchange, held until the server half is taken back
  // (the server's thread has then left it: what it changed is seen here).
  struct Outcome {
    bool settled = false;
    lang::Option<ValueTree> response;
    RemoteErrorPtr error;
  };
  // Shared with the callbacks, because a late one may still run after this function has returned.
  auto outcome = std::make_shared<Outcome>();
  RemoteUtil::Success success = [outcome](const ValueTree& response) {
    if (std::exchange(outcome->settled, true)) return;
    outcome->response = lang::Some(response);
  };
  RemoteUtil::Failure failure = [outcome](const RemoteErrorPtr& e) {
    if (std::exchange(outcome->settled, true)) return;
    outcome->error = e;
  };
  // A server on this machine: plain HTTP.
  const RemoteTransfer transfer{carrier_.transport.get(), clock_ ? clock_.get() : &standingClock(), false};
  try {
    RemoteUtil::startRequest(transfer, std::move(request), body, std::move(success), std::move(failure), nullptr, 1,
                             carrier_.timeoutMs);
    // A steady clock keeps the limit right if the system time is changed. The 200 microsecond
    // sleep caps the loop at about 5000 polls a second.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(carrier_.timeoutMs);
    while (!outcome->settled && std::chrono::steady_clock::now() < deadline) {
      carrier_.transport->poll();
      if (!outcome->settled) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  } catch (...) {
    // The handler refers to locals of this call and its caller, so it must be taken out before the
    // exception leaves.
    carrier_.install(nullptr);
    throw;
  }
  carrier_.install(nullptr);
  // Claims the outcome if nothing has settled it, so a later reply is dropped and the caller gets
  // the time-out alone.
  if (!std::exchange(outcome->settled, true)) {
    outcome->error = RemoteError::make(RemoteErrorKind{RemoteErrorKind::Timeout{}}, url);
  }
  // The caller's callbacks run only here, on the calling thread, and just one of the two is
  // chosen.
  if (outcome->response.isSome()) {
    if (received) received(ResponseData::fromRecord(outcome->response.get()));
  } else if (failed) {
    failed(outcome->error);
  }
}

}  // namespace vavuzav::context::remote::dummy
