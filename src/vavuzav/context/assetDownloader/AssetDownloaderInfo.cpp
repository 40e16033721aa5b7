// The asset downloader's info file, the installed version and
// completeness, and the free-space rule.
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "lang/NumberText.hpp"
#include "platform/file/Path.hpp"
#include "vavuzav/asset/file/FileUtil.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloader.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::context::assetDownloader {

namespace {

using registry::NodeKind;
using registry::ValueTree;

constexpr std::string_view kTemporarySuffix = ".tmp";

bool isReadKindDownloaded(const config::core::DevConfig& c) { return c.assetReadKind == 2; }

// A member that is there and not null.
const ValueTree* presentMember(const ValueTree& info, std::string_view name) {
  const ValueTree* m = info.member(name);
  return m != nullptr && !m->isNull() ? m : nullptr;
}

// The finite test also rejects NaN and infinity, which would make the free-space sum meaningless.
bool isSize(double v) { return std::isfinite(v) && v >= 0; }

// The detail of a size the rule cannot use, naming it.
std::string unusableSize(std::string_view name, const std::string& value) {
  return "容量の値が不正です: " + std::string(name) + "=" + value;
}

}  // namespace

// ---- The info file

void AssetDownloader::writeInfoFile(const ValueTree& info) {
  // The text is made before the disk is touched, so a failure here leaves the old file as it was.
  const std::string text = registry::toJson(info);
  rootDirFile_.createDirectory();
  const platform::file::File target = getInfoFile();
  // Written beside the file and moved over it in one step: until the move
  // the installed version stays readable.
  const platform::file::File temporary = fileAt(target.nativePath() + std::string(kTemporarySuffix));
  // A write that was cut short can leave its temporary file behind; it is cleared before the new
  // text is written.
  if (temporary.exists()) temporary.deleteFile();
  asset::file::FileUtil::writeFile(temporary, text);
  fs_->rename(temporary.nativePath(), target.nativePath());
}

lang::Option<ValueTree> AssetDownloader::readInfoFile() {
  // Outside read kind 2 a file on disk is ignored, so the version and the recovery list are none
  // as well, and the free-space rule counts nothing as installed.
  if (!isReadKindDownloaded(*devConfig)) return lang::None;
  try {
    const auto text = asset::file::FileUtil::readFile(getInfoFile());
    if (text.isNone()) return lang::None;
    ValueTree tree = registry::parseJson(text.get());
    // Valid JSON of another shape, such as a list, is refused here because the callers look up
    // members by name.
    if (tree.kind() != NodeKind::Object) return lang::None;
    return lang::Some(std::move(tree));
  } catch (const std::exception&) {
    // A file that cannot be read or parsed counts as no file.
    return lang::None;
  }
}

// ---- Versions and completeness

lang::Option<::vavuzav::remote::asset::AssetVersion> AssetDownloader::getResourceVersion() {
  if (config::core::DevConfig::isFullPackage) {
    return lang::Some(::vavuzav::remote::asset::AssetVersion{config::core::DevConfig::fullResourceVersion});
  }
  const auto info = readInfoFile();
  if (info.isNone()) return lang::None;
  return versionOf(info.get());
}

lang::Option<::vavuzav::remote::asset::AssetVersion> AssetDownloader::versionOf(const ValueTree& info) {
  // A file without a version (or with one that is not a text) has no
  // installed version.
  const ValueTree* version = presentMember(info, "version");
  if (version == nullptr || version->kind() != NodeKind::Text) return lang::None;
  return lang::Some(::vavuzav::remote::asset::AssetVersion{version->asText()});
}

bool AssetDownloader::isDownloaded(const lang::Option<::vavuzav::remote::asset::AssetVersion>& version) {
  // Must come before the test for none: a full-package build answers true even without a version
  // instead of throwing.
  if (config::core::DevConfig::isFullPackage) return true;
  if (version.isNone()) throw error::ClientError(kUnknownVersion, "未知版本。");
  // With no installed version the left side is none, which never equals the given version, so the
  // answer is false.
  return getResourceVersion() == version;
}

