/*
 * Builds gacha rows in memory and stores them as a table that the logics under test can read. A
 * test makes a prize with one of the two prize helpers, passes it to gachaRow for a complete
 * banner, changes single fields where it needs to, and hands the rows with their ids to
 * putGachaRows.
 */
#include "vavuzav/common/data/gacha/support/GachaFixture.hpp"

#include "vavuzav/common/data/gacha/GachaPageKind.hpp"
#include "vavuzav/common/data/gacha/GachaPrizeKind.hpp"
#include "vavuzav/common/data/gacha/GachaTables.hpp"

namespace vztest {

namespace gacha = vavuzav::common::data::gacha;
using vavuzav::common::time::AppTime;

// Fields not set here keep the defaults of GachaValues, and tests rely on it: the ticket for ten
// draws and the ticket expiry are expected to be empty.
gacha::GachaValues gachaRow(double start, double end, gacha::GachaPrizeKind prize) {
  gacha::GachaValues v;
  v.start_time = AppTime::make(start);
  v.end_time = AppTime::make(end);
  v.title = "Banner";
  v.string_id = "g";
  // The costs are for a single draw, for ten draws and for the daily paid draw, in this order.
  v.page_kind = gacha::GachaPageKind::Normal{{50, 500, 30}};
  v.prize_kind = std::move(prize);
  v.once_ticket_item_id = lang::Some(vavuzav::master::generated::ItemId{21});
  v.odds_rarity_string_id = "odds";
  v.guarantee_rarity = 5;
  v.guarantee_number = 1;
  return v;
}

// The three ids name the character odds tables per rarity; they are taken by value and moved into
// the record.
gacha::GachaPrizeKind characterPrize(bool wildcard, std::string rarity3, std::string rarity4, std::string rarity5) {
  gacha::GachaCharacterPrizeRecord r;
  r.character_odds_rarity_3 = std::move(rarity3);
  r.character_odds_rarity_4 = std::move(rarity4);
  r.character_odds_rarity_5 = std::move(rarity5);
  r.wildcard_character_ticket_available = wildcard;
  return gacha::GachaPrizeKind::Character{r};
}

// Sets only the flag and leaves the odds table ids at their defaults, so tests of equipment odds
// pass their table ids themselves.
gacha::GachaPrizeKind equipmentPrize(bool wildcard) {
  gacha::GachaEquipmentPrizeRecord r;
  r.wildcard_equipment_ticket_available = wildcard;
  return gacha::GachaPrizeKind::Equipment{r};
}

void putGachaRows(AbilityAssets& assets, const std::vector<std::pair<lang::Int, gacha::GachaValues>>& rows) {
  std::vector<std::pair<std::vector<std::string>, gacha::GachaValues>> cells;
  // The number becomes text because the key column of a row is held as strings.
  for (const auto& [id, row] : rows) cells.push_back({{std::to_string(id)}, row});
  assets.put<gacha::GachaTable>(csvSource<gacha::GachaValues>(
      {"#id", "start_time", "end_time", "title", "string_id", "banner_image", "note", "show_period", "page_kind",
       "prize_kind", "once_ticket_item_id", "ten_times_ticket_item_id", "crazy_ten_times_ticket_item_id",
       "ticket_expiry_time", "odds_rarity_string_id", "guarantee_rarity", "guarantee_number", "canbe_tutorial",
       "list_order"},
      cells));
}

}  // namespace vztest
