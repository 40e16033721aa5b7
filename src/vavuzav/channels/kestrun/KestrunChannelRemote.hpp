#pragma once
// The publisher channel's three requests to the game server, as a port the
// channel sends through: the server login and the minors' login with the
// SDK's user id as the player id (the queue sends it as the UDID header and
// no viewer id), and the heartbeat without one. Answers are the decoded
// response bodies; a failed login runs `failed` before the server client's
// own error handling. The heartbeat's answer and failure are dropped.
#include <functional>
#include <string>

#include "vavuzav/registry/ValueTree.hpp"
#include "vavuzav/remote/request/KestrunAntiaddictionLoginRequest.hpp"
#include "vavuzav/remote/request/KestrunLoginRequest.hpp"
#include "vavuzav/remote/request/KestrunUpdateRequest.hpp"

namespace vavuzav::channels::kestrun {

class KestrunChannelRemote {
 public:
  using Answer = std::function<void(const registry::ValueTree& response)>;
  using Failed = std::function<void()>;

  virtual ~KestrunChannelRemote() = default;
  virtual void sendLogin(const std::string& userId, const remote::request::KestrunLoginRequest& request,
                         Answer answer, Failed failed) = 0;
  virtual void sendLoginReport(const std::string& userId,
                               const remote::request::KestrunAntiaddictionLoginRequest& request, Answer answer,
                               Failed failed) = 0;
  virtual void sendHeartbeat(const remote::request::KestrunUpdateRequest& request) = 0;
};

}  // namespace vavuzav::channels::kestrun
