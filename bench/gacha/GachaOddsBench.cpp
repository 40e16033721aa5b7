// The odds a banner shows at fixture scale: a rarity table and three entry
// tables of 100 characters each, read into a character odds object whose
// every entry's odds is computed and cut to its text (what the odds screen
// does once per opening). The anchor walks the same 300 rows and sums their
// weights, the least any odds computation reads. Goal: under 2 ms a call.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/asset/master/MasterCsv.hpp"
#include "vavuzav/asset/master/MasterFileEncoder.hpp"
#include "vavuzav/asset/master/MasterFileReader.hpp"
#include "vavuzav/asset/master/MasterSourcePacker.hpp"
#include "vavuzav/asset/master/SeekableDataInput.hpp"
#include "vavuzav/common/data/gacha/CharacterGachaOddsLogic.hpp"
#include "vavuzav/common/data/gacha/GachaLogic.hpp"
#include "vavuzav/common/data/gacha/GachaOddsTables.hpp"
#include "vavuzav/common/data/gacha/GachaOddsTools.hpp"
#include "vavuzav/common/data/gacha/GachaPrizeKind.hpp"
#include "vavuzav/common/data/gacha/GachaTables.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/master/runtime/MasterAssetPath.hpp"
#include "vavuzav/master/runtime/MasterRecordCells.hpp"

