#pragma once
// One master table to load into a leading cache: its cache key (the
// table's master path, "/ability/ability"), the part files read together
// for it (relative to the master directory, without extension) and its
// table class.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/TextError.hpp"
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
  // The entry of a master file whose table class is named but not built
  // here (its name a constant of static storage): listed under its path
  // and class name; reading it fails with the class's name (TextError).
  static MasterGroupAssetPath createByClassName(std::string path, std::string_view className) {
    vavuzav::master::runtime::MasterTableClass clazz{
        className, [className](std::shared_ptr<asset::master::IMasterSource>) -> std::shared_ptr<vavuzav::master::runtime::MasterTable> {
          throw lang::TextError("the master table class " + std::string(className) + " is not built");
        }};
    return createFromPath(std::move(path), std::move(clazz));
  }
};

}  // namespace vavuzav::asset::logic
