/*
 * Folds main and extra chapters into one signed integer and back, the sign carrying the kind.
 */
#include "vavuzav/common/data/quest/id/SingleChapterIdKindTools.hpp"

namespace vavuzav::common::data::quest::id {

lang::Int SingleChapterIdKindTools::toInt(const SingleChapterIdKind& chapter) {
  if (const auto* main = chapter.getIf<SingleChapterIdKind::Main>()) return main->value.value;
  return lang::wrapNeg(lang::wrapAdd(chapter.as<SingleChapterIdKind::Ex>().value.value, 1));
}

SingleChapterIdKind SingleChapterIdKindTools::fromInt(lang::Int value) {
  if (value >= 0) return SingleChapterIdKind::Main{{value}};
  // Undoes toInt: -3 gives Ex(2). The lowest Int negates to itself, and the wrapped subtraction
  // then gives 2147483647.
  return SingleChapterIdKind::Ex{{lang::wrapSub(lang::wrapNeg(value), 1)}};
}

}  // namespace vavuzav::common::data::quest::id
