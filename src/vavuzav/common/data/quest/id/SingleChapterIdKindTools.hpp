#pragma once
// A single-play chapter as one integer, the form the device's stored misc
// data keeps: Main(c) is c, Ex(c) is -(c + 1), so 0 is main chapter 0 and
// -1 extra chapter 0. Both ways are total (32-bit wrapping at the ends).
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/id/SingleChapterIdKind.hpp"

namespace vavuzav::common::data::quest::id {

struct SingleChapterIdKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.id.SingleChapterIdKindTools";
  static lang::Int toInt(const SingleChapterIdKind& chapter);
  // 0 or more: Main(value); below 0: Ex(-value - 1).
  static SingleChapterIdKind fromInt(lang::Int value);
};

}  // namespace vavuzav::common::data::quest::id
