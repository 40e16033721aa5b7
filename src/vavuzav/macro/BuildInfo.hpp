#pragma once
// The texts the build embeds into the program, each under a fixed resource
// name, and the rules for a build that lacks one. The build writes them
// from the repository (cmake/BuildInfo.cmake): version number and version
// path from the build settings, the source revision from git, the build
// time from SOURCE_DATE_EPOCH or else the revision's commit time, and a
// build id derived from all of them, so equal sources give equal programs.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/Option.hpp"

namespace vavuzav::macro {

// A table of embedded texts by resource name. A resource the build has no
// value for is absent from the table.
class BuildResources {
 public:
  using Entry = std::pair<std::string, std::string>;
  explicit BuildResources(std::vector<Entry> entries) : entries_(std::move(entries)) {}

  // The table compiled into this program.
  static const BuildResources& embedded();

  lang::Option<std::string> get(std::string_view name) const;

 private:
  std::vector<Entry> entries_;
};

class BuildInfo {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.macro.BuildInfo";

  static constexpr std::string_view VERSION_NUMBER = "BuildInfo.versionNumber";
  static constexpr std::string_view VERSION_PATH = "BuildInfo.versionPath";
  static constexpr std::string_view BUILD_TIME = "BuildInfo.buildTime";
  static constexpr std::string_view BUILD_UUID = "BuildInfo.build_uuid";
  static constexpr std::string_view GIT_HASH = "BuildInfo.gitHash";
  static constexpr std::string_view REPRODUCE_ASSET_VERSION = "BuildInfo.reproduceAssetVersion";

  using Resources = BuildResources;

  // The version number, or "" when the build has none.
  static std::string get_versionNumber(const Resources& r = Resources::embedded());
  // "/" and the version path, or "" when the build has none.
  static std::string get_versionPath(const Resources& r = Resources::embedded());
  // The version path without a leading slash, or none.
  static lang::Option<std::string> getOptionalVersionPath(const Resources& r = Resources::embedded());
  static lang::Option<std::string> get_buildTime(const Resources& r = Resources::embedded());
  static lang::Option<std::string> get_build_uuid(const Resources& r = Resources::embedded());
  static lang::Option<std::string> get_gitHash(const Resources& r = Resources::embedded());
  // The asset version replays are made against, or "" when the build has none.
  static std::string get_reproduceAssetVersion(const Resources& r = Resources::embedded());
  static lang::Option<std::string> getResourceString(std::string_view name,
                                                     const Resources& r = Resources::embedded());
};

}  // namespace vavuzav::macro
