#pragma once
// The asset groups of the loading that runs while the root logic prepares
// a snapshot: resolved once when the loading starts and held until the
// last one completes. Each of a loading's two reports runs, group after
// group, the handlers the groups' builders booked for that phase, over the
// caches the logic asset container holds for them (leading first, then
// following: the following outputs are read only after the leading
// handlers have added to them). A report while no list is held tells no
// one.
//
// Headless, a group's contents may not be resolvable or its handlers may
// fail (no master tables, no town content chosen): a ClientError of the
// resolution is one warning and holds nothing, as at a scene change; a
// ClientError of a handler is one warning and drops the list, so the
// loading goes on, as it does after a loading error while a snapshot is
// prepared. Any other error (a dispatch inside a running one, 1002) is a
// fault and passes.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/asset/group/AssetGroup.hpp"

namespace vavuzav::asset::logic {
class LogicAssetContainer;
}

namespace vavuzav::context::loading {

class LoadingAssetGroups {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.loading.LoadingAssetGroups";
  using Groups = std::vector<asset::group::AssetGroup>;
  using Resolve = std::function<Groups()>;

  // Drops the list held so far and holds what resolve gives for the named
  // loading; a copy of the held list (for the loading), empty when
  // resolution failed.
  Groups hold(std::string_view loading, const Resolve& resolve);
  void leadingLoaded(asset::logic::LogicAssetContainer& container);
  void followingLoaded(asset::logic::LogicAssetContainer& container);
  void drop() { groups_ = lang::None; }
  const lang::Option<Groups>& held() const noexcept { return groups_; }

 private:
  void dispatch(std::string_view phase, const std::function<void(const Groups&)>& run);

  lang::Option<Groups> groups_;
  std::string loading_;
};

}  // namespace vavuzav::context::loading
