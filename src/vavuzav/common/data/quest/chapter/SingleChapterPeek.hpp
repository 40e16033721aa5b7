#pragma once
// A main or ex chapter as its stage nodes, its quests and the chapter
// lists read it: its texts, how far it is cleared and which of its nodes
// the player may see.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/stageNode/StageNodeLogic.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::player {
class PlayerPeek;
}

namespace vavuzav::common::data::quest::chapter {

class SingleChapterPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.chapter.SingleChapterPeek";
  using StageNode = std::shared_ptr<stageNode::StageNodeLogic>;
  virtual ~SingleChapterPeek() = default;

  virtual lang::Int get_id() const = 0;
  virtual std::string get_name() const = 0;
  virtual std::string get_stageNodeBackgroundPath() const = 0;
  // The chapter's background music.
  virtual std::string get_bgmPath() const = 0;
  virtual std::string get_chapterIconImageId() const = 0;
  virtual std::string get_chapterBackgroundCutinImageId() const = 0;
  virtual std::string get_chapterBackgroundBlurryImageId() const = 0;
  // The share of the quests within their period that are cleared, 0 to 1.
  virtual double getQuestClearRate(const player::PlayerPeek& player, time::AppTime time) const = 0;
  // Fresh nodes on every call, in stage order.
  virtual std::vector<StageNode> getViewableStageNodes(const player::PlayerPeek& player, time::AppTime time) const = 0;
  virtual lang::Option<StageNode> getViewableLastStageNode(const player::PlayerPeek& player,
                                                           time::AppTime time) const = 0;
};

}  // namespace vavuzav::common::data::quest::chapter
