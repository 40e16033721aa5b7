#pragma once
// A skill's demonstration battle over its row, with the recorded battle it
// may play. It has no conditions: viewable exactly within its period,
// selectable by anyone, never spoiler-protected. Whether it was opened from
// a gacha banner travels only in its battle kind: its identity is
// SkillPreview(id, preview) either way (category 16), so both openings find
// the same progress.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/battle/restore/SkillPreviewBattleValues.hpp"
#include "vavuzav/common/data/quest/common/CommonQuestBase.hpp"
#include "vavuzav/common/data/quest/skillPreview/SkillPreviewQuestValues.hpp"

namespace vavuzav::common::data::quest::skillPreview {

class SkillPreviewQuestLogic final : public common::CommonQuestBase {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.skillPreview.SkillPreviewQuestLogic";

  // The row of the id is read here (8601 without one).
  SkillPreviewQuestLogic(lang::Option<data::battle::restore::SkillPreviewBattleValues> previewValues, lang::Int id,
                         std::shared_ptr<repository::QuestRepository> questRepository, bool fromGacha,
                         std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  id::QuestIdGroupKind getIdGroup() const override;
  bool needsToPreventSpoiler(const player::PlayerPeek&) const override { return false; }
  std::string get_formattedQuestNumber() const override { return ""; }
  // A battle: its story fails with 2361.
  std::shared_ptr<story::StoryQuestLogic> getStoryDetail() const override;
  std::shared_ptr<battle::BattleQuestLogic> getBattleDetail() const override;

  const SkillPreviewQuestValues values;
  const lang::Option<data::battle::restore::SkillPreviewBattleValues> previewValues;
  const lang::Int id;

 private:
  SkillPreviewQuestLogic(SkillPreviewQuestValues row,
                         lang::Option<data::battle::restore::SkillPreviewBattleValues> previewValues, lang::Int id,
                         std::shared_ptr<repository::QuestRepository> questRepository, bool fromGacha,
                         std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
};

}  // namespace vavuzav::common::data::quest::skillPreview
