/*
 * Gives access to the three action programs of a power flip. The constructor resolves the id to a
 * table row, resolvePathCollection lists the programs to load, and the level getters then fetch
 * them from the same asset container. Listing uses keys with the element appended, whereas the
 * getters pass the plain path.
 */
#include "vavuzav/common/data/skill/PowerFlipLogic.hpp"

#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/skill/ActionSkillTables.hpp"

namespace vavuzav::common::data::skill {

// The row lookup goes through this-> because the parameters of the same names have already been
// moved from. It also needs values to stay declared after id and logicAssets.
PowerFlipLogic::PowerFlipLogic(std::string id, general::ElementKind element,
                               std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : id(std::move(id)),
      element(element),
      logicAssets(std::move(logicAssets)),
      values(this->logicAssets->getMasterTable<PowerFlipActionTable>()->get_data().get(this->id)) {}

void PowerFlipLogic::resolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder,
                                           character::BattleCharacterOwner) const {
  const std::string suffix = ":" + lang::intToText(element.value);
  // Iterates over pointers to the row's strings, so no path is copied just to build the list.
  for (const auto* path : {&values->power_flip_action1, &values->power_flip_action2, &values->power_flip_action3}) {
    builder.addActionDsl(*path + suffix);
  }
}

std::shared_ptr<const ::vavuzav::battle::action::dsl::ActionDsl> PowerFlipLogic::get_powerFlipActionLv1() const {
  return logicAssets->getActionDsl(values->power_flip_action1);
}
std::shared_ptr<const ::vavuzav::battle::action::dsl::ActionDsl> PowerFlipLogic::get_powerFlipActionLv2() const {
  return logicAssets->getActionDsl(values->power_flip_action2);
}
std::shared_ptr<const ::vavuzav::battle::action::dsl::ActionDsl> PowerFlipLogic::get_powerFlipActionLv3() const {
  return logicAssets->getActionDsl(values->power_flip_action3);
}

}  // namespace vavuzav::common::data::skill
