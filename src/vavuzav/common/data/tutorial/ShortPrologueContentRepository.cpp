/*
 * Serves the kinds and ids of the short prologue's items from a single integer-keyed table, whose
 * pointer is held from construction on.
 */
#include "vavuzav/common/data/tutorial/ShortPrologueContentRepository.hpp"

#include "vavuzav/common/data/tutorial/StartTutorialTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::tutorial {

ShortPrologueContentRepository::ShortPrologueContentRepository(const master::runtime::ILogicAssetContainer& logicAssets)
    : table_(logicAssets.getMasterTable<ShortPrologueContentsTable>()) {
  // Asks for the rows early, so that a failure to get them appears here and not in getContent or
  // getAllIds.
  table_->get_data();
}

ShortPrologueContentKind ShortPrologueContentRepository::getContent(lang::Int id) const {
  return table_->get_data().get(id)->kind;
}

std::vector<lang::Int> ShortPrologueContentRepository::getAllIds() const { return table_->get_data().keys(); }

}  // namespace vavuzav::common::data::tutorial
