/*
 * Declares the abstract cut through which the asset downloader asks for a path or for version
 * information. Each request takes an optional version and answers through `done`, with a response
 * type of its own. The title-screen forms take the same version and `done`, and add a callback
 * that receives the RemoteError.
 */
#pragma once
// The asset downloader's server operations: the asset path and the version
// information of one version, also in their title-screen forms (which report
// a failure to their second callback).
#include <string_view>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/context/remote/RemoteForSection.hpp"
#include "vavuzav/remote/asset/AssetVersionFwd.hpp"
#include "vavuzav/remote/asset/getPath/AssetGetPathResponseFwd.hpp"
#include "vavuzav/remote/asset/versionInfo/AssetVersionInfoResponseFwd.hpp"

namespace vavuzav::context::remote {

// The forward declaration is enough for the shared_ptr in the signatures; code that reads the
// error needs RemoteError.hpp.
class RemoteError;

// Virtual inheritance lets a class that joins several cuts, as Remote does, share one
// RemoteForSection with RemoteForLoading.
class RemoteForAssetDownloader : public virtual RemoteForSection {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.remote.RemoteForAssetDownloader";
  virtual ~RemoteForAssetDownloader() = default;
  virtual void assetGetPath(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>& version, const std::function<void(const ::vavuzav::remote::asset::getPath::AssetGetPathResponse&)>& done) = 0;
  // An empty version is a legal argument, so an implementation has to handle it.
  virtual void assetVersionInfo(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>& version, const std::function<void(const ::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse&)>& done) = 0;
  virtual void assetGetPathInTitle(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>& version, const std::function<void(const ::vavuzav::remote::asset::getPath::AssetGetPathResponse&)>& done, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>& failed) = 0;
  virtual void assetVersionInfoInTitle(const ::lang::Option<::vavuzav::remote::asset::AssetVersion>& version, const std::function<void(const ::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse&)>& done, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>& failed) = 0;
};

}  // namespace vavuzav::context::remote
