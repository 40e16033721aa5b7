#pragma once
// The publisher channel's requests on the real server client's queue: the
// rows "kestrunLogin", "kestrunAntiaddictionLogin" and "kestrunUpdate" of
// the API table (no access count), on the configuration's API path.
#include <string>

#include "vavuzav/channels/kestrun/KestrunChannelRemote.hpp"
#include "vavuzav/context/remote/api/RemoteApiTable.hpp"
#include "vavuzav/context/remote/real/RealRemoteService.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::channels::kestrun {

class RealKestrunChannelRemote final : public KestrunChannelRemote {
 public:
  explicit RealKestrunChannelRemote(context::remote::real::RealRemoteServiceWiring wiring);

  void sendLogin(const std::string& userId, const remote::request::KestrunLoginRequest& request, Answer answer,
                 Failed failed) override;
  void sendLoginReport(const std::string& userId, const remote::request::KestrunAntiaddictionLoginRequest& request,
                       Answer answer, Failed failed) override;
  void sendHeartbeat(const remote::request::KestrunUpdateRequest& request) override;

 private:
  // Both logins: the user's request with its player id made from the
  // publisher's user id; a failure is the caller's and then the common one.
  void sendAsUser(const context::remote::api::RemoteApiRow& row, registry::ValueTree body, const std::string& userId,
                  Answer answer, Failed failed);

  context::remote::real::RealRemoteService service_;
};

}  // namespace vavuzav::channels::kestrun
