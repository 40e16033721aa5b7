/*
 * Finds the race or character tag row by its string id while the object is being built and holds
 * on to it, so names are later served without another lookup.
 */
#include "vavuzav/common/data/character/parameter/RaceLogic.hpp"

#include <utility>

#include "vavuzav/common/data/ability/CharacterGroupTables.hpp"

namespace vavuzav::common::data::character::parameter {

// The parameters are already moved from when values is set, hence the this-> reads; id and
// logicAssets must stay declared before values.
RaceLogic::RaceLogic(std::string id, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : id(std::move(id)),
      logicAssets(std::move(logicAssets)),
      values(this->logicAssets->getMasterTable<ability::RaceTable>()->get_data().get(this->id)) {}

CharacterTagLogic::CharacterTagLogic(std::string id,
                                     std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : id(std::move(id)),
      logicAssets(std::move(logicAssets)),
      values(this->logicAssets->getMasterTable<ability::CharacterTagTable>()->get_data().get(this->id)) {}

}  // namespace vavuzav::common::data::character::parameter
