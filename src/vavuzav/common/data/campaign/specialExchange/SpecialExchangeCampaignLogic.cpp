/*
 * Answers for one special exchange campaign, joining its fixed master rows with the player's
 * changing status. The constructor reads the campaign row first, and the row's type then decides
 * whether the character or the equipment list is loaded and which gacha ticket applies. Period
 * tests compare times at seconds accuracy, and the scene and expired-ticket answers combine them
 * with the status. The id lists are built on first use, and the rarity queries filter them.
 */
#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignLogic.hpp"

#include <string>
#include <utility>

#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignTables.hpp"
#include "vavuzav/common/data/character/GeneralCharacterLogic.hpp"
#include "vavuzav/common/data/config/ConfigLogic.hpp"
#include "vavuzav/common/data/item/GeneralEquipmentLogic.hpp"
#include "vavuzav/common/data/item/ItemLogic.hpp"
#include "vavuzav/common/data/player/LogicStatusForPlayerLogic.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::campaign::specialExchange {

namespace {

using Type = SpecialExchangeCampaignType;
using Assets = master::runtime::ILogicAssetContainer;

const SpecialExchangeCampaignValues& rowOf(const Assets& assets, lang::Int id) {
  return *assets.getMasterTable<SpecialExchangeCampaignTable>()->get_data().get(id);
}

// None marks a campaign of the other type, and its table is then not read;
// get_exchangeCharacterIdList relies on this to refuse the call.
lang::Option<std::vector<SpecialExchangeCampaignCharacterValues>> charactersOf(const Assets& assets, lang::Int id,
                                                                              Type type) {
  if (type != Type::Character) return lang::None;
  return lang::Some(*assets.getMasterTable<SpecialExchangeCampaignCharacterTable>()->get_data().get(id));
}

lang::Option<std::vector<SpecialExchangeCampaignEquipmentValues>> equipmentOf(const Assets& assets, lang::Int id,
                                                                             Type type) {
  if (type != Type::Equipment) return lang::None;
  return lang::Some(*assets.getMasterTable<SpecialExchangeCampaignEquipmentTable>()->get_data().get(id));
}

lang::Int gachaTicketOf(const std::shared_ptr<const Assets>& assets, Type type) {
  const config::ConfigLogic config(assets);
  return type == Type::Character ? config.wildcardTenTimesCharacterTicketItemId()
                                 : config.wildcardTenTimesEquipmentTicketItemId();
}

// Both sides of every period test pass through here, so a difference in milliseconds within one
// second can't decide the result.
double secondsOf(time::AppTime t) { return time::AppTime::getTime(time::AppTime::toSecondsAccuracy(t)); }

// The argument is the list that was asked for, so the message names the campaign as being of the
// opposite type. Being noreturn, it lets the getters read their rows right after the check.
[[noreturn]] void wrongType(Type asked) {
  throw error::ClientError(SpecialExchangeCampaignLogic::WRONG_TYPE,
                           asked == Type::Character ? "对以装备为对象的特别活动，尝试获得角色ID的列表"
                                                    : "对以角色为对象的特别活动，尝试获得装备ID的列表");
}

}  // namespace

// The parameters are moved from, so the later initialisers read the members instead. Members are
// set up in the order the class declares them, not the order written here: id and logicAssets must
// be declared before values, and values before the three members that depend on its type.
SpecialExchangeCampaignLogic::SpecialExchangeCampaignLogic(
    lang::Int id_, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_,
    std::shared_ptr<const player::LogicStatusForPlayerLogic> logicStatus_)
    : id(id_),
      logicAssets(std::move(logicAssets_)),
      logicStatus(std::move(logicStatus_)),
      values(rowOf(*logicAssets, id)),
      characterValues(charactersOf(*logicAssets, id, values.type)),
      equipmentValues(equipmentOf(*logicAssets, id, values.type)),
      gachaTicketItemId(gachaTicketOf(logicAssets, values.type)) {}

// Both end seconds are included: a time anywhere in the second of the end still counts.
bool SpecialExchangeCampaignLogic::isWithinCampaignPeriod(time::AppTime time) const {
  const double t = secondsOf(time);
  return secondsOf(values.campaign_start_time) <= t && t <= secondsOf(values.campaign_end_time);
}

bool SpecialExchangeCampaignLogic::isWithinExchangePeriod(time::AppTime time) const {
  const double t = secondsOf(time);
  return secondsOf(values.exchange_start_time) <= t && t <= secondsOf(values.exchange_end_time);
}

// Starts one second after the last that isWithinExchangePeriod accepts. Before the exchange opens,
// both answer false.
bool SpecialExchangeCampaignLogic::isOverExchangePeriod(time::AppTime time) const {
  return secondsOf(time) > secondsOf(values.exchange_end_time);
}

// Searched anew on each call, so a change in the player's status shows at once. The first record
// with this id wins, and none means the player has no record of the campaign.
lang::Option<SpecialExchangeCampaignStatus> SpecialExchangeCampaignLogic::get_status() const {
  for (const auto& record : logicStatus->getSpecialExchangeCampaignList()) {
    if (record.campaign_id.value == id) return lang::Some(record.status);
  }
  return lang::None;
}

