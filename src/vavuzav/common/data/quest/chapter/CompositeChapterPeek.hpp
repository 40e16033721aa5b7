#pragma once
// The chapter list's read view of a main chapter with the ex chapter of its
// number: one status for the pair and each chapter's own view.
#include <memory>

#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/status/ChapterStatusKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::player {
class PlayerPeek;
}

namespace vavuzav::common::data::quest::chapter {

class MainChapterPeek;
class ExChapterPeek;

class CompositeChapterPeek {
 public:
  virtual ~CompositeChapterPeek() = default;
  virtual status::ChapterStatusKind getStatus(const player::PlayerPeek& player, time::AppTime time) const = 0;
  virtual const MainChapterPeek& getMainChapterPeek() const = 0;
  // None where the chapter number has no ex chapter.
  virtual lang::Option<std::shared_ptr<ExChapterPeek>> getExChapterPeek() const = 0;
};

}  // namespace vavuzav::common::data::quest::chapter
