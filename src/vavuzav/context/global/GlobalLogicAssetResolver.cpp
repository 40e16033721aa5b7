// The facade's getters that only the asset groups' contents read.
#include "vavuzav/common/data/banner/feature/FeatureAnnouncementRepository.hpp"
#include "vavuzav/common/data/bonus/LoginBonusRepository.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaRepository.hpp"
#include "vavuzav/common/data/gacha/GachaRepository.hpp"
#include "vavuzav/common/data/item/GeneralEquipmentLogic.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"

namespace vavuzav::context::global {

std::shared_ptr<common::data::item::GeneralEquipmentLogic> GlobalLogic::getGeneralEquipment(lang::Int id) const {
  return std::make_shared<common::data::item::GeneralEquipmentLogic>(master::generated::EquipmentId{id},
                                                                     getLogicAssets());
}

std::shared_ptr<common::data::gacha::GachaRepository> GlobalLogic::getGachaRepository() const {
  return std::make_shared<common::data::gacha::GachaRepository>(getLogicAssets());
}

std::shared_ptr<common::data::boxGacha::BoxGachaRepository> GlobalLogic::getBoxGachaRepository() const {
  return std::make_shared<common::data::boxGacha::BoxGachaRepository>(getLogicAssets());
}

std::shared_ptr<common::data::bonus::LoginBonusRepository> GlobalLogic::getLoginBonusRepository() const {
  return std::make_shared<common::data::bonus::LoginBonusRepository>(getLogicAssets());
}

std::shared_ptr<common::data::banner::feature::FeatureAnnouncementRepository>
GlobalLogic::getFeatureAnnouncementRepository() const {
  return std::make_shared<common::data::banner::feature::FeatureAnnouncementRepository>(getLogicAssets());
}

}  // namespace vavuzav::context::global
