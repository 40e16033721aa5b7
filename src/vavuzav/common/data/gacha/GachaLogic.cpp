/*
 * Builds a banner from its row and then answers from it. The constructor finds the row, forms the
 * period from its two times and, where the prize kind asks for it, takes the wildcard ticket ids
 * from the configuration. The getters afterwards read columns of the stored row without another
 * lookup. Those that return a reference point into that row, which the banner keeps alive through
 * values.
 */
#include "vavuzav/common/data/gacha/GachaLogic.hpp"

#include <utility>

#include "vavuzav/common/data/config/ConfigLogic.hpp"
#include "vavuzav/common/data/gacha/GachaPageKind.hpp"
#include "vavuzav/common/data/gacha/GachaPrizeKind.hpp"
#include "vavuzav/common/data/gacha/GachaTables.hpp"
#include "vavuzav/common/data/gacha/GachaValues.hpp"

namespace vavuzav::common::data::gacha {

namespace {

std::shared_ptr<const GachaValues> rowOf(master::generated::GachaId id,
                                         const master::runtime::ILogicAssetContainer& assets) {
  return assets.getMasterTable<GachaTable>()->get_data().get(id.value);
}

}  // namespace

// Members are set in the order the class declares them, and each step needs the one before: the
// row is found through logicAssets and the period is made from the row. The lookup uses the member
// because the assets parameter has been moved from by then.
GachaLogic::GachaLogic(master::generated::GachaId gachaId,
                       std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : id(gachaId),
      logicAssets(std::move(assets)),
      values(rowOf(gachaId, *logicAssets)),
      period(values->start_time, values->end_time) {
  // The configuration is read only for a banner that takes the tickets.
  const auto& prize = values->prize_kind;
  // At most one pair of ids is set, since a prize is one kind at a time. A Character prize without
  // the flag goes on to the Equipment test, fails it too and leaves all four ids absent.
  if (const auto* c = prize.getIf<GachaPrizeKind::Character>(); c && c->value.wildcard_character_ticket_available) {
    const config::ConfigLogic config(logicAssets);
    wildcardOnceCharacterTicketItemId = lang::Some(master::generated::ItemId{config.wildcardOnceCharacterTicketItemId()});
    wildcardTenTimesCharacterTicketItemId =
        lang::Some(master::generated::ItemId{config.wildcardTenTimesCharacterTicketItemId()});
  } else if (const auto* e = prize.getIf<GachaPrizeKind::Equipment>();
             e && e->value.wildcard_equipment_ticket_available) {
    const config::ConfigLogic config(logicAssets);
    wildcardOnceEquipmentTicketItemId = lang::Some(master::generated::ItemId{config.wildcardOnceEquipmentTicketItemId()});
    wildcardTenTimesEquipmentTicketItemId =
        lang::Some(master::generated::ItemId{config.wildcardTenTimesEquipmentTicketItemId()});
  }
}

const std::string& GachaLogic::get_title() const { return values->title; }
const std::string& GachaLogic::get_stringId() const { return values->string_id; }
const std::string& GachaLogic::get_bannerImage() const { return values->banner_image; }
const std::string& GachaLogic::get_noteAsset() const { return values->note; }
const std::string& GachaLogic::get_oddsRarityStringId() const { return values->odds_rarity_string_id; }
bool GachaLogic::get_showPeriod() const { return values->show_period; }
const GachaPageKind& GachaLogic::get_pageKind() const { return values->page_kind; }
const GachaPrizeKind& GachaLogic::get_prizeKind() const { return values->prize_kind; }
// The ticket ids of these getters are the banner's own columns; the wildcard ids come from the
// configuration instead.
lang::Option<master::generated::ItemId> GachaLogic::get_onceTicketItemId() const { return values->once_ticket_item_id; }
lang::Option<master::generated::ItemId> GachaLogic::get_tenTimesTicketItemId() const {
  return values->ten_times_ticket_item_id;
}
lang::Option<master::generated::ItemId> GachaLogic::get_crazyTenTimesTicketItemId() const {
  return values->crazy_ten_times_ticket_item_id;
}
lang::Option<time::AppTime> GachaLogic::get_ticketExpiryTime() const { return values->ticket_expiry_time; }
lang::Int GachaLogic::get_guaranteeRarity() const { return values->guarantee_rarity; }
lang::Int GachaLogic::get_guaranteeNumber() const { return values->guarantee_number; }
bool GachaLogic::canbeTutorial() const { return values->canbe_tutorial; }

}  // namespace vavuzav::common::data::gacha
