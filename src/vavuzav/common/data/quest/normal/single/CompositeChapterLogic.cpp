/*
 * Folds a main chapter and its optional ex chapter into one status, and tells whether a chapter id
 * belongs to the pair. Status is worked out anew on each call from the released quests of both
 * chapters, with ex playability consulted when the main side is cleared and the ex side is not.
 */
#include "vavuzav/common/data/quest/normal/single/CompositeChapterLogic.hpp"

#include <algorithm>
#include <utility>

#include "vavuzav/common/data/player/PlayerPeek.hpp"

namespace vavuzav::common::data::quest::normal::single {

namespace {

// Both flags start true, the neutral value for the && fold, so a chapter without released quests
// does not hold the other one back.
struct Cleared {
  bool all = true;
  bool completed = true;
};

Cleared clearedOf(const SingleChapterBase& chapter, const player::PlayerPeek& player, time::AppTime time) {
  Cleared out;
  for (const auto& quest : chapter.getReleasedQuests(time)) {
    out.all = out.all && quest->isCleared(player);
    out.completed = out.completed && quest->isCompleted(player);
  }
  return out;
}

}  // namespace

CompositeChapterLogic::CompositeChapterLogic(std::shared_ptr<MainChapterLogic> mainChapter_,
                                             lang::Option<std::shared_ptr<ExChapterLogic>> exChapter_)
    : mainChapter(std::move(mainChapter_)), exChapter(std::move(exChapter_)) {}

lang::Option<std::shared_ptr<chapter::ExChapterPeek>> CompositeChapterLogic::getExChapterPeek() const {
  if (!exChapter.isSome()) return lang::Option<std::shared_ptr<chapter::ExChapterPeek>>();
  return lang::Some(std::shared_ptr<chapter::ExChapterPeek>(exChapter.get()));
}

status::ChapterStatusKind CompositeChapterLogic::getStatus(const player::PlayerPeek& player, time::AppTime time) const {
  using S = status::ChapterStatusKind;
  const Cleared main = clearedOf(*mainChapter, player, time);
  const Cleared ex = exChapter.isSome() ? clearedOf(*exChapter.get(), player, time) : Cleared{};
  if (main.all && ex.all) return main.completed && ex.completed ? S::Complete : S::AllClear;
  // Here ex.all is false, so an ex chapter with uncleared quests exists. If the player can see
  // none of its nodes, the pair still reports AllClear instead of pointing at something out of
  // reach.
  if (main.all) return isExPlayable(player, time) ? S::Clear : S::AllClear;
  return S::New;
}

bool CompositeChapterLogic::matchId(const id::SingleChapterIdKind& chapterId) const {
  if (const auto* m = chapterId.getIf<id::SingleChapterIdKind::Main>()) return m->value.value == mainChapter->id;
  const auto& e = chapterId.as<id::SingleChapterIdKind::Ex>();
  return exChapter.isSome() && exChapter.get()->id == e.value.value;
}

bool CompositeChapterLogic::isExPlayable(const player::PlayerPeek& player, time::AppTime time) const {
  return exChapter.isSome() && !exChapter.get()->getViewableStageNodes(player, time).empty();
}

}  // namespace vavuzav::common::data::quest::normal::single
