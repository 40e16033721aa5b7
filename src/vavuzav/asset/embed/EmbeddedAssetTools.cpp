/*
 * Turns a logical path into the dotted class name of an embedded file: the path is normalized,
 * split into directories and file name, and each part is rewritten before joining.
 */
#include "vavuzav/asset/embed/EmbeddedAssetTools.hpp"

namespace vavuzav::asset::embed {

std::string EmbeddedAssetTools::normalizePath(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (const char c : path) {
    // Compares with the last character kept, so "//a///b" becomes "/a/b" here and "a/b" after the
    // erase below.
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out += c;
  }
  if (!out.empty() && out.front() == '/') out.erase(0, 1);
  return out;
}

EmbeddedAssetTools::SplitPath EmbeddedAssetTools::toPath(std::string_view path) {
  const std::string clean = normalizePath(path);
  SplitPath out;
  std::size_t start = 0;
  // Whatever follows the last "/" is the file name. "a/" gives the directory a and an empty name,
  // and an empty path gives no directories.
  for (std::size_t slash; (slash = clean.find('/', start)) != std::string::npos; start = slash + 1) {
    out.dir.push_back(clean.substr(start, slash - start));
  }
  out.fileName = clean.substr(start);
  return out;
}

std::string EmbeddedAssetTools::toClassName(std::string_view fileName) {
  std::string out;
  // Each "." adds one character, so up to four fit without growing.
  out.reserve(fileName.size() + 4);
  for (const char c : fileName) {
    if (c == '.') {
      out += "__";
    } else {
      out += c;
    }
  }
  return out;
}

std::vector<std::string> EmbeddedAssetTools::toPackage(const std::vector<std::string>& dir) {
  std::vector<std::string> out(PACKAGE_BASE.begin(), PACKAGE_BASE.end());
  for (const std::string& d : dir) out.push_back(!d.empty() && d.front() >= '0' && d.front() <= '9' ? "x_" + d : d);
  return out;
}

std::string EmbeddedAssetTools::toFullName(const SplitPath& path) {
  std::string out;
  for (const std::string& p : toPackage(path.dir)) out += p + ".";
  return out + toClassName(path.fileName);
}

// Uses the names as given, without the "x_" or "__" forms.
std::string EmbeddedAssetTools::toAssetFilePath(const SplitPath& path) {
  std::string out = "../../asset/production/intermediate/";
  for (std::size_t i = 0; i < path.dir.size(); ++i) {
    if (i > 0) out += "/";
    out += path.dir[i];
  }
  return out + "/" + path.fileName;
}

}  // namespace vavuzav::asset::embed
