#pragma once
// A character's episode quest over its row: identity Character(id),
// category 3, no formatted number. Opened as a trial reading, its
// selectability skips the learned-episode condition (the quest base reads
// `isTrialReading`).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/common/data/quest/character/CharacterQuestLogic.hpp"
#include "vavuzav/common/data/quest/common/OrdinaryQuestBase.hpp"
#include "vavuzav/common/data/quest/normal/character/CharacterQuestValues.hpp"
#include "vavuzav/master/generated/CharacterId.hpp"
#include "vavuzav/master/generated/CharacterQuestId.hpp"

namespace vavuzav::common::data::quest::normal::character {

class CharacterQuestLogicImpl final : public common::OrdinaryQuestBase,
                                      public quest::character::CharacterQuestLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.normal.character.CharacterQuestLogicImpl";

  // The row of the id is read here (8601 without one).
  CharacterQuestLogicImpl(master::generated::CharacterQuestId id, bool trialReading,
                          std::shared_ptr<repository::QuestRepository> questRepository,
                          std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  id::QuestIdGroupKind getIdGroup() const override;
  bool isTrialReading() const override { return trialReading; }
  std::string get_formattedQuestNumber() const override { return ""; }
  std::shared_ptr<story::StoryQuestLogic> getStoryDetail() const override;
  std::shared_ptr<battle::BattleQuestLogic> getBattleDetail() const override;
  // The first character, then the second and the third where set, repeats
  // kept.
  std::vector<master::generated::CharacterId> getTargetCharacterIds() const override;

  const CharacterQuestValues values;
  const bool trialReading;
  const master::generated::CharacterQuestId id;

 private:
  CharacterQuestLogicImpl(CharacterQuestValues row, master::generated::CharacterQuestId id, bool trialReading,
                          std::shared_ptr<repository::QuestRepository> questRepository,
                          std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
};

}  // namespace vavuzav::common::data::quest::normal::character
