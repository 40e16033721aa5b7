#pragma once
// The comic lists' kinds, read from a number.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/comic/ComicKind.hpp"

namespace vavuzav::common::data::comic {

struct ComicKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.comic.ComicKindTools";
  // 0 and 1; any other number is ClientError 2034.
  static ComicKind fromInt(lang::Int value);
};

}  // namespace vavuzav::common::data::comic
