#pragma once
// The base of every API service of the real server client. A service builds
// its request body and calls startUserRequest with its endpoint; the request
// is queued with the early success handler in front of the service's own:
//   1. the reply header's news flag goes to the logic (NewsInterruptFlag,
//      SetFlag of the optional flag, also when the server sent none);
//   2. when the body has a non-null `data`, its common block is read and
//      sent as ReceiveCommonResponse (an empty object gives every section
//      None); reading it may throw (ClientError 8700-8703, SerialError),
//      and then the service's handler does not run;
//   3. the service's handler gets the unchanged response.
// Debug requests skip 1 and 2. Failures go to the error handler the
// request was queued with: by default RemoteCommon(Error(error)).
//
// `call` runs one operation of the API table: the body record written by
// the registry, the operation's result codes that are cases of its outcome
// answered with that case, and the outcome built by `build` from the
// response sent through the caller's entrance.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "lang/Int.hpp"
#include "lang/TypeName.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/context/remote/PlayerIdMode.hpp"
#include "vavuzav/context/remote/RemoteServiceBase.hpp"
#include "vavuzav/context/remote/RequestQueue.hpp"
#include "vavuzav/context/remote/ResponseData.hpp"
#include "vavuzav/context/remote/api/RemoteApiTable.hpp"
#include "vavuzav/context/remote/real/NewsInterruptFlagSender.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::context::remote::real {

struct RealRemoteServiceWiring {
  RequestQueue* queue = nullptr;
  const config::core::DevConfig* config = nullptr;
  // The input gateway's root entrance (HookForSection::dispatcher()).
  input::HookEntrancePtr<SectionCommand> root;
  // The access-count mode of an endpoint in the game configuration, 2 when
  // the configuration has no row for it; none: 2 for every endpoint.
  std::function<lang::Int(std::string_view endpoint)> configuredAccessCountMode;
  jp::tenu::util::Note* note = nullptr;
  // For general requests (the queue has its own).
  RemoteTransfer transfer;
};

class RealRemoteService : public RemoteServiceBase {
 public:
  using Handler = std::function<void(const ResponseData&)>;
  using ErrorHandler = std::function<void(const RemoteErrorPtr&)>;

  explicit RealRemoteService(RealRemoteServiceWiring wiring);

  void startUserRequest(std::string_view endpoint, registry::ValueTree body, Handler handler);
  void startUserRequestDetail(std::string_view endpoint, registry::ValueTree body, Handler handler,
                              ErrorHandler errorHandler, PlayerIdMode playerIdMode, lang::Int accessCountMode);
  void startDebugRequest(std::string_view endpoint, registry::ValueTree body, Handler handler);
  // "asset/get_path" is 0 without asking the configuration.
  lang::Int resolveAccessCountMode(std::string_view endpoint) const;
  void processResponseHeader(const ResponseHeader& header);
  void earlySuccessHandler(const Handler& handler, const ResponseData& response);

  // The body of a request record, written by the registry.
  template <class Request>
  registry::ValueTree body(const api::RemoteApiRow& row, const Request& request) const {
    return writer_.writeValue(*descriptor(row.requestKey), request);
  }
  // Reads a reply record from `data` with the server reply rules (an absent
  // or null `data` reads as an empty object).
  template <class T>
  T readData(const ResponseData& response) const {
    const registry::ValueTree* data = response.rawData.member("data");
    return replyReader_.readValue<T>(*descriptor(lang::typeNameOf<T>), data && !data->isNull() ? *data : emptyObject());
  }
  // One member of `data` read with the server reply rules, the path
  // "data.<name>" in its messages.
  template <class T>
  T readMember(const ResponseData& response, std::string_view name) const {
    const registry::ValueTree* data = response.rawData.member("data");
    const registry::ValueTree* v = data ? data->member(name) : nullptr;
    const registry::ValueTree& x = v ? *v : nullValue();
    if constexpr (std::is_same_v<T, bool>) {
      if (x.kind() != registry::NodeKind::Bool) wrongMember(name, x, 8703, "Bool");
      return x.asBool();
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (x.kind() != registry::NodeKind::Text) wrongMember(name, x, 8702, "String");
      return x.asText();
    } else {
      auto s = registry::SerializerSettings::serverReply();
      s.rootPath = "data." + std::string(name);
      return registry::TypedSerializer(s).readValue<T>(*descriptor(lang::typeNameOf<T>), x);
    }
  }

  // For operations whose reply states the outcome whole: `data.outcome`,
  // the outcome enumeration in the registry's form (constructor name, then
  // its parameters).
  template <class Outcome>
  Outcome readOutcome(const ResponseData& response, std::string_view /*operation*/) const {
    return readMember<Outcome>(response, "outcome");
  }