// Needs both a ticket still held and the exchange end passed; a player without a record has no
// expired ticket.
bool SpecialExchangeCampaignLogic::isHavingExpiredTicket(time::AppTime time) const {
  const auto status = get_status();
  return status.isSome() && status.get().value == HOLDING_TICKET && isOverExchangePeriod(time);
}

bool SpecialExchangeCampaignLogic::isAvailableScene(time::AppTime time) const {
  const auto status = get_status();
  if (status.isNone()) return false;
  // A held ticket opens the scene whatever the time, even after the exchange period, so this comes
  // before the period test. Any other status needs the campaign period and must not be
  // NOT_OFFERED.
  if (status.get().value == HOLDING_TICKET) return true;
  return isWithinCampaignPeriod(time) && status.get().value != NOT_OFFERED;
}

std::string SpecialExchangeCampaignLogic::get_specialExchangeTicketItemName() const {
  return item::ItemLogic({values.special_exchange_ticket_item_id}, logicAssets).get_name();
}

std::string SpecialExchangeCampaignLogic::get_gachaTicketItemName() const {
  return item::ItemLogic({gachaTicketItemId}, logicAssets).get_name();
}

// The four time getters give the same seconds accuracy that the period tests use, so a time shown
// agrees with the one compared.
time::AppTime SpecialExchangeCampaignLogic::get_campaignStartTime() const {
  return time::AppTime::toSecondsAccuracy(values.campaign_start_time);
}
time::AppTime SpecialExchangeCampaignLogic::get_campaignEndTime() const {
  return time::AppTime::toSecondsAccuracy(values.campaign_end_time);
}
time::AppTime SpecialExchangeCampaignLogic::get_exchangeStartTime() const {
  return time::AppTime::toSecondsAccuracy(values.exchange_start_time);
}
time::AppTime SpecialExchangeCampaignLogic::get_exchangeEndTime() const {
  return time::AppTime::toSecondsAccuracy(values.exchange_end_time);
}

const std::vector<lang::Int>& SpecialExchangeCampaignLogic::get_exchangeCharacterIdList() const {
  if (characterValues.isNone()) wrongType(Type::Character);
  // Built once and kept, which holds because the rows are loaded in the constructor and not
  // changed here. Callers get a reference to the kept list, so it must not be used after this
  // object is gone. Row order and any duplicates are preserved.
  if (characterIdsCache_.isNone()) {
    std::vector<lang::Int> ids;
    for (const auto& row : characterValues.get()) ids.push_back(row.character_id);
    characterIdsCache_ = lang::Some(std::move(ids));
  }
  return characterIdsCache_.get();
}

const std::vector<lang::Int>& SpecialExchangeCampaignLogic::get_exchangeEquipmentIdList() const {
  if (equipmentValues.isNone()) wrongType(Type::Equipment);
  if (equipmentIdsCache_.isNone()) {
    std::vector<lang::Int> ids;
    for (const auto& row : equipmentValues.get()) ids.push_back(row.equipment_id);
    equipmentIdsCache_ = lang::Some(std::move(ids));
  }
  return equipmentIdsCache_.get();
}

// Rarity isn't in the campaign's rows, so a character logic is made for each id to look it up.
// Nothing is kept between calls, and the order of the id list remains. On an equipment campaign
// this fails with WRONG_TYPE.
std::vector<lang::Int> SpecialExchangeCampaignLogic::getExchangeCharacterIdListByRarity(lang::Int rarity) const {
  std::vector<lang::Int> out;
  for (const lang::Int character : get_exchangeCharacterIdList()) {
    if (character::GeneralCharacterLogic(character, logicAssets).get_rarity() == rarity) out.push_back(character);
  }
  return out;
}

std::vector<lang::Int> SpecialExchangeCampaignLogic::getExchangeEquipmentIdListByRarity(lang::Int rarity) const {
  std::vector<lang::Int> out;
  for (const lang::Int equipment : get_exchangeEquipmentIdList()) {
    if (item::GeneralEquipmentLogic({equipment}, logicAssets).rarity() == rarity) out.push_back(equipment);
  }
  return out;
}

// Lists the rarities that have at least one item to exchange, ascending and without repeats: items
// of rarity 5, 3 and 5 give 3, 5. Each of the five rounds filters the whole id list again, so a
// caller that needs the result often should hold on to it.
std::vector<lang::Int> SpecialExchangeCampaignLogic::getValidRarityList() const {
  std::vector<lang::Int> rarities;
  for (lang::Int rarity = 1; rarity <= 5; ++rarity) {
    // Choosing by type keeps a character campaign away from the equipment getter, which would
    // throw.
    const auto ids = values.type == Type::Character ? getExchangeCharacterIdListByRarity(rarity)
                                                    : getExchangeEquipmentIdListByRarity(rarity);
    if (!ids.empty()) rarities.push_back(rarity);
  }
  // An empty list is an error, so a caller may take the first entry without a check. Items whose
  // rarity lies outside 1 to 5 don't count.
  if (rarities.empty()) {
    throw error::ClientError(NO_VALID_RARITY,
                             "尝试在特别活动ID“" + std::to_string(id) + "”中获取有效的稀有度时失败");
  }
  return rarities;
}

}  // namespace vavuzav::common::data::campaign::specialExchange
