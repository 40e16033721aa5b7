/*
 * Declares the common base of single-player style chapters as a set of virtual hooks surrounded by
 * queries built on them. A derived class hands its row's texts to the constructor and overrides
 * the hooks; the public queries then reach its nodes and quests through those overrides. The two
 * list caches are filled on first use inside const methods and are not cleared afterwards, so
 * references to them last as long as the chapter. Protected helpers hold the logic that derived
 * chapters share once they have fetched their own table rows or stored values.
 */
#pragma once
// What main and ex chapters share: their row's texts, their stage nodes
// (built once, in table order) and quests (joined once, node by node), and
// every answer over the player and the time, computed afresh with new
// nodes. Each kind supplies its tables and misc entries (ClientError 9004
// "需在继承时重写" here).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/chapter/SingleChapterPeek.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/VignetteData.hpp"
#include "vavuzav/common/data/quest/stageNode/VignetteKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::master::runtime {
// A declaration is enough here, as the type is used only through a shared pointer; sources that
// call into it must include its header.
class ILogicAssetContainer;
}
namespace vavuzav::common::data::player {
class PlayerLogic;
}
namespace vavuzav::common::data::quest::repository {
class QuestRepository;
}

namespace vavuzav::common::data::quest::normal::single {

class ChapterMiscPeek;

// The peek is inherited virtually so that a derived chapter reaching it through another virtual
// path, too, holds one shared subobject instead of two.
class SingleChapterBase : public virtual chapter::SingleChapterPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.normal.single.SingleChapterBase";
  // Thrown by the default bodies of the hooks. They are not pure virtual, so a missing override
  // shows up when the hook is called, not when the class is compiled.
  static constexpr lang::Int MUST_BE_OVERRIDDEN = 9004;
  using Quest = std::shared_ptr<common::QuestLogic>;

  // The texts of a chapter row, main or ex alike.
  struct Texts {
    std::string name;
    std::string stage_node_background;
    std::string stage_node_chapter_logo_image;
    std::string quest_chapter_logo_image;
    std::string chapter_icon_image;
    std::string chapter_background_cutin_image;
    std::string chapter_background_blurry_image;
    std::string bgm;
    std::string stage_node_unreleased_vignette_image_small;
    std::string stage_node_unreleased_vignette_image_medium;
    std::string stage_node_unreleased_vignette_image_large;
  };
  // Works for any row type that has these member names, so main and ex rows need no common base.
  // The strings are copied, and the chapter does not depend on the row staying alive.
  template <class Row>
  static Texts textsOf(const Row& row) {
    // Filled by position, so this order must match the fields of Texts exactly. All of them are
    // strings, and a swapped pair would still compile and show the wrong image or text.
    return {row.name,
            row.stage_node_background,
            row.stage_node_chapter_logo_image,
            row.quest_chapter_logo_image,
            row.chapter_icon_image,
            row.chapter_background_cutin_image,
            row.chapter_background_blurry_image,
            row.bgm,
            row.stage_node_unreleased_vignette_image_small,
            row.stage_node_unreleased_vignette_image_medium,
            row.stage_node_unreleased_vignette_image_large};
  }