bool AssetDownloader::isAssetComplete() {
  if (config::core::DevConfig::isFullPackage) return true;
  // Has to be settled before the list is read: in another read kind readInfoFile gives none, which
  // the last line would take for incomplete.
  if (!isReadKindDownloaded(*devConfig) || !devConfig->remote.is<config::kind::RemoteKind::RealRemote>()) return true;
  const auto list = getAssetRecoveryInfo();
  // An unreadable info file or list counts as incomplete, while a readable file without a list
  // counts as complete.
  return list.isSome() && list.get().empty();
}

lang::Option<std::vector<AssetRecoveryInfo>> AssetDownloader::recoveryListOf(const ValueTree& info) {
  const ValueTree* list = presentMember(info, "assetRecoveryInfo");
  if (list == nullptr) return lang::Some(std::vector<AssetRecoveryInfo>{});
  if (list->kind() != NodeKind::Array) return lang::None;
  // Looked up once, by the first call that finds a list, and reused afterwards.
  static const registry::TypeDescriptor* const d =
      registry::SerializedTypeRegistry::lookup(AssetRecoveryInfo::kTypeName);
  const registry::TypedSerializer serializer;
  std::vector<AssetRecoveryInfo> out;
  out.reserve(list->asArray().size());
  try {
    // One element that does not read discards the whole list, so a caller never takes a shortened
    // list for the full one.
    for (const ValueTree& element : list->asArray()) out.push_back(serializer.readValue<AssetRecoveryInfo>(*d, element));
  } catch (const registry::SerialError&) {
    return lang::None;
  }
  return lang::Some(std::move(out));
}

lang::Option<std::vector<AssetRecoveryInfo>> AssetDownloader::getAssetRecoveryInfo() {
  const auto info = readInfoFile();
  if (info.isNone()) return lang::None;
  return recoveryListOf(info.get());
}

// ---- Free space

bool AssetDownloader::checkStorageFreeSpace(double required) {
  if (!isSize(required)) {
    sendError(AssetDownloaderErrorKind::ResponseError{unusableSize("require", lang::numberToText(required))});
    return false;
  }
  // Stays 0 without a readable info file or a totalSize, so the full required size then counts as
  // growth.
  double current = 0;
  if (const auto info = readInfoFile(); info.isSome()) {
    if (const ValueTree* total = presentMember(info.get(), "totalSize")) {
      const bool number = total->kind() == NodeKind::Int || total->kind() == NodeKind::Float;
      // The kind is tested first, so asNumber is reached only for a number.
      if (!number || !isSize(total->asNumber())) {
        sendError(AssetDownloaderErrorKind::ResponseError{unusableSize("totalSize", registry::toJson(*total))});
        return false;
      }
      current = total->asNumber();
    }
  }
  // The root is made when the first download starts: before that, the
  // volume is that of its nearest existing parent.
  std::string where = getRootDir();
  while (!where.empty() && !fs_->exists(where)) where = platform::file::parentPath(where);
  // The walk upwards can end with an empty path when no parent exists; the current directory's
  // volume is then measured.
  const double available = static_cast<double>(fs_->freeSpace(where.empty() ? "." : where));
  // For required 800,000,000 and current 300,000,000 the growth is 500,000,000, and with the
  // reserve 1,024,288,000 bytes are needed. Content that shrinks counts as growth 0, not as a
  // negative amount that would eat into the reserve.
  const double needed = std::max(required - current, 0.0) + kStorageReserve;
  // Strictly more is required: exactly the needed amount is refused.
  if (available > needed) return true;
  const std::string detail = "available=" + lang::numberToText(available) + ", require=" +
                             lang::numberToText(required) + ", current=" + lang::numberToText(current);
  note_->log("[AssetDownloader] No enough free space: " + detail);
  // The second value is the whole need, reserve included, and not just the shortfall.
  // AssetDownloaderError shows it in megabytes: 1,024,288,000 bytes become 977.
  sendError(AssetDownloaderErrorKind::NoEnoughStorage{detail, needed});
  return false;
}

}  // namespace vavuzav::context::assetDownloader
