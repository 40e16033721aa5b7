// The display order of a shop list at fixture scale: 500 products, a tenth
// sold out, priced in stones across list orders, sorted as the shop screen
// does on every opening. The anchor runs the one purchase test per product
// that any order needs. Goal: under 2 ms a call.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/asset/master/MasterFileEncoder.hpp"
#include "vavuzav/asset/master/MasterFileReader.hpp"
#include "vavuzav/asset/master/MasterSourcePacker.hpp"
#include "vavuzav/asset/master/SeekableDataInput.hpp"
#include "vavuzav/common/data/config/ConfigLogic.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/player/ShopProductBuyableState.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/shop/ProductIdKind.hpp"
#include "vavuzav/common/data/shop/ShopProductLogic.hpp"
#include "vavuzav/common/data/shop/ShopProductRepository.hpp"
#include "vavuzav/common/time/AppTimeProvider.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/config/AccessCountModeTable.hpp"
#include "vavuzav/master/config/ConfigRow.hpp"
#include "vavuzav/master/config/ConfigTable.hpp"
#include "vavuzav/master/config/TipsLoadingTransitionTable.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/remote/shop/getSalesList/ShopGetSalesListResponseItem.hpp"

namespace {

namespace shop = vavuzav::common::data::shop;
namespace runtime = vavuzav::master::runtime;
namespace am = vavuzav::asset::master;
namespace time = vavuzav::common::time;

// Hands the same bytes to whichever master file is asked for, so each table needs a reader of its
// own.
class OneFileReader final : public am::MasterFileReader {
 public:
  void openForMaster(const std::string&, const std::string&, OpenHandler handler) override {
    // The copy is captured by the getter, which can then open a stream independently of this
    // object's lifetime.
    const auto bytes = file;
    handler(am::MasterStreamGetter{[bytes] { return am::SeekableDataInput::fromBytes(bytes); }, "master"});
  }
  void readDataFile(const std::string&, const std::string&, DataHandler) override {}
  std::vector<std::uint8_t> file;
};

// Turns CSV text into a table by encoding it and reading it back through the master reader. The
// first line must hold the column names; text with that line alone gives a table without rows.
template <class T>
std::shared_ptr<runtime::MasterTable> tableOf(const std::string& csv) {
  OneFileReader reader;
  reader.file = am::encodeMasterFile(am::packCsvSource(csv));
  std::shared_ptr<runtime::MasterTable> got;
  // The result is stored by the callback and returned right after the call, so the reader has to
  // finish within it; openForMaster supplies its stream immediately.
  reader.readMasterFiles(runtime::MasterTableClass::of<T>(), {std::string(T::kMasterPath)},
                         [&](auto table) { got = std::move(table); });
  return got;
}

// The configuration tables the game configuration reads, all zeros.
class ConfigAssets final : public runtime::ILogicAssetContainer {
 public:
  ConfigAssets() {
    std::string names = "#id";
    std::string cells = std::to_string(vavuzav::common::data::config::ConfigLogic::CONFIG_ID);
    // Names and cells grow in step, so the header and the one row have equal numbers of columns
    // whatever kColumns holds. For two columns a and b the text is "#id,a,b" over the
    // configuration id followed by ",0,0".
    for (const auto column : vavuzav::master::config::ConfigRow::kColumns) {
      names += "," + std::string(column);
      cells += ",0";
    }
    tables[std::string(vavuzav::master::config::ConfigTable::kTypeName)] =
        tableOf<vavuzav::master::config::ConfigTable>(names + "\n" + cells + "\n");
    // These two tables have a header and no rows. They are still registered, because the lookup
    // below throws for a table it does not hold.
    tables[std::string(vavuzav::master::config::AccessCountModeTable::kTypeName)] =
        tableOf<vavuzav::master::config::AccessCountModeTable>("#endpoint,mode\n");
    tables[std::string(vavuzav::master::config::TipsLoadingTransitionTable::kTypeName)] =
        tableOf<vavuzav::master::config::TipsLoadingTransitionTable>("#scene,unused\n");
  }
  // Tables are found by type name, so the keys used in the constructor must be the kTypeName of
  // the class that is requested.
  std::shared_ptr<runtime::MasterTable> getMasterTable(const runtime::MasterTableClass& table) const override {
    const auto it = tables.find(std::string(table.name));
    if (it == tables.end()) throw vavuzav::error::ClientError(8013, "not loaded");
    return it->second;
  }
  std::map<std::string, std::shared_ptr<runtime::MasterTable>> tables;
};

// Returns the same moment on every call, so nothing the player logic derives from the time can
// change between iterations or runs.
class FixedClock final : public time::AppTimeProvider {
 public:
  time::AppTime getTime() override { return time::AppTime::make(1.7e12); }
  lang::Option<time::AppTime> getOptionTime() override { return lang::Some(getTime()); }
  double getElapsedTime() override { return 0; }
};

// Members are initialised in the order they are declared: assets and save must stay above the
// player, configuration and repository that are built from them. The constructor's body runs last
// and adds the balance and the products.
struct Fixture {
  Fixture() {
    save->userInfo.vmoney.value = 300;
    for (lang::Int i = 0; i < 500; ++i) {
      shop::ShopProductValues v;
      v.start_time = time::AppTime::make(0);
      // The 500 products share 13 list orders, 38 or 39 to each, so list order alone leaves many
      // ties for the sort to settle.
      v.list_order = i % 13;
      v.buy_max_count = 9;
      // Prices cycle from 0 to 600 in steps of 100. As 7 and 13 have no common factor, price and
      // list order combine in all 91 ways. Product 10, for example, has list order 10, price 300
      // and a stock of 0.
      v.price = lang::Some(shop::ShopPriceValues{shop::PriceKind::Stone, (i % 7) * 100});
      v.kind1 = lang::Some(shop::ShopProductKind{shop::ShopProductKind::Exp{1}});
      auto product = std::make_shared<shop::ShopProductLogic>(shop::ProductIdKind{shop::ProductIdKind::Treasure{{i}}}, v);
      vavuzav::remote::shop::getSalesList::ShopGetSalesListResponseItem record;
      // Every tenth product, 50 in all, gets a stock of 0 and the rest get -1.
      record.stock_quantity = i % 10 == 0 ? 0 : -1;
      // The stock arrives by way of a server record and not through the values above, so it is
      // applied once the product exists.
      product->applyResponse(record);
      products.push_back(std::move(product));
    }
  }
  std::shared_ptr<ConfigAssets> assets = std::make_shared<ConfigAssets>();
  std::shared_ptr<vavuzav::common::data::save::PlayerSaveData> save =
      std::make_shared<vavuzav::common::data::save::PlayerSaveData>();
  vavuzav::common::data::player::PlayerLogic player{save, nullptr, std::make_shared<FixedClock>(), nullptr, nullptr,
                                                    nullptr};
  vavuzav::common::data::config::ConfigLogic config{assets};
  shop::ShopProductRepository repository{assets};
  std::vector<std::shared_ptr<shop::ShopProductPeek>> products;
};

void BM_SortProductsOf500(benchmark::State& state) {
  // The fixture is built before the timed loop and is const, so every iteration sorts the same
  // products from the same starting order.
  const Fixture f;
  for (auto _ : state) {
    // The time passed in, 1000, lies after the products' start time of 0. It is separate from the
    // player's fixed clock, so changing one does not move the other.
    const auto sorted = f.repository.sortProducts(f.products, f.player, time::AppTime::make(1000), f.config);
    benchmark::DoNotOptimize(sorted.data());
  }
}
BENCHMARK(BM_SortProductsOf500)->Unit(benchmark::kMicrosecond);

void BM_Anchor_OnePurchaseTestEach(benchmark::State& state) {
  const Fixture f;
  for (auto _ : state) {
    std::size_t soldOut = 0;
    for (const auto& p : f.products) {
      // getIf gives a null pointer unless the state is OutOfStock, so the comparison adds 1 for
      // each sold-out product and 0 for any other. Using the count keeps the test from being
      // optimised away.
      soldOut += p->canBuy(f.player).getIf<vavuzav::common::data::player::ShopProductBuyableState::OutOfStock>() != nullptr;
    }
    benchmark::DoNotOptimize(soldOut);
  }
}
BENCHMARK(BM_Anchor_OnePurchaseTestEach)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
