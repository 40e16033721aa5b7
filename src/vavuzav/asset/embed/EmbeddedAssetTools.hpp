#pragma once
// The naming rules of embedded assets: a file compiled into the program is
// found by a class name derived from its logical path. The package is
// PACKAGE_BASE followed by the path's directory names, a name that begins
// with a decimal digit written with "x_" in front; the class name is the
// file name with every "." as "__". Directories d1 and 2d and the file f.png
// give vavuzav.asset.embed.d1.x_2d.f__png.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vavuzav::asset::embed {

class EmbeddedAssetTools {
 public:
  static constexpr std::array<std::string_view, 3> PACKAGE_BASE{"vavuzav", "asset", "embed"};

  struct SplitPath {
    std::vector<std::string> dir;
    std::string fileName;
    bool operator==(const SplitPath&) const = default;
  };

  // Runs of "/" become one, then a leading "/" is removed.
  static std::string normalizePath(std::string_view path);
  static SplitPath toPath(std::string_view path);
  static std::string toClassName(std::string_view fileName);
  static std::vector<std::string> toPackage(const std::vector<std::string>& dir);
  // The package names and the class name joined with ".".
  static std::string toFullName(const SplitPath& path);
  // The relative location of the path's intermediate file.
  static std::string toAssetFilePath(const SplitPath& path);
};

}  // namespace vavuzav::asset::embed
