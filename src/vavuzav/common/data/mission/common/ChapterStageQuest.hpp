#pragma once
// The chapter, stage and quest numbers of a composite quest id.
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::data::mission::common {

struct ChapterStageQuest {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mission.common.ChapterStageQuest";
  lang::Int chapter = 0;
  lang::Int stage = 0;
  lang::Int quest = 0;
  bool operator==(const ChapterStageQuest&) const = default;
};

}  // namespace vavuzav::common::data::mission::common
