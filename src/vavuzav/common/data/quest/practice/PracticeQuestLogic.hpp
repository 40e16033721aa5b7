#pragma once
// A quest of the practice screen over its row: identity Practice(id),
// category 15, no formatted number.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/common/OrdinaryQuestBase.hpp"
#include "vavuzav/common/data/quest/practice/PracticeQuestValues.hpp"

namespace vavuzav::common::data::quest::practice {

class PracticeQuestLogic final : public common::OrdinaryQuestBase {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.practice.PracticeQuestLogic";

  // The row of the id is read here (8601 without one).
  PracticeQuestLogic(lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                     std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  id::QuestIdGroupKind getIdGroup() const override;
  std::string get_formattedQuestNumber() const override { return ""; }
  std::shared_ptr<story::StoryQuestLogic> getStoryDetail() const override;
  std::shared_ptr<battle::BattleQuestLogic> getBattleDetail() const override;

  const PracticeQuestValues values;
  const lang::Int id;

 private:
  PracticeQuestLogic(PracticeQuestValues row, lang::Int id,
                     std::shared_ptr<repository::QuestRepository> questRepository,
                     std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
};

}  // namespace vavuzav::common::data::quest::practice
