/*
 * Turns the kind of a download failure into what the player is shown. The kind's index picks one
 * row of a table, which supplies the message and, when asked, the short code; NoEnoughStorage
 * instead composes its message from the byte count it carries. The detail text goes separately
 * into internalMessage.
 */
#include "vavuzav/context/assetDownloader/AssetDownloaderError.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "lang/NumberText.hpp"

namespace vavuzav::context::assetDownloader {

namespace {

using Kind = AssetDownloaderErrorKind;

constexpr std::string_view kUnexpected = "发生意想不到的错误\n回到登录界面";

struct KindTexts {
  std::string_view description;  // empty: made from the kind's bytes
  std::string_view code;
};

// By constructor index of the kind.
constexpr std::array<KindTexts, 6> kTexts{{
    {kUnexpected, "U1000"},                                 // ResponseError
    {kUnexpected, "U1001"},                                 // VerifyError
    {"", "AD0000"},                                         // NoEnoughStorage
    {kUnexpected, "U1002"},                                 // DownloadError
    {"未能连网\n请确认", "AD0001"},                        // IoError
    {"网络连接超时，连接断开\n请确认网络连接", "AD0002"},  // TimeoutError
}};
// Compares only the counts: kinds put in another order would still compile and take each other's
// texts.
static_assert(kTexts.size() == Kind::kConstructors.size());

// A kind with a `value` member gives that; otherwise the text is the first parameter, p0, as for
// NoEnoughStorage.
std::string detailOf(const Kind& kind) {
  return kind.visit([](const auto& k) -> std::string {
    if constexpr (requires { k.value; }) {
      return k.value;
    } else {
      return k.p0;
    }
  });
}

}  // namespace

AssetDownloaderError::AssetDownloaderError(AssetDownloaderErrorKind kind_) : kind(std::move(kind_)) {
  const KindTexts& texts = kTexts.at(kind.index());
  if (const auto* storage = kind.getIf<Kind::NoEnoughStorage>()) {
    description = "没有够的存储空间\n\n未能下载游戏数据\n需要" + megabytesNeeded(storage->p1) +
                  "MB以上的空闲存储空间\n\n回到登录界面";
  } else {
    description = std::string(texts.description);
  }
  internalMessage = detailOf(kind);
}

std::string AssetDownloaderError::getErrorCode() const { return std::string(kTexts.at(kind.index()).code); }

// 524,288,000 bytes give 500, and one byte more gives 501.
std::string AssetDownloaderError::megabytesNeeded(double bytes) {
  return lang::numberToText(std::ceil(bytes / 1024 / 1024));
}

}  // namespace vavuzav::context::assetDownloader
