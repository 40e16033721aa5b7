#pragma once
// The server client section as a whole, as the shell keeps it. The shell
// hands every other section only the cut it may use (RemoteForLogic,
// RemoteForPayment, ...). `assetVersionInfo` and `initialize` stand in two
// cuts each with one signature; one implementation serves both.
#include <memory>

#include "jp/tenu/kabo/core/GearHolder.hpp"
#include "vavuzav/context/remote/RemoteForAssetDownloader.hpp"
#include "vavuzav/context/remote/RemoteForDebugLogic.hpp"
#include "vavuzav/context/remote/RemoteForLoading.hpp"
#include "vavuzav/context/remote/RemoteForPayment.hpp"
#include "vavuzav/context/remote/RemoteForRecovery.hpp"

namespace jp::tenu::kabo::core {
class GearHolderImpl;
}

namespace vavuzav::context::remote {

class Remote : public RemoteForRecovery,
               public RemoteForDebugLogic,
               public RemoteForAssetDownloader,
               public RemoteForPayment,
               public RemoteForLoading {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.remote.Remote";
  // The per-frame work (the request queue's step), called by the shell once
  // per frame while the application is active.
  virtual void asyncUpdate() = 0;
  virtual void addChild(const std::shared_ptr<jp::tenu::kabo::core::GearHolder>& child) = 0;
  virtual void remove(jp::tenu::kabo::core::GearHolderImpl& child) = 0;
};

}  // namespace vavuzav::context::remote
