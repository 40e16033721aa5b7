/*
 * Filters the flat help table by parent id to present it as a tree, one level per call: deeper
 * entries need another getChildren with a child's id.
 */
#include "vavuzav/common/data/help/HelpRepository.hpp"

#include <string>
#include <utility>

#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::help {

// The table is fetched through the member because the parameter has already been moved from; this
// relies on globalLogic_ being declared before table_.
HelpRepository::HelpRepository(std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
    : globalLogic_(std::move(globalLogic)), table_(globalLogic_->getLogicAssets()->getMasterTable<HelpTable>()) {}

std::vector<HelpDataLogic> HelpRepository::getChildren(const lang::Option<master::generated::HelpId>& parent) const {
  const auto& data = table_->get_data();
  std::vector<HelpDataLogic> out;
  for (const auto& key : data.rawKeys()) {
    const auto& row = data.get(key);
    // Asking for the top level matches rows without a parent, not all rows.
    const bool under = parent.isNone() ? row->parent_id.isNone()
                                       : row->parent_id.isSome() && row->parent_id.get().value == parent.get().value;
    if (!under) continue;
    HelpDataLogic entry({key}, row, globalLogic_);
    if (entry.isActive()) out.push_back(std::move(entry));
  }
  return out;
}

HelpDataLogic HelpRepository::get(const master::generated::HelpId& id) const {
  const auto& data = table_->get_data();
  // Checked before the read so that a missing id ends in the error that names it.
  if (!data.exists(id.value)) {
    throw error::ClientError(NOT_FOUND, "找不到相应的HelpId帮助信息[HelpId = " + id.value + "]");
  }
  return HelpDataLogic(id, data.get(id.value), globalLogic_);
}

}  // namespace vavuzav::common::data::help
