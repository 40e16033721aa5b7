#pragma once
// The master table catalogue: for each table class, the logical path of its
// main file, and for some tables a package part (present before any
// download) and a tutorial part (present before the tutorial download).
// Keys are the class's raw class name (TypeTools), computed from the class
// when the maps are filled and at every lookup. The rows come from
// data/master_summary.txt; the maps are filled once at start-up and never
// change.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/master/runtime/MasterAssetPath.hpp"

namespace vavuzav::master::generated {

class MasterSummary {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.master.generated.MasterSummary";
  static constexpr std::string_view BUNDLED_SUFFIX = "_bundled";
  static constexpr std::string_view IOS_BUNDLED_SUFFIX = "_iosbundled";

  // Ordered by key: ascending class name.
  using PathMap = std::map<std::string, runtime::MasterAssetPath, std::less<>>;

  static const PathMap& paths() noexcept;
  static const PathMap& bundledPaths() noexcept;
  static const PathMap& iosBundledPaths() noexcept;

  // The master file a path names: "master" + path + ".orderedmap", so
  // "/ability/ability" is "master/ability/ability.orderedmap".
  static std::string masterFileName(std::string_view path);

  // The catalogue paths a table is opened from, in this order: its main
  // file (unless `withMainFile` is false, as before the tutorial download),
  // its package part and its tutorial part where it has them. Empty for a
  // key the catalogue does not hold.
  static std::vector<std::string> filePathsOf(std::string_view key, bool withMainFile);

  static void initStatic();
};

}  // namespace vavuzav::master::generated
