#pragma once
// Hands the stored recovery list (the info file's `assetRecoveryInfo`) to
// its caller when it runs, and leaves the section within that call. No
// file, another read kind, a null or missing list, or a list that does not
// read give the empty list; nothing is written back.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "vavuzav/context/assetDownloader/AssetRecoveryInfo.hpp"

namespace vavuzav::context::assetDownloader {

class AssetDownloader;

class AssetRecoveryPreparer final : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.assetDownloader.AssetRecoveryPreparer";
  using CompleteHandler = std::function<void(const std::vector<AssetRecoveryInfo>&)>;

  explicit AssetRecoveryPreparer(CompleteHandler handler);
  std::string toString() const override { return "[AssetRecoveryPreparer]"; }

 private:
  void run();

  jp::tenu::kabo::core::Absorb<AssetDownloader> assetDownloader{gear};
  CompleteHandler completeHandler_;
};

}  // namespace vavuzav::context::assetDownloader
