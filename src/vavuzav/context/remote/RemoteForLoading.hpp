#pragma once
// The loading section's server operation: the start-up sequence, whose steps
// report to the five callbacks (signed up, logged in, ready, failed,
// maintenance).
#include <string_view>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/context/remote/RemoteForSection.hpp"

namespace vavuzav::context::remote {

class RemoteError;

class RemoteForLoading : public virtual RemoteForSection {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.remote.RemoteForLoading";
  virtual ~RemoteForLoading() = default;
  virtual void initialize(const std::function<void()>& onSignedUp, const std::function<void()>& onLoggedIn, const std::function<void()>& onReady, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>& onFailed, const std::function<void()>& onMaintenance) = 0;
};

}  // namespace vavuzav::context::remote
