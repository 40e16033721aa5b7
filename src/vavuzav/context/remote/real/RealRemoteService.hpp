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
#include <utility>

#include "lang/Int.hpp"
#include "lang/TypeName.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/context/remote/PlayerIdMode.hpp"
#include "vavuzav/context/remote/RemoteServiceBase.hpp"
#include "vavuzav/context/remote/RequestQueue.hpp"
#include "vavuzav/context/remote/ResponseData.hpp"
#include "vavuzav/context/remote/api/RemoteApiTable.hpp"
#include "vavuzav/context/remote/real/EntranceOutcome.hpp"
#include "vavuzav/context/remote/real/NewsInterruptFlagSender.hpp"
#include "vavuzav/context/remote/real/NgWordOutcome.hpp"
#include "vavuzav/context/remote/real/OutcomePort.hpp"
#include "vavuzav/registry/TypeDescriptor.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/ValueTree.hpp"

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
    return writeBody(requestDescriptor<Request>(row), &request);
  }
  // Reads a reply record from `data` with the server reply rules (an absent
  // or null `data` reads as an empty object).
  template <class T>
  T readData(const ResponseData& response) const {
    const registry::TypeDescriptor& d = *descriptor(lang::typeNameOf<T>);
    replyReader_.checkType<T>(d);
    T out{};
    readDataInto(response, d, &out);
    return out;
  }
  // One member of `data` read with the server reply rules, the path
  // "data.<name>" in its messages.
  template <class T>
  T readMember(const ResponseData& response, std::string_view name) const {
    if constexpr (std::is_same_v<T, bool>) {
      return readBoolMember(response, name);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return readTextMember(response, name);
    } else {
      const registry::TypeDescriptor& d = *descriptor(lang::typeNameOf<T>);
      replyReader_.checkType<T>(d);
      T out{};
      readMemberInto(response, name, d, &out);
      return out;
    }
  }

  // Runs one operation whose outcome goes through `entrance`.
  template <class Outcome, class Request>
  void call(const api::RemoteApiRow& row, const Request& request, const input::HookEntrancePtr<Outcome>& entrance,
            std::function<Outcome(const ResponseData&)> build) {
    callRequest(row, requestDescriptor<Request>(row), &request,
                std::unique_ptr<OutcomePort>(new EntranceOutcome<Outcome>(entrance, std::move(build))));
  }
  // The same with a body written by hand (members a request record cannot
  // name, such as a platform-account proof's).
  template <class Outcome>
  void callWithBody(const api::RemoteApiRow& row, registry::ValueTree requestBody,
                    const input::HookEntrancePtr<Outcome>& entrance, std::function<Outcome(const ResponseData&)> build) {
    callPort(row, std::move(requestBody),
             std::unique_ptr<OutcomePort>(new EntranceOutcome<Outcome>(entrance, std::move(build))));
  }

  // An operation answered with the text it sent (a name, a comment): the
  // outcome's Finished(text), or NgWordError(text) when the server's word
  // filter refuses it.
  template <class Outcome, class Request>
  void callWithNgWord(const api::RemoteApiRow& row, const Request& request, const input::HookEntrancePtr<Outcome>& entrance,
                      std::string text) {
    callRequest(row, requestDescriptor<Request>(row), &request,
                std::unique_ptr<OutcomePort>(new NgWordOutcome<Outcome>(entrance, std::move(text))));
  }
  static constexpr lang::Int kNgWordResultCode = 207;

  // The request path of every operation above: a debug row goes out as a
  // debug request, answered by the port on success; a user request's
  // failure goes to the port when the operation answers its result code
  // (the word filter's first, then the row's cases), else to the default
  // error handler.
  void callPort(const api::RemoteApiRow& row, registry::ValueTree&& requestBody, std::unique_ptr<OutcomePort> port);
  // The same with the body written here from `request`, of the C++ type of
  // d's key.
  void callRequest(const api::RemoteApiRow& row, const registry::TypeDescriptor& d, const void* request,
                   std::unique_ptr<OutcomePort> port);

  // A request whose answer is only its common block (or a callback).
  template <class Request>
  void send(const api::RemoteApiRow& row, const Request& request, Handler handler = {}) {
    sendRequest(row, requestDescriptor<Request>(row), &request, std::move(handler));
  }
  // The same with a written body; no handler: the answer is only read for
  // its common block.
  void sendBody(const api::RemoteApiRow& row, registry::ValueTree&& requestBody, Handler handler);
  void sendRequest(const api::RemoteApiRow& row, const registry::TypeDescriptor& d, const void* request,
                   Handler handler);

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
  void answerFailure(const api::RemoteApiRow& row, OutcomePort& port, const RemoteErrorPtr& error);
  // The descriptor of the row's request key, checked to be Request's.
  template <class Request>
  const registry::TypeDescriptor& requestDescriptor(const api::RemoteApiRow& row) const {
    const registry::TypeDescriptor& d = *descriptor(row.requestKey);
    writer_.checkType<Request>(d);
    return d;
  }
  // The untyped halves of the templates above: the value is of the C++
  // type of d's key (checked by the template).
  registry::ValueTree writeBody(const registry::TypeDescriptor& d, const void* request) const;
  void readDataInto(const ResponseData& response, const registry::TypeDescriptor& d, void* out) const;
  void readMemberInto(const ResponseData& response, std::string_view name, const registry::TypeDescriptor& d,
                      void* out) const;
  bool readBoolMember(const ResponseData& response, std::string_view name) const;
  std::string readTextMember(const ResponseData& response, std::string_view name) const;
  static const registry::ValueTree& member(const ResponseData& response, std::string_view name);

  RealRemoteServiceWiring w_;
  NewsInterruptFlagSender newsInterruptFlagSender_;
  registry::TypedSerializer writer_;
  registry::TypedSerializer replyReader_;
};

}  // namespace vavuzav::context::remote::real
