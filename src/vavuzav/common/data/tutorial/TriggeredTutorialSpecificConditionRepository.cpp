/*
 * Lists the ids of the named conditions a tutorial step can require, read from the keys of their
 * master table on every call.
 */
#include "vavuzav/common/data/tutorial/TriggeredTutorialSpecificConditionRepository.hpp"

#include "vavuzav/common/data/tutorial/TriggeredTutorialTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::tutorial {

std::vector<std::string> TriggeredTutorialSpecificConditionRepository::getAllIds() const {
  return logicAssets_->getMasterTable<TriggeredTutorialSpecificConditionTable>()->get_data().keys();
}

}  // namespace vavuzav::common::data::tutorial
