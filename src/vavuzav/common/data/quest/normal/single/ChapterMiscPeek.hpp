#pragma once
// What the chapters read of the locally stored misc data: per chapter, the
// stage whose release animation was last shown and the stage last
// selected (as chapter x 1000 + index). The stored records' own logic
// answers it; the chapters never write.
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"

namespace vavuzav::common::data::quest::normal::single {

class ChapterMiscPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.normal.single.ChapterMiscPeek";
  virtual ~ChapterMiscPeek() = default;

  virtual lang::Option<lang::Int> getMainStageProgress(lang::Int chapterId) const = 0;
  virtual lang::Option<lang::Int> getExStageProgress(lang::Int chapterId) const = 0;
  virtual lang::Option<lang::Int> getLastSelectedMainStage(lang::Int chapterId) const = 0;
  virtual lang::Option<lang::Int> getLastSelectedExStage(lang::Int chapterId) const = 0;
};

}  // namespace vavuzav::common::data::quest::normal::single
