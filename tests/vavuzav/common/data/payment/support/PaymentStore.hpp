#pragma once
// The store products' fixture: the owned world (OwnedWorld.hpp) with a
// stone maximum of 1000 and a mana maximum of 1000 in the configuration,
// and a player holding 600 paid and 300 free stones. Its bodies are in
// PaymentStore.cpp, compiled once: they build the player, the tables from
// master rows and the facade, which a test file would each compile again.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/character/support/OwnedWorld.hpp"
#include "vavuzav/common/data/payment/AndroidPaymentValuesFwd.hpp"
#include "vavuzav/common/data/payment/StoneBuyableState.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::payment {
class PaymentProductLogic;
}  // namespace vavuzav::common::data::payment
namespace vavuzav::context::global {
class GlobalLogicForSection;
}  // namespace vavuzav::context::global

namespace vztest {

struct PaymentStore {
  PaymentStore();
  ~PaymentStore();

  // The world's tables as the logics take them.
  std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> tables() const;
  // The product's purchase test for the world's player at `nowMs`.
  vavuzav::common::data::payment::StoneBuyableState bought(
      const vavuzav::common::data::payment::PaymentProductLogic& product, double nowMs) const;
  // The item tables of ItemFixture.hpp put, and a facade over the tables
  // with a new logic status.
  std::shared_ptr<const vavuzav::context::global::GlobalLogicForSection> itemFacade();
  // The store-product table of these rows (each led by its id), in order.
  void putAndroidPayments(
      const std::vector<std::pair<std::vector<std::string>, vavuzav::common::data::payment::AndroidPaymentValues>>& rows);
  void setMonthCardRemainDays(lang::Int days);

  OwnedWorld w;
};

}  // namespace vztest
