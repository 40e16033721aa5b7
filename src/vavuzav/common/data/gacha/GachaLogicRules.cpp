// A banner's period and availability, tickets, movies, odds views, trial
// reading, feature content and assets.
#include <string>
#include <utility>

#include "lang/NumberText.hpp"
#include "lang/Show.hpp"
#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/logic/MasterGroupAssetPath.hpp"
#include "vavuzav/common/data/character/GeneralCharacterLogic.hpp"
#include "vavuzav/common/data/gacha/CharacterGachaOddsLogic.hpp"
#include "vavuzav/common/data/gacha/EquipmentGachaOddsLogic.hpp"
#include "vavuzav/common/data/gacha/GachaFeatureContentLogic.hpp"
#include "vavuzav/common/data/gacha/GachaFeatureContentValues.hpp"
#include "vavuzav/common/data/gacha/GachaLogic.hpp"
#include "vavuzav/common/data/gacha/GachaOddsTables.hpp"
#include "vavuzav/common/data/gacha/GachaOddsTools.hpp"
#include "vavuzav/common/data/gacha/GachaPageKind.hpp"
#include "vavuzav/common/data/gacha/GachaPrizeKind.hpp"
#include "vavuzav/common/data/gacha/GachaTables.hpp"
#include "vavuzav/common/data/gacha/GachaValues.hpp"
#include "vavuzav/common/data/item/ItemLogic.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::gacha {

namespace {

// Raised by ticketPage and ticketOf alike when the banner leaves unset the ticket that its page or
// draw kind needs.
constexpr lang::Int kTicketNotSetCode = 7232;
// Raised by getTicketName for a draw kind that no ticket pays for.
constexpr lang::Int kNotTicketCode = 2053;
// Raised by both movie id getters when the prize is not a character one.
constexpr lang::Int kNoMovieCode = 2043;

// An unset item counts as not held, so a banner without that ticket gives false here instead of an
// error.
bool holds(const player::PlayerLogic& player, const lang::Option<master::generated::ItemId>& item) {
  return item && player.hasItem(item.get());
}

// Stricter than holds: a page drawn with a ticket must have that ticket set, so an unset one
// throws 7232, while false means just that the player has none.
bool ticketPage(const player::PlayerLogic& player, const lang::Option<master::generated::ItemId>& item,
                const char* missing) {
  if (!item) throw error::ClientError(kTicketNotSetCode, missing);
  return player.hasItem(item.get());
}

// Asks no player: the ticket must be set on the banner, whether or not anybody holds it.
master::generated::ItemId ticketOf(const lang::Option<master::generated::ItemId>& item, const char* missing) {
  if (!item) throw error::ClientError(kTicketNotSetCode, missing);
  return item.get();
}

// The table type has to be named by the caller. The three odds tables share the "/gacha_odds"
// prefix, so the path text alone does not tell which class reads it.
template <class Table>
::vavuzav::asset::logic::MasterGroupAssetPath masterOf(const master::runtime::MasterAssetPath& path) {
  return ::vavuzav::asset::logic::MasterGroupAssetPath::createFromPath(path.value.path,
                                                             master::runtime::MasterTableClass::of<Table>());
}

}  // namespace

// For a ticket holder the expiry replaces the plain end as it stands; the two are not compared.
// Without a held ticket, or with no expiry set, the plain end applies.
time::AppTime GachaLogic::getExtendedEndTime(const player::PlayerLogic& player) const {
  // Only the banner's own once and ten-times tickets extend it.
  const bool holder = holds(player, values->once_ticket_item_id) || holds(player, values->ten_times_ticket_item_id);
  if (holder && values->ticket_expiry_time) return values->ticket_expiry_time.get();
  return get_endTime();
}

// The start is the same for everybody; extend moves just the end, and only for a player who holds
// a ticket that getExtendedEndTime accepts. With extend false the player has no influence.
bool GachaLogic::isWithinPeriod(const player::PlayerLogic& player, time::AppTime now, bool extend) const {
  const time::TimeRange range(get_startTime(), extend ? getExtendedEndTime(player) : get_endTime());
  return range.isWithin(now);
}