  SingleChapterBase(lang::Int id, Texts values, std::shared_ptr<repository::QuestRepository> questRepository,
                    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  lang::Int get_id() const override { return id; }
  std::string get_name() const override { return values.name; }
  std::string get_stageNodeBackgroundPath() const override { return values.stage_node_background; }
  std::string get_chapterLogoImageIdForStageNode() const { return values.stage_node_chapter_logo_image; }
  std::string get_chapterLogoImageIdForQuest() const { return values.quest_chapter_logo_image; }
  std::string get_chapterIconImageId() const override { return values.chapter_icon_image; }
  std::string get_chapterBackgroundCutinImageId() const override { return values.chapter_background_cutin_image; }
  std::string get_chapterBackgroundBlurryImageId() const override { return values.chapter_background_blurry_image; }
  std::string get_bgmPath() const override { return values.bgm; }
  std::string getUnreleasedVignetteImagePath(const stageNode::VignetteKind& kind) const;

  // What each kind supplies.
  virtual std::vector<lang::Int> getStageNodeIds() const;
  virtual StageNode createStageNodeLogic(lang::Int stageNodeId) const;
  // The chapter id is a parameter, and getStageNode passes this chapter's own.
  virtual lang::Int createStageNodeCompositeId(lang::Int chapterId, lang::Int stageIndex) const;
  virtual std::vector<VignetteData> getVignettes(const player::PlayerPeek& player, time::AppTime time) const;
  // The player's current node where it is of this chapter, else the stage
  // last selected here; no time, no viewability.
  virtual lang::Option<lang::Int> getCurrentStageIndex(const player::PlayerLogic& player,
                                                       const ChapterMiscPeek& misc) const;
  // The last viewable stage unless its release animation is the one last
  // shown here.
  virtual lang::Option<lang::Int> getStageIndexRequiredReleaseAnimation(const player::PlayerPeek& player,
                                                                        const ChapterMiscPeek& misc,
                                                                        time::AppTime time) const;

  // The returned reference points into the cache and must not outlive the chapter.
  const std::vector<StageNode>& getStageNodes() const;
  // Takes the index within the chapter, not the composite node id that createStageNodeLogic
  // expects.
  StageNode getStageNode(lang::Int stageIndex) const;
  std::vector<StageNode> getViewableStageNodes(const player::PlayerPeek& player, time::AppTime time) const override;
  lang::Option<StageNode> getViewableLastStageNode(const player::PlayerPeek& player, time::AppTime time) const override;
  // Gives the same kind of answer as getLatestReleasedStageIndex, but from nodes requested for the
  // call where that one walks the cached list.
  lang::Option<lang::Int> getViewableLastStageIndex(const player::PlayerPeek& player, time::AppTime time) const;
  lang::Option<lang::Int> getLatestReleasedStageIndex(const player::PlayerPeek& player, time::AppTime time) const;
  lang::Option<StageNode> findLatestNotClearedStageNode(const player::PlayerPeek& player, time::AppTime time) const;
  bool checkStageIndexIsSomeCleared(const player::PlayerPeek& player, lang::Option<lang::Int> stageIndex) const;
  bool isSomeClearedStageQuests(const player::PlayerPeek& player, lang::Int stageIndex) const;

  const std::vector<Quest>& getQuests() const;
  // Those within their period, in quest order.
  std::vector<Quest> getReleasedQuests(time::AppTime time) const;
  // 0 where no quest is released.
  double getQuestClearRate(const player::PlayerPeek& player, time::AppTime time) const override;
  // One viewable node is enough; a chapter without nodes is never released.
  bool isReleased(const player::PlayerPeek& player, time::AppTime time) const;
  bool isCleared(const player::PlayerPeek& player) const;
  bool isNotClearedAnyQuests(const player::PlayerPeek& player) const;

  // The id and texts are fixed at construction, which the caches rely on: the node list is derived
  // from this id and would go stale if it could change.
  const lang::Int id;
  const Texts values;
  const std::shared_ptr<repository::QuestRepository> questRepository;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;

 protected:
  static lang::Option<lang::Int> stageIndexOf(const lang::Option<lang::Int>& stageNodeId);
  // Where the current node is not of this chapter, the last selected one.
  lang::Option<lang::Int> currentStageIndexFrom(const lang::Option<lang::Int>& currentStageNodeId,
                                                const lang::Option<lang::Int>& lastSelectedStageNodeId) const;
  // storedStageIndex is a plain stage index, unlike the composite node ids that
  // currentStageIndexFrom takes.
  lang::Option<lang::Int> releaseAnimationIndexFrom(const player::PlayerPeek& player, time::AppTime time,
                                                    const lang::Option<lang::Int>& storedStageIndex) const;
  // Serves any position row that offers kind, x, y and path_visible. The stage index must name an
  // existing node of the chapter, because the node supplies the status and name.
  template <class PositionRow>
  VignetteData vignetteOf(const player::PlayerPeek& player, lang::Int stageIndex, const PositionRow& row,
                          time::AppTime time) const {
    const auto node = getStageNode(stageIndex);
    // Computed once and used twice, so the released flag and the path cannot disagree: a row with
    // path_visible set still yields a hidden path while its node is not viewable.
    const bool released = node->isViewable(player, time);
    // Filled by position, so the order must follow the fields of VignetteData. The unreleased
    // image path is given even for a released node; the flag tells the two cases apart.
    return {stageIndex,
            row.kind,
            getUnreleasedVignetteImagePath(row.kind),
            row.x,
            row.y,
            node->getStatus(player, time),
            node->get_name(),
            released,
            row.path_visible && released};
  }

 private:
  // None means not built yet, which is distinct from a chapter whose list was built and came out
  // empty; that one is not built again.
  mutable lang::Option<std::vector<StageNode>> stageNodesCache;
  mutable lang::Option<std::vector<Quest>> questsCache;
};

}  // namespace vavuzav::common::data::quest::normal::single
