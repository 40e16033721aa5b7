#pragma once
// A failed asset download as the player is shown it: made from its kind
// alone, which gives the player's message (the shortage in whole megabytes
// for NoEnoughStorage), the detail (the kind's text) and the short error
// code. A serialized class record (the base's three fields, then `kind`);
// what the generated types use of it (the blank record, tie, equality,
// text form) is inline here.
//
//   AssetDownloaderError e(AssetDownloaderErrorKind::IoError{"ioError 3"});
//   e.description;     // "未能连网\n请确认"
//   e.getErrorCode();  // "AD0001"
#include <array>
#include <string>
#include <string_view>

#include "lang/Show.hpp"
#include "lang/Tie.hpp"
#include "vavuzav/common/error/DisplayableError.hpp"
#include "vavuzav/context/assetDownloader/AssetDownloaderErrorKind.hpp"

namespace vavuzav::context::assetDownloader {

class AssetDownloaderError : public common::error::DisplayableError {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.assetDownloader.AssetDownloaderError";

  AssetDownloaderErrorKind kind{};

  // A blank record for the serializer to fill.
  AssetDownloaderError() = default;
  explicit AssetDownloaderError(AssetDownloaderErrorKind kind);

  // "U1000", "U1001", "AD0000", "U1002", "AD0001" or "AD0002", by kind.
  std::string getErrorCode() const;
  // The whole megabytes (1,048,576 bytes) that hold `bytes`, rounded up.
  static std::string megabytesNeeded(double bytes);

  template <class Use = void>
  auto tie() const {
    return lang::tieOf<Use>(kind);
  }
  static constexpr std::array<std::string_view, 1> kFieldNames{"kind"};
  bool operator==(const AssetDownloaderError&) const = default;
  template <class = void>
  std::string toString() const { return lang::showFields(kFieldNames, tie()); }
};

}  // namespace vavuzav::context::assetDownloader
