#include "vavuzav/context/attention/AttentionRemoteUtil.hpp"

#include "vavuzav/context/remote/api/RemoteApiTable.hpp"

namespace vavuzav::context::attention {

// Whatever the failure: the check's error handler hands every one to the
// invitation system as an ignorable error, none to the common error path.
bool AttentionRemoteUtil::isIgnorableEndPointAndError(std::string_view endPoint, const remote::RemoteError&) {
  return endPoint == remote::api::RemoteApiTable::of("attentionCheck").endpoint;
}

}  // namespace vavuzav::context::attention
