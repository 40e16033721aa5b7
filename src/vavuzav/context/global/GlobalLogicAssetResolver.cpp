// The facade's getters that only the asset groups' contents read.
#include "vavuzav/common/data/item/GeneralEquipmentLogic.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"

namespace vavuzav::context::global {

std::shared_ptr<const common::data::item::GeneralEquipmentPeek> GlobalLogic::getGeneralEquipment(lang::Int id) const {
  return std::make_shared<common::data::item::GeneralEquipmentLogic>(master::generated::EquipmentId{id},
                                                                     getLogicAssets());
}

}  // namespace vavuzav::context::global
