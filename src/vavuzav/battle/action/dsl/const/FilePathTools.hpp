#pragma once
// Operations of an action program's asset path (a path without extension).
#include <string_view>

#include "vavuzav/asset/path/AnimationLayoutAssetPath.hpp"
#include "vavuzav/battle/action/dsl/const/FilePath.hpp"

namespace vavuzav::battle::action::dsl::const_ {

struct FilePathTools {
  // The text after the last "/", the whole path when it holds none ("" for
  // a path ending in "/").
  static std::string_view name(const FilePath& path) noexcept;
  static asset::path::AnimationLayoutAssetPath toAnimationLayoutAssetPath(const FilePath& path) {
    return asset::path::AnimationLayoutAssetPath{path.value};
  }
  static FilePath fromAnimationLayoutAssetPath(const asset::path::AnimationLayoutAssetPath& path) {
    return FilePath{path.value};
  }
};

}  // namespace vavuzav::battle::action::dsl::const_
