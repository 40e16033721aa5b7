// The locating half of the file reader: candidate locations, the existence
// cache and the bundle file lists.
#include "vavuzav/asset/file/FileReader.hpp"

#include <utility>

#include "platform/file/FileSystem.hpp"
#include "vavuzav/asset/file/IntermediateDownloadTransport.hpp"
#include "vavuzav/asset/path/AssetPathTools.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::asset::file {

namespace {

std::string withoutTrailingSlash(std::string s) {
  while (!s.empty() && s.back() == '/') s.pop_back();
  return s;
}

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool contains(std::string_view s, std::string_view p) { return s.find(p) != std::string_view::npos; }

// A logical path stays below the root its locations are formed on.
void checkStaysInRoot(std::string_view path) {
  const auto refuse = [&] {
    throw error::ClientError(FileReader::kPathOutsideRoot, "资源路径不能离开资源目录: " + std::string(path));
  };
  // The length is given explicitly because a plain "\0" literal would make an empty view, and an
  // empty view is found in every string, so every path would be refused.
  if (contains(path, std::string_view("\0", 1))) refuse();
  if (!path.empty() && (path.front() == '/' || path.front() == '\\')) refuse();
  std::size_t start = 0;
  // Both slash kinds separate segments, so "a\.." is refused just as "a/.." is. The colon rule
  // covers the first segment alone: "c:/x" is refused, "a/b:c" passes. After the last segment
  // start becomes size + 1, which ends the loop.
  for (bool first = true; start <= path.size(); first = false) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view seg = path.substr(start, end - start);
    if (seg == ".." || (first && contains(seg, ":"))) refuse();
    start = end + 1;
  }
}

// Each suffix stands for one list per asset directory, such as "bundle_png.filelist", and that
// name is hashed before it is looked up.
constexpr std::string_view kListSuffixes[] = {"amf", "encrypt", "copy", "compress", "png", "atf"};

}  // namespace

// Members are initialised in the order the class declares them, and several build on earlier ones:
// readKind_ decides useIntermediate_, which decides both extensions, and compressedFileExtension_
// must exist before dataFileExtension_ appends it. Keep the declaration order when adding fields.
FileReader::FileReader(Wiring wiring)
    : w_(std::move(wiring)),
      fs_(w_.fileSystem),
      readKind_(w_.devConfig->assetReadKind),
      useIntermediate_(readKind_ == 0 || readKind_ == 3),
      imageScale_(w_.imageScale),
      applicationDirectory_(withoutTrailingSlash(fs_->applicationDirectory())),
      applicationStorageDirectory_(withoutTrailingSlash(fs_->applicationStorageDirectory())),
      compressedFileExtension_(useIntermediate_ ? "" : ".deflate"),
      dataFileExtension_(useIntermediate_ ? ".json" : ".amf3" + compressedFileExtension_) {}

FileReader::~FileReader() = default;

// Call this before the first resolveFiles in read kinds 1 and 2: while the sets are empty, every
// name is placed under "upload". The intermediate kinds never consult the sets.
void FileReader::initialize() {
  if (useIntermediate_) return;
  resolveBundleFiles("bundle", bundleFiles_);
  resolveBundleFiles("ios_bundle", tutorialBundleFiles_);
}

void FileReader::resolveBundleFiles(std::string_view prefix, std::unordered_set<std::string>& into) {
  for (const std::string& d : w_.devConfig->assetDirectories) {
    const std::string dir = getBundleRootDirectory() + (d.empty() ? "" : "/" + d) + "/bundle";
    for (const std::string_view suffix : kListSuffixes) {
      const std::string location =
          dir + "/" + getHashedPath(std::string(prefix) + "_" + std::string(suffix) + ".filelist");
      // Any of the lists may be absent from a directory; the others are still read.
      if (!fileExistsSync(location)) continue;
      const Bytes bytes = readFileSync(location);
      std::size_t start = 0;
      while (start < bytes.size()) {
        // Only '\n' ends a name. Empty lines add nothing, and a last line without a newline still
        // counts. Names from all directories merge into one set, and resolveFiles looks them up by
        // hashed name.
        std::size_t end = start;
        while (end < bytes.size() && bytes[end] != '\n') ++end;
        if (end > start) into.emplace(reinterpret_cast<const char*>(bytes.data()) + start, end - start);
        start = end + 1;
      }
    }
  }
}

// The returned reference stays valid as the map grows, since an unordered_map does not move its
// elements on rehashing and nothing here erases them.
const std::string& FileReader::getHashedPath(const std::string& name) {
  auto it = hashedNameMap_.find(name);
  if (it == hashedNameMap_.end()) it = hashedNameMap_.emplace(name, path::AssetPathTools::getHashedPath(name)).first;
  return it->second;
}

std::string FileReader::getBundleRootDirectory() const { return applicationStorageDirectory_ + "/asset/bundle"; }

std::string FileReader::getDownloadedDirectory() const { return w_.devConfig->getDownloadedAssetFilesDirectory(); }

std::string FileReader::resolvePath(std::string_view a, std::string_view b) {
  return std::string(a) + "/" + std::string(b);
}