// Whether this player may draw now: first the period, then the rule of the page kind. Callers must
// be ready for a throw as well as false, since a ticket page without its ticket set is an error.
bool GachaLogic::isAvailable(const player::PlayerLogic& player, time::AppTime now, bool extend) const {
  // Tested before the page kind, so a banner outside its period gives false even where its ticket
  // is not set and ticketPage would throw.
  if (!isWithinPeriod(player, now, extend)) return false;
  const auto& page = values->page_kind;
  if (page.is<GachaPageKind::Normal>()) return true;
  // The player's data decides, looked up by this banner's id.
  if (page.is<GachaPageKind::TenTimesPerAccount>()) return player.getGachaDrawableTenTimesPerAccount(id);
  if (page.is<GachaPageKind::OneTimeTicketOnly>()) {
    return ticketPage(player, values->once_ticket_item_id, "単発ガチャを引くためのチケットが設定されていません");
  }
  if (page.is<GachaPageKind::TenTimesTicketOnly>()) {
    return ticketPage(player, values->ten_times_ticket_item_id, "10連ガチャを引くためのチケットが設定されていません");
  }
  // This ticket opens the page but does not extend the period: past the plain end, holding it
  // alone is not enough, even with extend true.
  if (page.is<GachaPageKind::CrazyTenTimesTicketOnly>()) {
    return ticketPage(player, values->crazy_ten_times_ticket_item_id, "疯狂十连券不存在");
  }
  throw error::ClientError(9100, std::string("TODO xxxxxxxxxx-70885\u3000关于isGachaAvailable方法，对扭蛋页面类型:") +
                                     lang::show(page) + "的case分支未安装");
}

// Matches the same two tickets that extend the period. An unset ticket equals no item, so a banner
// without tickets gives false for any id.
bool GachaLogic::ticketApplicable(master::generated::ItemId item) const {
  return values->once_ticket_item_id == lang::Some(item) || values->ten_times_ticket_item_id == lang::Some(item);
}

// Works in two steps: the draw kind picks an item id, then the global data gives that item's name.
// Throws 7232 when the kind's ticket is not set and 2053 when the kind is not a ticket kind.
std::string GachaLogic::getTicketName(GachaDrawKind kind, const context::global::GlobalLogicForSection& global) const {
  const char* kWildcardTen = "ワイルドカードで10連ガチャを引くためのチケットが設定されていません";
  const char* kWildcardOnce = "ワイルドカードで1回ガチャを引くためのチケットが設定されていません";
  master::generated::ItemId item{};
  if (kind == GachaDrawKind::OnceTicket) {
    item = ticketOf(values->once_ticket_item_id, "単発連ガチャを引くためのチケットが設定されていません");
  } else if (kind == GachaDrawKind::TenTimesTicket) {
    item = ticketOf(values->ten_times_ticket_item_id, "10連ガチャを引くためのチケットが設定されていません");
  } else if (kind == GachaDrawKind::CrazyTenTimesTicket) {
    item = ticketOf(values->crazy_ten_times_ticket_item_id, "不存在疯狂十连抽扭蛋券");
  } else if (kind == GachaDrawKind::WildcardTenTimesCharacterTicket) {
    // The wildcard ids come from the banner logic itself, not from its values row as the three
    // above do. Character and equipment have separate ids but share one message per draw count.
    item = ticketOf(wildcardTenTimesCharacterTicketItemId, kWildcardTen);
  } else if (kind == GachaDrawKind::WildcardTenTimesEquipmentTicket) {
    item = ticketOf(wildcardTenTimesEquipmentTicketItemId, kWildcardTen);
  } else if (kind == GachaDrawKind::WildcardOnceCharacterTicket) {
    item = ticketOf(wildcardOnceCharacterTicketItemId, kWildcardOnce);
  } else if (kind == GachaDrawKind::WildcardOnceEquipmentTicket) {
    item = ticketOf(wildcardOnceEquipmentTicketItemId, kWildcardOnce);
  } else if (kind == GachaDrawKind::OncePerDay || kind == GachaDrawKind::TenTimesPerAccount) {
    // Same code as the branch below; the text alone sets these two kinds apart, so a caller that
    // checks the code sees no difference.
    throw error::ClientError(kNotTicketCode, "指定的种类不是券(仅限有偿)");
  } else {
    throw error::ClientError(kNotTicketCode, "指定的种类不是券");
  }
  return global.getItem(item.value).get_name();
}

