/*
 * Looks up the texts built into the program by resource name. The getters share one lookup and
 * differ in what an absent entry becomes: an empty string or none.
 */
#include "vavuzav/macro/BuildInfo.hpp"

namespace vavuzav::macro {

lang::Option<std::string> BuildResources::get(std::string_view name) const {
  // The entries are scanned in order, so the first one wins if a name occurs twice.
  for (const auto& [key, value] : entries_) {
    if (key == name) return lang::Some(value);
  }
  return lang::None;
}

std::string BuildInfo::get_versionNumber(const Resources& r) { return r.get(VERSION_NUMBER).getOr(""); }

std::string BuildInfo::get_versionPath(const Resources& r) {
  auto path = r.get(VERSION_PATH);
  // A path "1.2" gives "/1.2". A present but empty path still gives "/".
  return path.isSome() ? "/" + path.get() : std::string();
}

lang::Option<std::string> BuildInfo::getOptionalVersionPath(const Resources& r) { return r.get(VERSION_PATH); }

lang::Option<std::string> BuildInfo::get_buildTime(const Resources& r) { return r.get(BUILD_TIME); }

lang::Option<std::string> BuildInfo::get_build_uuid(const Resources& r) { return r.get(BUILD_UUID); }

lang::Option<std::string> BuildInfo::get_gitHash(const Resources& r) { return r.get(GIT_HASH); }

std::string BuildInfo::get_reproduceAssetVersion(const Resources& r) {
  return r.get(REPRODUCE_ASSET_VERSION).getOr("");
}

lang::Option<std::string> BuildInfo::getResourceString(std::string_view name, const Resources& r) {
  return r.get(name);
}

}  // namespace vavuzav::macro