std::vector<std::string> FileReader::resolveFiles(std::string_view path, std::string_view extension) {
  // 1. Clean path: "//" becomes "/", left to right in one pass.
  std::string clean;
  clean.reserve(path.size());
  // After a pair, the second slash is skipped without being compared again, so "a//b" becomes
  // "a/b" while "a///b" becomes "a//b".
  for (std::size_t i = 0; i < path.size(); ++i) {
    clean += path[i];
    if (path[i] == '/' && i + 1 < path.size() && path[i + 1] == '/') ++i;
  }
  checkStaysInRoot(clean);
  checkStaysInRoot(extension);
  const std::string name = clean + std::string(extension);
  // 2. File name.
  const std::string fileName = useIntermediate_ ? name : getHashedPath(name);
  // 3. Subdirectory by read kind.
  bool tutorial = false;
  std::string sub;
  const bool ios = w_.devConfig->tutorialBundleKind.index() == 1;
  if (useIntermediate_) {
    sub = "intermediate";
  } else if (bundleFiles_.contains(fileName)) {
    sub = "bundle";
  } else if (tutorialBundleFiles_.contains(fileName)) {
    tutorial = true;
    sub = ios ? "bundle" : "upload";
  } else {
    sub = "upload";
  }
  // 4. Scale variant.
  const bool small = imageScale_ == context::screen::ImageScale::Small;
  // The extension must be exactly ".png"; an ".atf.deflate" name gets no scale variant. Under the
  // medium scale the intermediate kinds keep the plain subdirectory, while the hashed kinds still
  // gain "medium_".
  if (extension == ".png" && isScaledAsset(clean)) {
    if (useIntermediate_) {
      if (small) sub += "/small";
    } else {
      sub = (small ? "small_" : "medium_") + sub;
    }
  }
  // 5. Platform variant.
  if (!useIntermediate_) {
    if (isPlatformDependent(clean)) {
      sub = "android_" + sub;
    } else if (tutorial) {
      sub = (ios ? "ios_" : "android_") + sub;
    }
  }
  // 6. One location per asset directory.
  std::vector<std::string> out;
  const auto& dirs = w_.devConfig->assetDirectories;
  out.reserve(dirs.size());
  const auto on = [&](const std::string& root, const std::string& d) {
    return (d.empty() ? root : root + "/" + d) + "/" + sub + "/" + fileName;
  };
  if (useIntermediate_) {
    const std::string root =
        readKind_ == 0 ? applicationDirectory_ + "/asset" : withoutTrailingSlash(w_.devConfig->get_intermediateAssetServer());
    for (const std::string& d : dirs) out.push_back(on(root, d));
    return out;
  }
  const std::string downloaded = getDownloadedDirectory();
  const std::string bundle = getBundleRootDirectory();
  for (const std::string& d : dirs) {
    std::string location = on(downloaded, d);
    // A downloaded file wins over the bundled one, directory by directory. The bundle location is
    // pushed without being checked, so the result has one entry per directory and callers must
    // still test each for existence.
    if (!fileExistsSync(location)) location = on(bundle, d);
    out.push_back(std::move(location));
  }
  return out;
}

// Both answers are remembered: a file that appears after a "no" stays unseen until
// clearExistsCashe runs. A directory at the location counts as missing.
bool FileReader::fileExistsSync(const std::string& location) {
  if (const auto it = existsMap_.find(location); it != existsMap_.end()) return it->second;
  if (readKind_ == 3) throw error::ClientError(kNoFileExistsRemotely, "IntermediateDownload不支持FileExists处理");
  ++existenceQueries_;
  const bool exists = fs_->exists(location) && !fs_->isDirectory(location);
  existsMap_.emplace(location, exists);
  return exists;
}

void FileReader::clearExistsCashe() { existsMap_.clear(); }

bool FileReader::existsAssetFile(std::string_view path, std::string_view extension) {
  if (memoryFile(path, extension)) return true;
  // Kind 3 answers false here without asking the server, because fileExistsSync would throw 8205.
  // The memory set was asked first, so its files are still found in that kind.
  if (readKind_ == 3) return false;
  for (const std::string& location : resolveFiles(path, extension)) {
    if (fileExistsSync(location)) return true;
  }
  return false;
}

bool FileReader::existsImageFile(std::string_view path) { return existsAssetFile(path, determineImageFileExtension(path)); }

bool FileReader::existsSoundAssetFile(std::string_view path) { return existsAssetFile(path, ".mp3"); }

std::string FileReader::determineImageFileExtension(std::string_view path) const {
  if (readKind_ == 3) return ".png";
  if ((readKind_ == 1 || readKind_ == 2) && isPlatformDependent(path)) return ".atf" + compressedFileExtension_;
  return ".png";
}

bool FileReader::isPlatformDependent(std::string_view p) {
  return startsWith(p, "character/") && contains(p, "/ui/skill_cutin_");
}

bool FileReader::isScaledAsset(std::string_view p) {
  // Ruled out first because a path such as "character/a/ui/skill_cutin_b" would also match the
  // "/ui/" rule below.
  if (isPlatformDependent(p)) return false;
  if (startsWith(p, "character/") && contains(p, "/ui/")) return true;
  for (const std::string_view prefix : {"scene/title_bundled/key_visual/sprite_sheet", "scene/title_bundled/key_visual/separate/",
                                        "dynamic/gacha_banner/", "dynamic/home_banner/"}) {
    if (startsWith(p, prefix)) return true;
  }
  return false;
}

double FileReader::getPngScale(std::string_view path) const {
  if (imageScale_ == context::screen::ImageScale::Small && isScaledAsset(path)) return 0.7;
  return 1;
}

}  // namespace vavuzav::asset::file
