#pragma once
// The chapter lists' read view of an ex chapter: a single chapter and
// nothing more.
#include "vavuzav/common/data/quest/chapter/SingleChapterPeek.hpp"

namespace vavuzav::common::data::quest::chapter {

class ExChapterPeek : public virtual SingleChapterPeek {};

}  // namespace vavuzav::common::data::quest::chapter
