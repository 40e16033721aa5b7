#pragma once
// Asks the server whether new asset content must be downloaded, and what:
// the archives from the installed version (read from the info file when it
// runs) to the newest one, then the version information of where the
// difference chain ends. It hands its caller NoNeedToDownload or
// NeedToDownload of both answers, at most once (NoNeedToDownload also when
// no full archive is offered and no difference step leads on from the
// installed version), or sends a ResponseError
// (an answer without a full archive for a client with nothing installed,
// or a looping chain) and never calls it; then it leaves the section. A
// request that fails is handled by the server client: the checker waits
// until the section is disposed.
#include <functional>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/util/Note.hpp"
#include "lang/Option.hpp"
#include "vavuzav/context/assetDownloader/AssetCheckResult.hpp"
#include "vavuzav/context/remote/RemoteForAssetDownloader.hpp"
#include "vavuzav/remote/asset/AssetVersion.hpp"
#include "vavuzav/remote/asset/getPath/AssetGetPathResponse.hpp"
#include "vavuzav/remote/asset/versionInfo/AssetVersionInfoResponse.hpp"

namespace vavuzav::context::assetDownloader {

class AssetDownloader;

class AssetDownloadChecker final : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.assetDownloader.AssetDownloadChecker";
  using CompleteHandler = std::function<void(const AssetCheckResult&)>;

  explicit AssetDownloadChecker(CompleteHandler handler);

  void assetGetPathCompleteHandler(const ::vavuzav::remote::asset::getPath::AssetGetPathResponse& path);
  void assetVersionInfoCompleteHandler(const ::vavuzav::remote::asset::getPath::AssetGetPathResponse& path,
                                       const ::vavuzav::remote::asset::versionInfo::AssetVersionInfoResponse& info);
  const lang::Option<::vavuzav::remote::asset::AssetVersion>& initialVersion() const noexcept { return initialVersion_; }
  std::string toString() const override { return "[AssetDownloadChecker]"; }

 private:
  void run();
  void leave();
  // Calls the member on this checker while it is still in the tree.
  template <class F>
  auto whileAttached(F f);

  jp::tenu::kabo::core::Absorb<AssetDownloader> assetDownloader{gear};
  jp::tenu::kabo::core::Absorb<remote::RemoteForAssetDownloader> remote{gear};
  jp::tenu::kabo::core::Absorb<jp::tenu::util::Note> note{gear};
  CompleteHandler completeHandler_;
  lang::Option<::vavuzav::remote::asset::AssetVersion> initialVersion_;
};

}  // namespace vavuzav::context::assetDownloader
