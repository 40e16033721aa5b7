/*
 * Turns API operations into queued requests and their replies into typed values. A typed call is
 * written to a value tree, paired with an outcome port and put on the queue with a success and a
 * failure handler. On success the shared parts of the reply are handled before the port or handler
 * sees it. On failure the result code is matched against the operation's own cases before the
 * default error handler is used. The handlers capture the service by raw pointer, so it must live
 * as long as the queue may call them.
 */
#include "vavuzav/context/remote/real/RealRemoteService.hpp"

#include <utility>

#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/SectionCommand_/ReceiveCommonResponse.hpp"
#include "vavuzav/context/input/RootSend.hpp"
#include "vavuzav/context/remote/real/CommonResponseReader.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/NodeKind.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/SerializerSettings.hpp"
#include "vavuzav/remote/common/CommonResponse.hpp"

namespace vavuzav::context::remote::real {

namespace {

// A request body is what goes to the server: its credentials and device
// identifiers (@secret) are written with their values. The queue traces a
// body by its length only, and a traced record masks such members by name.
registry::SerializerSettings bodySettings() {
  registry::SerializerSettings s;
  s.secretsInClear = true;
  return s;
}

}  // namespace

// Order matters: the base reads its values from wiring before w_ takes the struct over, and the
// news sender then reads w_.root because wiring has been moved from. That relies on w_ being
// declared before the sender. wiring.config is dereferenced here and must not be null.
RealRemoteService::RealRemoteService(RealRemoteServiceWiring wiring)
    : RemoteServiceBase(wiring.root, *wiring.config, wiring.note, wiring.transfer),
      w_(std::move(wiring)),
      newsInterruptFlagSender_(w_.root),
      writer_(bodySettings()),
      replyReader_(registry::SerializerSettings::serverReply()) {}

const registry::TypeDescriptor* RealRemoteService::descriptor(std::string_view key) {
  const auto* d = registry::SerializedTypeRegistry::lookup(key);
  if (!d) throw error::ClientError(9010, "type not registered: " + std::string(key));
  return d;
}

// A static object, so the returned reference stays valid after the call and a reader can work on
// it without a copy.
const registry::ValueTree& RealRemoteService::emptyObject() {
  static const registry::ValueTree empty = registry::ValueTree::object();
  return empty;
}

const registry::ValueTree& RealRemoteService::nullValue() {
  static const registry::ValueTree null;
  return null;
}

// Text is shown bare and other values as JSON. For a member ok holding the text yes where a Bool
// is expected, the message starts with "data.ok:yes" and ends by naming Bool. An absent member
// arrives as the null value and is shown as null.
void RealRemoteService::wrongMember(std::string_view name, const registry::ValueTree& value, lang::Int code,
                                    std::string_view expected) {
  std::string shown = "null";
  if (value.kind() == registry::NodeKind::Text)
    shown = value.asText();
  else if (value.kind() != registry::NodeKind::Null)
    shown = registry::toJson(value);
  throw error::ClientError(code, "data." + std::string(name) + ":" + shown + "该数据已接收，但数据类型应为" +
                                     std::string(expected) + "。");
}

// The access-count mode is resolved here, when the request is queued, so configuration loaded
// while it waits does not change it.
void RealRemoteService::startUserRequest(std::string_view endpoint, registry::ValueTree body, Handler handler) {
  startUserRequestDetail(
      endpoint, std::move(body), std::move(handler), [this](const RemoteErrorPtr& e) { defaultErrorHandler(e); },
      PlayerIdMode::LocalStore{}, resolveAccessCountMode(endpoint));
}

void RealRemoteService::startUserRequestDetail(std::string_view endpoint, registry::ValueTree body, Handler handler,
                                               ErrorHandler errorHandler, PlayerIdMode playerIdMode,
                                               lang::Int accessCountMode) {
  auto s = std::make_shared<RequestSetting>();
  s->basePath = config().getServerApiPath();
  s->endPoint = std::string(endpoint);
  s->body = std::move(body);
  // The caller's handler is wrapped, never queued directly, so the header and common block are
  // handled even when the handler is empty.
  s->successHandler = [this, handler = std::move(handler)](const ResponseData& r) { earlySuccessHandler(handler, r); };
  s->errorHandler = std::move(errorHandler);
  s->cancelHandler = &RemoteServiceBase::defaultCancelHandler;
  s->playerIdMode = std::move(playerIdMode);
  s->accessCountMode = accessCountMode;
  w_.queue->addRequest(std::move(s));
}

void RealRemoteService::startDebugRequest(std::string_view endpoint, registry::ValueTree body, Handler handler) {
  auto s = std::make_shared<RequestSetting>();
  s->basePath = config().getServerApiPath();
  s->endPoint = std::string(endpoint);
  s->body = std::move(body);
  // Queued without a wrapper, so nothing here guards against an empty handler. sendBody therefore
  // puts in one that does nothing.
  s->successHandler = std::move(handler);
  s->errorHandler = [this](const RemoteErrorPtr& e) { defaultErrorHandler(e); };
  s->cancelHandler = &RemoteServiceBase::defaultCancelHandler;
  s->playerIdMode = PlayerIdMode::LocalStore{};
  s->accessCountMode = 0;
  w_.queue->addRequest(std::move(s));
}

lang::Int RealRemoteService::resolveAccessCountMode(std::string_view endpoint) const {
  // Tested first, so a configuration row for this endpoint would have no effect.
  if (endpoint == "asset/get_path") return 0;
  return w_.configuredAccessCountMode ? w_.configuredAccessCountMode(endpoint) : 2;
}

void RealRemoteService::processResponseHeader(const ResponseHeader& header) {
  newsInterruptFlagSender_.send(header.force_news);
}

void RealRemoteService::earlySuccessHandler(const Handler& handler, const ResponseData& response) {
  processResponseHeader(response.header);
  const registry::ValueTree* data = response.rawData.member("data");
  // Sent at once and before the service's handler below, so the handler runs after the common
  // block has been passed on. An absent data and an explicit null both skip this step, while an
  // empty object does not.
  if (data && !data->isNull())
    input::RootSend::instant(*root(), SectionCommand_::ReceiveCommonResponse{CommonResponseReader::read(*data)});
  if (handler) handler(response);
}

// The request is only read during this call. Callers may pass a pointer to a temporary, since what
// gets queued is the finished tree.
registry::ValueTree RealRemoteService::writeBody(const registry::TypeDescriptor& d, const void* request) const {
  registry::TreeBuilder b;
  writer_.write(d, request, b);
  return b.take();
}

void RealRemoteService::readDataInto(const ResponseData& response, const registry::TypeDescriptor& d, void* out) const {
  const registry::ValueTree* data = response.rawData.member("data");
  registry::TreeIn in(data && !data->isNull() ? *data : emptyObject());
  replyReader_.read(d, out, in);
}

// Folds three cases into one null value: no data, no such member, and a member that is null. The
// reference points into the response or to the static null, so it must not be kept beyond the
// response.
const registry::ValueTree& RealRemoteService::member(const ResponseData& response, std::string_view name) {
  const registry::ValueTree* data = response.rawData.member("data");
  const registry::ValueTree* v = data ? data->member(name) : nullptr;
  return v ? *v : nullValue();
}

void RealRemoteService::readMemberInto(const ResponseData& response, std::string_view name,
                                       const registry::TypeDescriptor& d, void* out) const {
  const registry::ValueTree& x = member(response, name);
  // A serializer is made for each call because the root path differs per member, while
  // replyReader_ is shared and carries no such path. Unlike readDataInto, an absent member is read
  // as null and not as an empty object.
  auto s = registry::SerializerSettings::serverReply();
  s.rootPath = "data." + std::string(name);
  const registry::TypedSerializer reader(s);
  registry::TreeIn in(x);
  reader.read(d, out, in);
}

bool RealRemoteService::readBoolMember(const ResponseData& response, std::string_view name) const {
  const registry::ValueTree& x = member(response, name);
  // wrongMember does not return, so asBool is reached only for a Bool. There is no default: a
  // missing flag throws ClientError 8703, as readTextMember throws 8702 for missing text.
  if (x.kind() != registry::NodeKind::Bool) wrongMember(name, x, 8703, "Bool");
  return x.asBool();
}

std::string RealRemoteService::readTextMember(const ResponseData& response, std::string_view name) const {
  const registry::ValueTree& x = member(response, name);
  if (x.kind() != registry::NodeKind::Text) wrongMember(name, x, 8702, "String");
  return x.asText();
}

void RealRemoteService::callPort(const api::RemoteApiRow& row, registry::ValueTree&& requestBody,
                                 std::unique_ptr<OutcomePort> port) {
  // Success and failure handlers both need the port, and std::function requires a copyable
  // callable, which a captured unique_ptr would prevent. The port lives until the last handler
  // holding it is gone.
  const std::shared_ptr<OutcomePort> shared(std::move(port));
  Handler onSuccess = [shared](const ResponseData& r) { shared->answer(r); };
  // A debug row ends here with the default error handler, so its failures never reach the port,
  // even if the row lists error cases.
  if (row.debug) {
    startDebugRequest(row.endpoint, std::move(requestBody), std::move(onSuccess));
    return;
  }
  // The row is captured by reference and read again when the failure arrives, so it must outlive
  // the request and cannot be a temporary.
  ErrorHandler onError = [this, &row, shared](const RemoteErrorPtr& e) { answerFailure(row, *shared, e); };
  startUserRequestDetail(row.endpoint, std::move(requestBody), std::move(onSuccess), std::move(onError),
                         PlayerIdMode::LocalStore{}, resolveAccessCountMode(row.endpoint));
}

void RealRemoteService::callRequest(const api::RemoteApiRow& row, const registry::TypeDescriptor& d, const void* request,
                                    std::unique_ptr<OutcomePort> port) {
  callPort(row, writeBody(d, request), std::move(port));
}

void RealRemoteService::answerFailure(const api::RemoteApiRow& row, OutcomePort& port, const RemoteErrorPtr& error) {
  const auto* failure = error ? error->kind.getIf<RemoteErrorKind::FailureResult>() : nullptr;
  // With code 207, a port that returns false from answerNgWord has not answered, and the code goes
  // on to the row's cases like any other. Returning here on true keeps the outcome from being
  // answered twice.
  if (failure && failure->code.value == kNgWordResultCode && port.answerNgWord()) return;
  if (const auto* c = caseFor(row, error)) {
    // The case as the registry reads an enumeration constructor without
    // parameters: its name alone in an array.
    const registry::ValueTree tree = registry::ValueTree::array({registry::ValueTree::text(std::string(*c))});
    port.answerRead(writer_, *descriptor(row.outcomeKey), tree);
    return;
  }
  // Reached for a null error, for a kind other than FailureResult and for a result code the row
  // does not list. In these cases the port gets no answer.
  defaultErrorHandler(error);
}

void RealRemoteService::sendBody(const api::RemoteApiRow& row, registry::ValueTree&& requestBody, Handler handler) {
  if (!handler) handler = [](const ResponseData&) {};
  if (row.debug)
    startDebugRequest(row.endpoint, std::move(requestBody), std::move(handler));
  else
    startUserRequest(row.endpoint, std::move(requestBody), std::move(handler));
}

void RealRemoteService::sendRequest(const api::RemoteApiRow& row, const registry::TypeDescriptor& d, const void* request,
                                    Handler handler) {
  sendBody(row, writeBody(d, request), std::move(handler));
}

// Only a FailureResult carries a result code to compare. The first matching entry wins if a code
// is listed twice, and the pointer returned leads into the row's own case list, so it is valid
// only as long as that list.
const std::string_view* RealRemoteService::caseFor(const api::RemoteApiRow& row, const RemoteErrorPtr& error) {
  if (!error) return nullptr;
  const auto* failure = error->kind.getIf<RemoteErrorKind::FailureResult>();
  if (!failure) return nullptr;
  for (const auto& c : row.errorCases)
    if (c.resultCode == failure->code.value) return &c.constructor;
  return nullptr;
}

}  // namespace vavuzav::context::remote::real
