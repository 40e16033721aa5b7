/*
 * Turns one character quest row into a quest: the public constructor looks the row up by id, and
 * the private one feeds its columns to the quest base and keeps the row. Story and battle details
 * are not built here but asked of the detail factory created during construction.
 */
#include "vavuzav/common/data/quest/normal/character/CharacterQuestLogicImpl.hpp"

#include <utility>

#include "vavuzav/common/data/quest/common/QuestRowColumns.hpp"
#include "vavuzav/common/data/quest/common/QuestValuesKindTools.hpp"
#include "vavuzav/common/data/quest/common/SingleQuestDetailFactory.hpp"
#include "vavuzav/common/data/quest/normal/character/CharacterQuestTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::normal::character {

CharacterQuestLogicImpl::CharacterQuestLogicImpl(
    master::generated::CharacterQuestId id_, bool trialReading_,
    std::shared_ptr<repository::QuestRepository> questRepository,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : CharacterQuestLogicImpl(*logicAssets->getMasterTable<CharacterQuestTable>()->get_data().get(id_.value), id_,
                              trialReading_, std::move(questRepository), logicAssets) {}

// The factory receives *this before the base and the members are initialized, so its constructor
// may keep the reference but must not call through it. The column helpers read row while the base
// is being set up; moving it into values comes afterwards and must stay there.
CharacterQuestLogicImpl::CharacterQuestLogicImpl(
    CharacterQuestValues row, master::generated::CharacterQuestId id_, bool trialReading_,
    std::shared_ptr<repository::QuestRepository> questRepository,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : OrdinaryQuestBase(common::QuestValuesKindTools::fromNormalQuestKind(row.kind), common::commonColumnsOf(row),
                        common::conditionColumnsOf(row),
                        {questRepository, logicAssets,
                         std::make_shared<common::SingleQuestDetailFactory>(
                             *this, common::QuestValuesKindTools::fromNormalQuestKind(row.kind), logicAssets)}),
      values(std::move(row)),
      trialReading(trialReading_),
      id(id_) {}

id::QuestIdGroupKind CharacterQuestLogicImpl::getIdGroup() const {
  return id::QuestIdGroupKind::Single{id::SingleQuestIdKind::Character{id}};
}

std::shared_ptr<story::StoryQuestLogic> CharacterQuestLogicImpl::getStoryDetail() const {
  return detailFactory->getStoryDetail();
}

std::shared_ptr<battle::BattleQuestLogic> CharacterQuestLogicImpl::getBattleDetail() const {
  return detailFactory->getBattleDetail();
}

// character_1 is mandatory, so the list is never empty. The other two are tested independently:
// with character_2 unset and character_3 set, the result is the first and the third.
std::vector<master::generated::CharacterId> CharacterQuestLogicImpl::getTargetCharacterIds() const {
  std::vector<master::generated::CharacterId> ids{values.character_1};
  if (values.character_2.isSome()) ids.push_back(values.character_2.get());
  if (values.character_3.isSome()) ids.push_back(values.character_3.get());
  return ids;
}

}  // namespace vavuzav::common::data::quest::normal::character
