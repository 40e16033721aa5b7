/*
 * Builds the quest behind a skill preview from its table row and the optional preview values. The
 * public constructor finds the row by id and delegates to the second one, which feeds the common
 * quest base with the row's shared columns and a detail factory. The story and battle details are
 * later requested from that factory.
 */
#include "vavuzav/common/data/quest/skillPreview/SkillPreviewQuestLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/common/QuestRowColumns.hpp"
#include "vavuzav/common/data/quest/common/QuestValuesKindTools.hpp"
#include "vavuzav/common/data/quest/common/SingleQuestDetailFactory.hpp"
#include "vavuzav/common/data/quest/skillPreview/SkillPreviewQuestTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::skillPreview {

// logicAssets is passed on as a copy, not moved: the same argument list also reads the table
// through it, and the order in which arguments are evaluated is not fixed.
SkillPreviewQuestLogic::SkillPreviewQuestLogic(
    lang::Option<data::battle::restore::SkillPreviewBattleValues> previewValues_, lang::Int id_,
    std::shared_ptr<repository::QuestRepository> questRepository, bool fromGacha,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : SkillPreviewQuestLogic(*logicAssets->getMasterTable<SkillPreviewQuestTable>()->get_data().get(id_),
                             std::move(previewValues_), id_, std::move(questRepository), fromGacha, logicAssets) {}

// The base is initialised before the members, so its arguments use the parameters row and
// previewValues_, which are moved from only afterwards. For the same reason values, previewValues
// and id must not be read through the *this given to the factory until this constructor has set
// them. fromGacha goes into the quest kind and is not stored here.
SkillPreviewQuestLogic::SkillPreviewQuestLogic(
    SkillPreviewQuestValues row, lang::Option<data::battle::restore::SkillPreviewBattleValues> previewValues_,
    lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository, bool fromGacha,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : CommonQuestBase(common::QuestKind::Battle, common::commonColumnsOf(row),
                      {questRepository, logicAssets,
                       std::make_shared<common::SingleQuestDetailFactory>(
                           *this, common::QuestValuesKindTools::fromSkillPreviewQuestKind(row.kind, previewValues_,
                                                                                          fromGacha),
                           logicAssets)},
                      Conditions{}),
      values(std::move(row)),
      previewValues(std::move(previewValues_)),
      id(id_) {}

// The preview values travel inside the id beside the number. The name before :: is the namespace
// id, while the one in braces is the member.
id::QuestIdGroupKind SkillPreviewQuestLogic::getIdGroup() const {
  return id::QuestIdGroupKind::Single{id::SingleQuestIdKind::SkillPreview{{id}, previewValues}};
}

std::shared_ptr<story::StoryQuestLogic> SkillPreviewQuestLogic::getStoryDetail() const {
  return detailFactory->getStoryDetail();
}

std::shared_ptr<battle::BattleQuestLogic> SkillPreviewQuestLogic::getBattleDetail() const {
  return detailFactory->getBattleDetail();
}

}  // namespace vavuzav::common::data::quest::skillPreview
