#pragma once
// The chapter lists' read view of a main chapter: a single chapter and
// nothing more.
#include "vavuzav/common/data/quest/chapter/SingleChapterPeek.hpp"

namespace vavuzav::common::data::quest::chapter {

class MainChapterPeek : public virtual SingleChapterPeek {};

}  // namespace vavuzav::common::data::quest::chapter
