#pragma once
// One master table to load into a leading cache: its cache key (the
// table's master path, "/ability/ability"), the part files read together
// for it (relative to the master directory, without extension) and its
// table class.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vavuzav/master/runtime/MasterTable.hpp"

namespace vavuzav::asset::logic {

struct MasterGroupAssetPath {
  static constexpr std::string_view kTypeName = "vavuzav.asset.logic.MasterGroupAssetPath";

  std::string key;
  std::vector<std::string> filePaths;
  vavuzav::master::runtime::MasterTableClass clazz;

  // The table of a class alone, under its own master path.
  template <class T>
  static MasterGroupAssetPath of() {
    return createFromPath(std::string(T::kMasterPath), vavuzav::master::runtime::MasterTableClass::of<T>());
  }
  // A table under a path known only at run time (its one file is the path).
  static MasterGroupAssetPath createFromPath(std::string path, vavuzav::master::runtime::MasterTableClass clazz) {
    std::vector<std::string> files{path};
    return {std::move(path), std::move(files), std::move(clazz)};
  }
};

}  // namespace vavuzav::asset::logic
