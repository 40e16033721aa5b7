#pragma once
// A main chapter with the ex chapter of its number, where there is one:
// one status for the chapter list over the quests within their period.
#include <memory>
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/chapter/CompositeChapterPeek.hpp"
#include "vavuzav/common/data/quest/id/SingleChapterIdKind.hpp"
#include "vavuzav/common/data/quest/normal/single/ExChapterLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/MainChapterLogic.hpp"
#include "vavuzav/common/data/quest/status/ChapterStatusKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::quest::normal::single {

class CompositeChapterLogic final : public chapter::CompositeChapterPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.normal.single.CompositeChapterLogic";

  CompositeChapterLogic(std::shared_ptr<MainChapterLogic> mainChapter,
                        lang::Option<std::shared_ptr<ExChapterLogic>> exChapter);

  // Complete and AllClear once both chapters' released quests are cleared
  // (no ex chapter counts as cleared and completed); Clear while only the
  // ex chapter's remain and it is playable; else New. No released quest
  // counts as cleared and completed.
  status::ChapterStatusKind getStatus(const player::PlayerPeek& player, time::AppTime time) const override;
  const MainChapterLogic& getMainChapterPeek() const override { return *mainChapter; }
  lang::Option<std::shared_ptr<chapter::ExChapterPeek>> getExChapterPeek() const override;
  // An Ex id matches only an ex chapter of that id, never a missing one.
  bool matchId(const id::SingleChapterIdKind& chapterId) const;
  // There is an ex chapter and the player may see one of its nodes.
  bool isExPlayable(const player::PlayerPeek& player, time::AppTime time) const;

  const std::shared_ptr<MainChapterLogic> mainChapter;
  const lang::Option<std::shared_ptr<ExChapterLogic>> exChapter;
};

}  // namespace vavuzav::common::data::quest::normal::single
