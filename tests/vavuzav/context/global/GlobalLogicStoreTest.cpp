// The facade's store-product catalogue: built on first use from the loaded
// data's purchase counts and kept with them until the caches clear, so a
// catalogue never mixes the counts of two loadings.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "vavuzav/common/data/payment/PaymentLogic.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForPayment.hpp"
#include "vavuzav/context/global/GlobalLogicForRemote.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::context::global {
namespace {

using Counts = std::map<master::generated::StoreProductId, lang::Int>;

TEST(GlobalLogicStore, TheCatalogueKeepsItsPurchaseCountsUntilTheCachesClear) {
  const auto status = std::make_shared<reproduce::LogicStatus>();
  const auto global = std::make_shared<GlobalLogic>(status, nullptr);
  // Before any loading there are no counts.
  EXPECT_TRUE(global->getPurchasedTimesList().isNone());
  EXPECT_EQ(global->get_payment()->purchasedTimesOf({"pack"}), 0);
  global->clearCache();

  common::data::save::LoadedData loaded;
  loaded.purchasedTimesList = lang::Some(Counts{{{"pack"}, 1}});
  status->loadedData = lang::Some(loaded);
  const auto first = global->get_payment();
  EXPECT_EQ(first->purchasedTimesOf({"pack"}), 1);
  status->loadedData.get().purchasedTimesList = lang::Some(Counts{{{"pack"}, 3}});
  // The payment section's, the server client's and the data logics' views
  // hand out the same one.
  GlobalLogicForPayment& payment = *global;
  GlobalLogicForRemote& remote = *global;
  GlobalLogicForDataLogic& data = *global;
  EXPECT_EQ(payment.get_payment(), first);
  EXPECT_EQ(remote.get_payment(), first);
  EXPECT_EQ(data.get_payment(), first);
  EXPECT_EQ(first->purchasedTimesOf({"pack"}), 1);

  global->clearCache();
  const auto second = global->get_payment();
  EXPECT_NE(second, first);
  EXPECT_EQ(second->purchasedTimesOf({"pack"}), 3);
}

}  // namespace
}  // namespace vavuzav::context::global