// Character prizes alone carry movie ids, so ask for the prize kind first or expect 2043. The
// reference points into the banner's values and must not outlive them.
const std::string& GachaLogic::get_movieId() const {
  const auto* c = values->prize_kind.getIf<GachaPrizeKind::Character>();
  if (c == nullptr) throw error::ClientError(kNoMovieCode, "扭蛋(" + values->string_id + ")为不存在动画ID的扭蛋");
  return c->value.movie_id;
}

// Same precondition and lifetime as get_movieId, for the movie of the guarantee draw.
const std::string& GachaLogic::get_guaranteeMovieId() const {
  const auto* c = values->prize_kind.getIf<GachaPrizeKind::Character>();
  if (c == nullptr) throw error::ClientError(kNoMovieCode, "扭蛋(" + values->string_id + ")为不存在动画ID的扭蛋");
  return c->value.guarantee_movie_id;
}

// A movie id of "abc" gives "gacha/abc". Both path getters pass on the 2043 of the id getter they
// call.
std::string GachaLogic::getGachaConfigAssetPath() const { return "gacha/" + get_movieId(); }
std::string GachaLogic::getGuaranteeGachaConfigAssetPath() const { return "gacha/" + get_guaranteeMovieId(); }

// Builds a new odds object on each call, so keep the result when several values are read from it.
// Throws 2051 unless the prize is a character one.
std::shared_ptr<const CharacterGachaOddsPeek> GachaLogic::getCharacterOddsOfGroup(GachaOddsGroupKind group) const {
  const auto* c = values->prize_kind.getIf<GachaPrizeKind::Character>();
  if (c == nullptr) throw error::ClientError(2051, "扭蛋ID=" + lang::intToText(id.value) + " 不是角色扭蛋");
  const GachaOddsCharacterStringIdCollection ids{c->value.character_odds_rarity_3, c->value.character_odds_rarity_4,
                                                 c->value.character_odds_rarity_5};
  // The odds get their own copy of this banner, since a plain this gives no shared ownership; they
  // stay valid after the banner they were asked from is gone.
  return std::make_shared<CharacterGachaOddsLogic>(std::make_shared<const GachaLogic>(*this), ids, group, logicAssets);
}

// The equipment twin of getCharacterOddsOfGroup, with 2052 for another prize kind and the same
// copy of the banner inside the result.
std::shared_ptr<const EquipmentGachaOddsPeek> GachaLogic::getEquipmentOddsOfGroup(GachaOddsGroupKind group) const {
  const auto* e = values->prize_kind.getIf<GachaPrizeKind::Equipment>();
  if (e == nullptr) throw error::ClientError(2052, "扭蛋ID=" + lang::intToText(id.value) + " 不是装备扭蛋");
  const GachaOddsEquipmentStringIdCollection ids{e->value.equipment_odds_rarity_3, e->value.equipment_odds_rarity_4,
                                                 e->value.equipment_odds_rarity_5};
  return std::make_shared<EquipmentGachaOddsLogic>(std::make_shared<const GachaLogic>(*this), ids, group, logicAssets);
}

// Serves callers that need rarity chances without knowing the prize kind. Whatever is not a
// character prize goes to the equipment side, which throws 2052 if it is not equipment either.
std::shared_ptr<const GachaRarityOddsPeek> GachaLogic::getRarityOddsOfGroup(GachaOddsGroupKind group) const {
  if (values->prize_kind.is<GachaPrizeKind::Character>()) return getCharacterOddsOfGroup(group);
  return getEquipmentOddsOfGroup(group);
}

