#pragma once
// The loading section as the root logic sees it while it prepares a
// snapshot: the initial loading of the resident asset groups, then the
// global loading of every group the snapshot had and of the server data.
// Each reports on the entrance it is given: LeadingLogicAssetLoaded once the
// groups' leading logic caches are loaded, FollowingLogicAssetLoaded once
// their following ones are (read only after the root logic has run the
// leading handlers of that report), then Complete. Each is handed the
// groups resolved for its kinds (their path builders), empty when the
// root logic could not resolve them.
#include <memory>
#include <string_view>
#include <vector>

#include "vavuzav/asset/AssetGroupKindFwd.hpp"
#include "vavuzav/asset/group/AssetGroup.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/loading/global/GlobalLoadingInputFwd.hpp"
#include "vavuzav/loading/initial/InitialLoadingInput.hpp"

namespace vavuzav::context::loading {

// A running global loading.
class GlobalLoadingOrder {
 public:
  virtual ~GlobalLoadingOrder() = default;
  // Load the listed groups without logging in (the snapshot brings the
  // server data); the loading asks to start with StartLoading.
  virtual void skipLogin(const std::vector<asset::AssetGroupKind>& kinds,
                         const std::vector<asset::group::AssetGroup>& groups) = 0;
  virtual void startLoading() = 0;
};

class LoadingSectionForLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.loading.LoadingSectionForLogic";
  virtual ~LoadingSectionForLogic() = default;
  virtual void startInitalLoad(const input::HookEntrancePtr<vavuzav::loading::initial::InitialLoadingInput>& entrance,
                               const std::vector<asset::AssetGroupKind>& kinds,
                               const std::vector<asset::group::AssetGroup>& groups) = 0;
  virtual std::shared_ptr<GlobalLoadingOrder> startGlobalLoad(
      const input::HookEntrancePtr<vavuzav::loading::global::GlobalLoadingInput>& entrance, bool flag) = 0;
};

}  // namespace vavuzav::context::loading
