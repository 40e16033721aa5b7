#pragma once
// The package's key: the constants of LocalPushPriority and
// PushCallbackResult are made only with one, so only this package makes them.
#include <string_view>

namespace jp::halvern::LumoraANE {

class LumoSalt {
  friend class LocalPushPriority;
  friend class PushCallbackResult;
  LumoSalt() = default;
};

}  // namespace jp::halvern::LumoraANE