namespace {

namespace gacha = vavuzav::common::data::gacha;
namespace runtime = vavuzav::master::runtime;
namespace am = vavuzav::asset::master;

// Answers the one encoded file it holds.
class OneFileReader final : public am::MasterFileReader {
 public:
  // Ignores the path asked for. The getter captures its own copy of the bytes, so a stream can
  // still be opened from it after this reader is gone.
  void openForMaster(const std::string&, const std::string&, OpenHandler handler) override {
    const auto bytes = file;
    handler(am::MasterStreamGetter{[bytes] { return am::SeekableDataInput::fromBytes(bytes); }, "master"});
  }
  // Never calls its handler, so nothing that depends on a data file can be loaded through this
  // reader.
  void readDataFile(const std::string&, const std::string&, DataHandler) override {}
  std::vector<std::uint8_t> file;
};

// Sends the rows through the CSV writer, packer, encoder and master reader, so the benchmark works
// on a table decoded as from a file. The key becomes the first cell and the record's cells follow
// in their own order, so names must list the key column first and then match that order. Several
// rows may share one key.
template <class T, class Row>
std::shared_ptr<runtime::MasterTable> tableOf(const std::vector<std::string>& names,
                                              const std::vector<std::pair<std::string, Row>>& rows) {
  am::Table t{names};
  for (const auto& [key, row] : rows) {
    std::vector<std::string> cells{key};
    for (auto& c : runtime::writeRecordRow(row)) cells.push_back(std::move(c));
    t.push_back(std::move(cells));
  }
  OneFileReader reader;
  reader.file = am::encodeMasterFile(am::packCsvSource(am::writeCsv(t)));
  std::shared_ptr<runtime::MasterTable> got;
  // The callback fills got by reference and got is returned straight after, so this relies on the
  // reader calling back before it returns. openForMaster above answers at once, which allows that.
  reader.readMasterFiles(runtime::MasterTableClass::of<T>(), {std::string(T::kMasterPath)},
                         [&](auto table) { got = std::move(table); });
  return got;
}

// Holds one banner and the four odds tables it points to, keyed by path. The string ids in the
// banner and the prize must match the path endings and row keys below, or the lookups find
// nothing.
class OddsAssets final : public runtime::ILogicAssetContainer {
 public:
  OddsAssets() {
    gacha::GachaValues banner;
    gacha::GachaCharacterPrizeRecord prize;
    prize.character_odds_rarity_3 = "c3";
    prize.character_odds_rarity_4 = "c4";
    prize.character_odds_rarity_5 = "c5";
    banner.prize_kind = gacha::GachaPrizeKind::Character{prize};
    banner.odds_rarity_string_id = "odds";
    banner.guarantee_rarity = 4;
    banner.end_time = vavuzav::common::time::AppTime::make(1000);
    gachas = tableOf<gacha::GachaTable, gacha::GachaValues>(
        {"#id", "start_time", "end_time", "title", "string_id", "banner_image", "note", "show_period", "page_kind",
         "prize_kind", "once_ticket_item_id", "ten_times_ticket_item_id", "crazy_ten_times_ticket_item_id",
         "ticket_expiry_time", "odds_rarity_string_id", "guarantee_rarity", "guarantee_number", "canbe_tutorial",
         "list_order"},
        {{"1", banner}});
    // Three rows share the key "odds", one for each rarity. The weights add up to 785 + 180 + 35 =
    // 1000, so the rarities have shares of 78.5%, 18% and 3.5%.
    byPath["/gacha_odds/odds"] = tableOf<gacha::GachaRarityOddsTable, gacha::GachaRarityOddsValues>(
        {"#id", "rarity", "weight"}, {{"odds", {3, 785}}, {"odds", {4, 180}}, {"odds", {5, 35}}});
    for (lang::Int rarity = 3; rarity <= 5; ++rarity) {
      std::vector<std::pair<std::string, gacha::GachaOddsValues>> rows;
      const std::string id = "c" + std::to_string(rarity);
      // Ids run from 3000 to 3099 for rarity 3 and likewise from 4000 and 5000, so they do not
      // overlap. Weights cycle from 1 to 7 and every tenth row has odds_up set. A table's weights
      // add up to 14 cycles of 28 plus 1 and 2, which is 395.
      for (lang::Int k = 0; k < 100; ++k) rows.push_back({id, {rarity * 1000 + k, rarity, 1 + k % 7, k % 10 == 0, false}});
      byPath["/gacha_odds/" + id] = tableOf<gacha::GachaOddsTable, gacha::GachaOddsValues>(
          {"#id", "character_id", "rarity", "weight", "odds_up", "to_use_as_trial_reading_forced"}, rows);
    }
  }
  std::shared_ptr<runtime::MasterTable> getMasterTable(const runtime::MasterTableClass& table) const override {
    // Only the banner table is served by class; asking for another one throws, so a new dependency
    // of the odds code shows up at once and not as a null table.
    if (table.name != gacha::GachaTable::kTypeName) throw vavuzav::error::ClientError(8013, "not loaded");
    return gachas;
  }
  std::shared_ptr<runtime::MasterTable> getMasterTableWithPath(const runtime::MasterAssetPath& path) const override {
    // at() throws for a path that was not stored, so a mistyped id stops the benchmark.
    return byPath.at(path.value.path);
  }
  std::shared_ptr<runtime::MasterTable> gachas;
  std::map<std::string, std::shared_ptr<runtime::MasterTable>> byPath;
};

void BM_CharacterOddsOf300Entries(benchmark::State& state) {
  const auto assets = std::make_shared<OddsAssets>();
  // The tables and the banner are built before the loop, so encoding and decoding them is not
  // timed.
  const gacha::GachaLogic banner({1}, assets);
  for (auto _ : state) {
    // The odds object is made anew in every iteration, so reading the tables and working out the
    // odds are part of the time.
    const auto odds = banner.getGuaranteeCharacterOdds();
    std::size_t chars = 0;
    // Adding up the text lengths makes each formatted text count towards the result, so the
    // compiler cannot drop the formatting.
    for (const auto& entry : odds->getCharacters()) chars += gacha::GachaOddsTools::formatOdds(entry->get_odds()).size();
    benchmark::DoNotOptimize(chars);
  }
}
BENCHMARK(BM_CharacterOddsOf300Entries)->Unit(benchmark::kMicrosecond);

void BM_Anchor_SumTheSameRows(benchmark::State& state) {
  const auto assets = std::make_shared<OddsAssets>();
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (const char* id : {"c3", "c4", "c5"}) {
      // The rows are fetched inside the loop as well, so the anchor includes the path lookup and
      // row access, not just the addition. With the tables above the sum is 3 x 395 = 1185.
      const auto rows = gacha::GachaOddsTools::rowsAt<gacha::GachaOddsTable, gacha::GachaOddsValues>(
          *assets, gacha::GachaOddsTools::getCharacterOddsPath(id), id);
      for (const auto& row : *rows) sum += row.weight;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Anchor_SumTheSameRows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
