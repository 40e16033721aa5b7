/*
 * Abstract interface for a single query that takes an optional asset version and hands the
 * response to a callback, as the method itself returns void.
 */
#pragma once
// The server operation of the loading section's file recovery.
#include <string_view>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/remote/asset/AssetVersionFwd.hpp"
#include "vavuzav/remote/asset/versionInfo/AssetVersionInfoResponseFwd.hpp"

namespace vavuzav::context::remote {

class RemoteForRecovery {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.remote.RemoteForRecovery";
  virtual ~RemoteForRecovery() = default;
  // An empty Option lets the caller ask without naming a version; done is the only callback, so no
  // error object is delivered.
  virtual void assetVersionInfo(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>& version, const std::function<void(const ::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse&)>& done) = 0;
};

}  // namespace vavuzav::context::remote
