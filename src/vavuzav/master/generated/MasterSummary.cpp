/*
 * Builds the catalogue's three path maps and answers lookups from them. initStatic must run first,
 * since until then the maps are empty and filePathsOf finds no paths for any key. It derives one
 * key per catalogue row and files the row's path under it, with a suffix added for the part maps.
 * Lookups return the logical paths, which masterFileName turns into file names.
 */
#include "vavuzav/master/generated/MasterSummary.hpp"

#include "vavuzav/common/tools/TypeTools.hpp"
#include "vavuzav/master/generated/MasterSummaryRows.hpp"

namespace vavuzav::master::generated {

namespace {

MasterSummary::PathMap paths_;
MasterSummary::PathMap bundledPaths_;
MasterSummary::PathMap iosBundledPaths_;

runtime::MasterAssetPath entry(std::string path, std::string_view className) {
  return runtime::MasterAssetPath{{registry::ClassRef(std::string(className)), std::move(path)}};
}

const std::string* pathOf(const MasterSummary::PathMap& map, std::string_view key) {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second.value.path;
}

}  // namespace

const MasterSummary::PathMap& MasterSummary::paths() noexcept { return paths_; }
const MasterSummary::PathMap& MasterSummary::bundledPaths() noexcept { return bundledPaths_; }
const MasterSummary::PathMap& MasterSummary::iosBundledPaths() noexcept { return iosBundledPaths_; }

std::string MasterSummary::masterFileName(std::string_view path) {
  std::string name = "master";
  // Exactly one slash is added when missing: "news/x" and "/news/x" both give
  // "master/news/x.orderedmap".
  if (path.empty() || path.front() != '/') name += '/';
  name += path;
  name += ".orderedmap";
  return name;
}

std::vector<std::string> MasterSummary::filePathsOf(std::string_view key, bool withMainFile) {
  std::vector<std::string> files;
  const std::string* main = pathOf(paths_, key);
  // The main map decides whether a key is known, even when the caller does not want the main file.
  if (main == nullptr) return files;
  if (withMainFile) files.push_back(*main);
  for (const PathMap* part : {&bundledPaths_, &iosBundledPaths_}) {
    if (const std::string* p = pathOf(*part, key)) files.push_back(*p);
  }
  return files;
}

void MasterSummary::initStatic() {
  PathMap main, bundled, iosBundled;
  for (const auto& row : catalogue::kRows) {
    const std::string key = common::tools::TypeTools::rawClassName(row.className);
    const std::string path(row.path);
    main.emplace(key, entry(path, row.className));
    if (row.bundled) bundled.emplace(key, entry(path + std::string(BUNDLED_SUFFIX), row.className));
    if (row.iosBundled) iosBundled.emplace(key, entry(path + std::string(IOS_BUNDLED_SUFFIX), row.className));
  }
  // The maps are replaced only after the loop has finished, so an exception while building leaves
  // the previous contents in place.
  paths_ = std::move(main);
  bundledPaths_ = std::move(bundled);
  iosBundledPaths_ = std::move(iosBundled);
}

}  // namespace vavuzav::master::generated
