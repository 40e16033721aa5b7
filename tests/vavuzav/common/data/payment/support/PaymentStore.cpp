/*
 * Prepares a world for store-product tests: the constructor fixes the limits and the player's
 * stones, and a test then adds just the tables it needs. The tables go into the world's one asset
 * container, which is also what tables hands out, so products or items are put there before a
 * logic looks them up. The player's side lives in the save data, where a later change such as the
 * month card days reaches the player without building anything again.
 */
#include "PaymentStore.hpp"

#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/config/ConfigLogic.hpp"
#include "vavuzav/common/data/item/support/ItemFixture.hpp"
#include "vavuzav/common/data/payment/AndroidPaymentValues.hpp"
#include "vavuzav/common/data/payment/PaymentProductLogic.hpp"
#include "vavuzav/common/data/payment/PaymentTables.hpp"
#include "vavuzav/common/data/player/support/PlayerFixture.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"

namespace vztest {

using namespace vavuzav::common::data::payment;

PaymentStore::PaymentStore() {
  putConfig(*w.assets, {{"max_virtual_money", "1000"}, {"max_mana", "1000"}});
  // 600 + 300 makes 900 of the 1000 allowed, which leaves room for exactly 100 more stones.
  w.save->userInfo.vmoney.value = 600;
  w.save->userInfo.free_vmoney.value = 300;
}

PaymentStore::~PaymentStore() = default;

std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> PaymentStore::tables() const { return w.assets; }

StoneBuyableState PaymentStore::bought(const PaymentProductLogic& product, double nowMs) const {
  // The configuration is made anew over the world's assets for each call, and the time is given in
  // milliseconds.
  return product.canBeBought(*w.player, vavuzav::common::data::config::ConfigLogic(w.assets),
                             vavuzav::common::time::AppTime::make(nowMs));
}

std::shared_ptr<const vavuzav::context::global::GlobalLogicForSection> PaymentStore::itemFacade() {
  putItemTables(*w.assets);
  return std::make_shared<vavuzav::context::global::GlobalLogic>(
      std::make_shared<vavuzav::context::reproduce::LogicStatus>(), w.assets);
}

void PaymentStore::putAndroidPayments(
    const std::vector<std::pair<std::vector<std::string>, AndroidPaymentValues>>& rows) {
  // The id column stands first, ahead of the value's own fields, which is why each row is a pair
  // of its id cells and its values.
  w.assets->put<AndroidPaymentTable>(csvSource<AndroidPaymentValues>(
      {"#id", "name", "text", "detail", "thumbnail_id", "price", "charge_vmoney_num", "free_vmoney_num", "kind1",
       "kind2", "kind3", "kind4", "kind5", "kind6", "feature", "purchase_restriction_period", "page_kind",
       "list_order", "required_main_quest_id", "start_time", "end_time"},
      rows));
}

void PaymentStore::setMonthCardRemainDays(lang::Int days) { w.save->userInfo.month_card_remain_days = days; }

}  // namespace vztest
