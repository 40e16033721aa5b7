#pragma once
// Which final failures of a server request may leave the requests waiting
// behind it queued. The invitation check polls in the background and
// handles its own failures (it logs them and pauses polling, and the
// player sees nothing): cancelling the player's own waiting requests for
// such a failure would drop them without a word. Every other failure ends
// the queue as usual.
#include <string_view>

#include "vavuzav/context/remote/RemoteError.hpp"

namespace vavuzav::context::attention {

struct AttentionRemoteUtil {
  static constexpr std::string_view kTypeName = "vavuzav.context.attention.AttentionRemoteUtil";
  static bool isIgnorableEndPointAndError(std::string_view endPoint, const remote::RemoteError& error);
};

}  // namespace vavuzav::context::attention