  // Runs one operation whose outcome goes through `entrance`.
  template <class Outcome, class Request>
  void call(const api::RemoteApiRow& row, const Request& request, const input::HookEntrancePtr<Outcome>& entrance,
            std::function<Outcome(const ResponseData&)> build) {
    callWithBody(row, body(row, request), entrance, std::move(build));
  }
  // The same with a body written by hand (members a request record cannot
  // name, such as a platform-account proof's).
  template <class Outcome>
  void callWithBody(const api::RemoteApiRow& row, registry::ValueTree requestBody,
                    const input::HookEntrancePtr<Outcome>& entrance, std::function<Outcome(const ResponseData&)> build) {
    auto deliver = [entrance](Outcome o) {
      if (entrance) entrance->instant(std::move(o));
    };
    Handler onSuccess = [deliver, build = std::move(build)](const ResponseData& r) { deliver(build(r)); };
    if (row.debug) {
      startDebugRequest(row.endpoint, std::move(requestBody), std::move(onSuccess));
      return;
    }
    ErrorHandler onError = [this, &row, deliver](const RemoteErrorPtr& e) {
      if (const auto* c = caseFor(row, e)) {
        deliver(caseOutcome<Outcome>(row, *c));
        return;
      }
      defaultErrorHandler(e);
    };
    startUserRequestDetail(row.endpoint, std::move(requestBody), std::move(onSuccess), std::move(onError),
                           PlayerIdMode::LocalStore{}, resolveAccessCountMode(row.endpoint));
  }

  // An operation answered with the text it sent (a name, a comment): the
  // outcome's Finished(text), or NgWordError(text) when the server's word
  // filter refuses it.
  template <class Outcome, class Request>
  void callWithNgWord(const api::RemoteApiRow& row, const Request& request, const input::HookEntrancePtr<Outcome>& entrance,
                      std::string text) {
    ErrorHandler onError = [this, &row, entrance, text](const RemoteErrorPtr& e) {
      const auto* failure = e ? e->kind.getIf<RemoteErrorKind::FailureResult>() : nullptr;
      if (failure && failure->code.value == kNgWordResultCode) {
        if (entrance) entrance->instant(Outcome{typename Outcome::NgWordError{text}});
      } else if (const auto* c = caseFor(row, e)) {
        if (entrance) entrance->instant(caseOutcome<Outcome>(row, *c));
      } else {
        defaultErrorHandler(e);
      }
    };
    startUserRequestDetail(
        row.endpoint, body(row, request),
        [entrance, text](const ResponseData&) {
          if (entrance) entrance->instant(Outcome{typename Outcome::Finished{text}});
        },
        std::move(onError), PlayerIdMode::LocalStore{}, resolveAccessCountMode(row.endpoint));
  }
  static constexpr lang::Int kNgWordResultCode = 207;

  // A request whose answer is only its common block (or a callback).
  template <class Request>
  void send(const api::RemoteApiRow& row, const Request& request, Handler handler = [](const ResponseData&) {}) {
    if (row.debug)
      startDebugRequest(row.endpoint, body(row, request), std::move(handler));
    else
      startUserRequest(row.endpoint, body(row, request), std::move(handler));
  }

  // ClientError 9010 for a key the registry does not know (a programming fault).
  static const registry::TypeDescriptor* descriptor(std::string_view key);
  // What the service was made with: another service on the same queue is
  // made from it.
  const RealRemoteServiceWiring& wiring() const noexcept { return w_; }

 private:
  static const registry::ValueTree& emptyObject();
  static const registry::ValueTree& nullValue();
  [[noreturn]] static void wrongMember(std::string_view name, const registry::ValueTree& value, lang::Int code,
                                       std::string_view expected);
  // The outcome constructor that answers this failure, if any.
  static const std::string_view* caseFor(const api::RemoteApiRow& row, const RemoteErrorPtr& error);
  template <class Outcome>
  Outcome caseOutcome(const api::RemoteApiRow& row, std::string_view constructor) const {
    const registry::ValueTree tree = registry::ValueTree::array({registry::ValueTree::text(std::string(constructor))});
    return writer_.readValue<Outcome>(*descriptor(row.outcomeKey), tree);
  }

  RealRemoteServiceWiring w_;
  NewsInterruptFlagSender newsInterruptFlagSender_;
  registry::TypedSerializer writer_;
  registry::TypedSerializer replyReader_;
};

}  // namespace vavuzav::context::remote::real
