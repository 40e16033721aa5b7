/*
 * Sends the channel's requests through one owned service, taking the endpoint and access count
 * mode of each from its row in the API table. The two logins share sendAsUser, which adds the user
 * id and connects the caller's callbacks. The heartbeat goes to the service directly, with no
 * player id and with handlers that do nothing. The login failure handler uses this object, so it
 * must still exist when a failure arrives.
 */
#include "vavuzav/channels/kestrun/RealKestrunChannelRemote.hpp"

#include <utility>

#include "vavuzav/context/remote/api/RemoteApiTable.hpp"

namespace vavuzav::channels::kestrun {

using context::remote::PlayerIdMode;
using context::remote::RemoteErrorPtr;
using context::remote::ResponseData;
using context::remote::api::RemoteApiTable;

RealKestrunChannelRemote::RealKestrunChannelRemote(context::remote::real::RealRemoteServiceWiring wiring)
    : service_(std::move(wiring)) {}

// Both callbacks are moved into the handlers and called without a check, so neither may be empty.
// The caller's answer receives only the raw data of the response.
void RealKestrunChannelRemote::sendAsUser(const context::remote::api::RemoteApiRow& row, registry::ValueTree body,
                                          const std::string& userId, Answer answer, Failed failed) {
  service_.startUserRequestDetail(
      row.endpoint, std::move(body), [answer = std::move(answer)](const ResponseData& r) { answer(r.rawData); },
      [this, failed = std::move(failed)](const RemoteErrorPtr& e) {
        // The caller's step comes first, so if it throws, the common error handling is not
        // reached.
        failed();
        service_.defaultErrorHandler(e);
      },
      PlayerIdMode::Create{userId}, row.accessCountMode);
}

void RealKestrunChannelRemote::sendLogin(const std::string& userId, const remote::request::KestrunLoginRequest& request,
                                         Answer answer, Failed failed) {
  // The same row builds the body and supplies the endpoint, which keeps the two matched.
  const auto& row = RemoteApiTable::of("kestrunLogin");
  sendAsUser(row, service_.body(row, request), userId, std::move(answer), std::move(failed));
}

void RealKestrunChannelRemote::sendLoginReport(const std::string& userId,
                                               const remote::request::KestrunAntiaddictionLoginRequest& request,
                                               Answer answer, Failed failed) {
  // Differs from sendLogin only in the row and the request type; the user id and failure handling
  // are the same.
  const auto& row = RemoteApiTable::of("kestrunAntiaddictionLogin");
  sendAsUser(row, service_.body(row, request), userId, std::move(answer), std::move(failed));
}

void RealKestrunChannelRemote::sendHeartbeat(const remote::request::KestrunUpdateRequest& request) {
  const auto& row = RemoteApiTable::of("kestrunUpdate");
  // The empty failure handler also bypasses defaultErrorHandler, so a lost heartbeat does not
  // start the common error handling.
  service_.startUserRequestDetail(
      row.endpoint, service_.body(row, request), [](const ResponseData&) {}, [](const RemoteErrorPtr&) {},
      PlayerIdMode::None{}, row.accessCountMode);
}

}  // namespace vavuzav::channels::kestrun
