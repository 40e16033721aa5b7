/*
 * Looks up the row of a placed item and builds the one item it names, executable or obtainable.
 */
#include "vavuzav/common/data/battle/yakumono/directInstantItem/DirectInstantItemSource.hpp"

#include <utility>

#include "vavuzav/common/data/battle/yakumono/YakumonoTables.hpp"

namespace vavuzav::common::data::battle::yakumono::directInstantItem {

DirectInstantItemSource::DirectInstantItemSource(const std::string& id, YakumonoAvailableTime availableTime,
                                                 lang::Int level, general::ElementKind element,
                                                 std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : availableTime(std::move(availableTime)) {
  const auto table = logicAssets->getMasterTable<DirectInstantItemTable>();
  // The row is copied, and the id must have one, since the result is dereferenced.
  values = *table->get_data().get(id);
  if (const auto* executable = values.direct_instant_item.getIf<DirectInstantItemKind::Executable>()) {
    // Set for this kind only; an obtainable item leaves framesToRepop at its default.
    framesToRepop = lang::Some(executable->value.frames_to_repop);
    instant_item = item::InstantItem::Executable{std::make_shared<const item::ExecutableInstantItemSource>(
        executable->value.executable_instant_item_id, level, element, logicAssets)};
  } else {
    // Any kind that is not executable is read as obtainable, so a new kind needs its own branch
    // ahead of this. The element plays no part here.
    instant_item = item::InstantItem::Obtainable{std::make_shared<const item::ObtainableInstantItemSource>(
        values.direct_instant_item.as<DirectInstantItemKind::Obtainable>().value.obtainable_instant_item_id, level,
        *logicAssets)};
  }
}

}  // namespace vavuzav::common::data::battle::yakumono::directInstantItem