// The characters this banner offers for trial reading, in the order of its odds. A closed trial
// period or another prize kind gives an empty list, not an error, so callers can run it over mixed
// banners.
std::vector<std::shared_ptr<character::GeneralCharacterLogic>> GachaLogic::getTrialReadingCharacters(
    const player::PlayerLogic& player, time::AppTime now) const {
  std::vector<std::shared_ptr<character::GeneralCharacterLogic>> out;
  // Leaves before the odds are asked for, so a banner outside its trial period does not need them.
  if (!isWithinPeriodForTrialReading(player, now)) return out;
  const auto* c = values->prize_kind.getIf<GachaPrizeKind::Character>();
  if (c == nullptr) return out;
  // The banner's setting decides whether odds-up entries count; forced entries pass either way.
  const bool oddsUp = c->value.to_use_odds_up_as_trial_reading;
  for (const auto& entry : getCharacterOdds()->getCharacters()) {
    if (entry->getTrialReading(oddsUp)) {
      out.push_back(std::make_shared<character::GeneralCharacterLogic>(entry->get_characterId(), logicAssets));
    }
  }
  return out;
}

// The feature rows of this banner, keyed by feature index. The id is tested before the lookup so
// that a banner without features fails with 2032 and its id in the message.
std::shared_ptr<const master::runtime::MasterMap<lang::Int, std::shared_ptr<const GachaFeatureContentValues>>>
GachaLogic::getFeatureImageValues() const {
  const auto& data = logicAssets->getMasterTable<GachaFeatureContentTable>()->get_data();
  if (!data.exists(id.value)) {
    throw error::ClientError(2032, "与扭蛋ID: " + lang::intToText(id.value) + " 相匹配的特辑图片不存在");
  }
  return data.get(id.value);
}

// Follows the key order of the feature map. A banner without features throws 2032 from
// getFeatureImageValues; it does not give an empty list.
std::vector<std::shared_ptr<const IGachaFeatureContentLogic>> GachaLogic::getFeatureImages() const {
  std::vector<std::shared_ptr<const IGachaFeatureContentLogic>> out;
  for (const lang::Int index : getFeatureImageValues()->keys()) out.push_back(getFeatureImage(index));
  return out;
}

std::shared_ptr<const IGachaFeatureContentLogic> GachaLogic::getFeatureImage(lang::Int index) const {
  return std::make_shared<GachaFeatureContentLogic>(id.value, index, logicAssets);
}

// Collects what has to be loaded for this banner: its rarity table, its note page and the three
// entry tables of its prize kind. The paths come from GachaOddsTools, as they do when the odds are
// read, so both sides must keep using it to name the same tables.
void GachaLogic::resolveAssetPathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const {
  builder.addMaster(masterOf<GachaRarityOddsTable>(GachaOddsTools::getRarityOddsPath(values->odds_rarity_string_id)));
  builder.html().add(values->note);
  if (const auto* c = values->prize_kind.getIf<GachaPrizeKind::Character>()) {
    // The list holds pointers, so the three id strings are not copied.
    for (const auto* oddsId :
         {&c->value.character_odds_rarity_3, &c->value.character_odds_rarity_4, &c->value.character_odds_rarity_5}) {
      builder.addMaster(masterOf<GachaOddsTable>(GachaOddsTools::getCharacterOddsPath(*oddsId)));
    }
  } else if (const auto* e = values->prize_kind.getIf<GachaPrizeKind::Equipment>()) {
    // Same path prefix as the character tables but another table class, so the type given to
    // masterOf must change along with the path function.
    for (const auto* oddsId :
         {&e->value.equipment_odds_rarity_3, &e->value.equipment_odds_rarity_4, &e->value.equipment_odds_rarity_5}) {
      builder.addMaster(masterOf<EquipmentGachaOddsTable>(GachaOddsTools::getEquipmentOddsPath(*oddsId)));
    }
  }
}

}  // namespace vavuzav::common::data::gacha
