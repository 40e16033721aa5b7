// The special exchange campaigns over hand-laid tables and a status list:
// availability by status and campaign period, expired tickets past the
// exchange end at whole seconds, bounds cut to seconds, exchangeable ids
// by rarity and the wrong type's lists (2551), and the priority order of
// the offered campaigns with the per-type lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignRepository.hpp"
#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignTables.hpp"
#include "vavuzav/common/data/item/EquipmentTables.hpp"
#include "vavuzav/common/data/item/support/ItemFixture.hpp"
#include "vavuzav/common/data/player/support/PlayerFixture.hpp"
#include "vavuzav/common/data/quest/event/support/EventAssets.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace se = vavuzav::common::data::campaign::specialExchange;
using se::SpecialExchangeCampaignType;
using vztest::serverAt;

// Filled by position, with the campaign bounds before the exchange bounds. The texts are turned
// into times by campaigns() through serverAt.
struct Periods {
  const char* campaignStart;
  const char* campaignEnd;
  const char* exchangeStart;
  const char* exchangeEnd;
};

// The tables live in assets and the player's records in status. Both are shared with the
// repositories made by repository(), so a test lays its campaigns first and may change the
// statuses between questions.
class SpecialExchangeCampaignTest : public ::testing::Test {
 protected:
  // Lays what each test needs whatever its campaigns are: the item tables, from which the rarities
  // of the equipment come, and the two config entries behind gachaTicketItemId, 5 for character
  // campaigns and 12 for equipment ones.
  SpecialExchangeCampaignTest() {
    vztest::putItemTables(*assets);
    vztest::putConfig(*assets, {{"wildcard_ten_times_character_ticket_item_id", "5"},
                                {"wildcard_ten_times_equipment_ticket_item_id", "12"}});
  }
  // Campaigns keyed 1, 2, ... in the order given; equipment campaigns offer
  // the equipment 1 (rarity 3), 3 (rarity 4) and 1 again, character ones
  // the character 1001.
  void campaigns(const std::vector<std::tuple<SpecialExchangeCampaignType, lang::Int, Periods>>& rows) {
    std::vector<std::pair<lang::Int, se::SpecialExchangeCampaignValues>> keyed;
    std::vector<std::pair<lang::Int, se::SpecialExchangeCampaignCharacterValues>> characters;
    std::vector<std::pair<lang::Int, se::SpecialExchangeCampaignEquipmentValues>> equipment;
    for (const auto& [type, scene, p] : rows) {
      // Taken before the row is pushed, so the first campaign gets 1. The same id keys the
      // character or equipment rows below and ties them to their campaign.
      const auto id = static_cast<lang::Int>(keyed.size() + 1);
      se::SpecialExchangeCampaignValues v;
      v.type = type;
      v.name = "Campaign " + std::to_string(id);
      v.scene = scene;
      v.special_exchange_ticket_item_id = 1;
      v.campaign_start_time = serverAt(p.campaignStart);
      v.campaign_end_time = serverAt(p.campaignEnd);
      v.exchange_start_time = serverAt(p.exchangeStart);
      v.exchange_end_time = serverAt(p.exchangeEnd);
      keyed.push_back({id, v});
      if (type == SpecialExchangeCampaignType::Character) {
        characters.push_back({id, {1001}});
      } else {
        // Three rows share one campaign id. The repeated 1 lets the tests see where duplicates are
        // kept and where they are dropped.
        for (const lang::Int e : {1, 3, 1}) equipment.push_back({id, {e}});
      }
    }
    vztest::putKeyedRows<se::SpecialExchangeCampaignTable>(*assets, keyed);
    vztest::putKeyedRows<se::SpecialExchangeCampaignCharacterTable>(*assets, characters);
    vztest::putKeyedRows<se::SpecialExchangeCampaignEquipmentTable>(*assets, equipment);
  }
  // Replaces the whole list, as pairs of campaign id and status value. The order matters, since
  // the first record of a campaign is the one that counts.
  void statuses(const std::vector<std::pair<lang::Int, lang::Int>>& list) {
    status->specialExchange.clear();
    for (const auto& [id, value] : list) status->specialExchange.push_back({{id}, {value}});
  }
  // Each call makes a new repository over the current tables and statuses.
  se::SpecialExchangeCampaignRepository repository() const { return {assets, status}; }
  // Keeps the order of the campaigns, so comparing the ids also checks the sorting.
  static std::vector<lang::Int> idsOf(const se::SpecialExchangeCampaignRepository::Campaigns& campaigns) {
    std::vector<lang::Int> ids;
    for (const auto& c : campaigns) ids.push_back(c->id);
    return ids;
  }

  std::shared_ptr<vztest::AbilityAssets> assets = std::make_shared<vztest::AbilityAssets>();
  std::shared_ptr<vztest::HeldLogicStatus> status = std::make_shared<vztest::HeldLogicStatus>();
};

// The campaign period ends on June 10th but the exchange runs on until the 20th, which leaves days
// on which only the exchange period holds.
constexpr Periods kJune{"2024-06-01 12:00:00", "2024-06-10 12:00:00", "2024-06-01 12:00:00", "2024-06-20 23:59:59"};

TEST_F(SpecialExchangeCampaignTest, AvailabilityByStatusAndPeriod) {
  campaigns({{SpecialExchangeCampaignType::Equipment, 0, kJune}});
  // Fetched once, before any status is set. The loop then changes the list under it, so the cases
  // pass only if the campaign reads the records each time it is asked.
  const auto campaign = repository().getSpecialExchangeCampaign(1);
  // The third and fourth cases are one millisecond apart: 23:59:59.999 still belongs to the last
  // second of the exchange, and midnight is past it. An expired ticket does not end availability,
  // so both flags are true there. In the last case the record of campaign 2 is passed over and
  // status 3 is the first for campaign 1; were the later status 2 used, the campaign would be
  // available.
  const struct {
    std::vector<std::pair<lang::Int, lang::Int>> records;
    const char* at;
    double ms;
    bool available;
    bool expired;
  } cases[] = {
      // No record: never, even inside the campaign period.
      {{}, "2024-06-05 12:00:00", 0, false, false},
      // Holding a ticket: always; expired once past the exchange end.
      {{{1, 2}}, "2024-05-01 12:00:00", 0, true, false},
      {{{1, 2}}, "2024-06-20 23:59:59", 999, true, false},
      {{{1, 2}}, "2024-06-21 00:00:00", 0, true, true},
      // No longer offered inside the period; any other status while it runs.
      {{{1, 3}}, "2024-06-05 12:00:00", 0, false, false},
      {{{1, 1}}, "2024-06-05 12:00:00", 0, true, false},
      {{{1, 1}}, "2024-06-10 12:00:00", 999, true, false},
      {{{1, 1}}, "2024-06-10 12:00:01", 0, false, false},
      // The first record of the campaign counts.
      {{{2, 2}, {1, 3}, {1, 2}}, "2024-06-05 12:00:00", 0, false, false},
  };
  for (const auto& c : cases) {
    statuses(c.records);
    EXPECT_EQ(campaign->isAvailableScene(serverAt(c.at, c.ms)), c.available) << c.at;
    EXPECT_EQ(campaign->isHavingExpiredTicket(serverAt(c.at, c.ms)), c.expired) << c.at;
  }
}

TEST_F(SpecialExchangeCampaignTest, BoundsAreCutToWholeSeconds) {
  campaigns({{SpecialExchangeCampaignType::Equipment, 0, kJune}});
  // This row takes the place of the one laid above under key 1, because Periods can only state
  // whole seconds.
  se::SpecialExchangeCampaignValues v;
  v.type = SpecialExchangeCampaignType::Equipment;
  v.campaign_start_time = serverAt("2024-06-01 12:00:00", 500);
  v.campaign_end_time = serverAt("2024-06-01 13:00:00", 500);
  v.exchange_start_time = serverAt("2024-06-01 12:00:00");
  v.exchange_end_time = serverAt("2024-06-01 13:00:00");
  vztest::putKeyedRows<se::SpecialExchangeCampaignTable>(
      *assets, std::vector<std::pair<lang::Int, se::SpecialExchangeCampaignValues>>{{1, v}});
  const auto campaign = repository().getSpecialExchangeCampaign(1);
  // The half second is cut off, not rounded: 12:00:00.500 becomes 12:00:00.000.
  EXPECT_EQ(campaign->get_campaignStartTime(), serverAt("2024-06-01 12:00:00"));
  // The bounds in the row are 12:00:00.500 and 13:00:00.500, yet 12:00:00.000 and 13:00:00.999 are
  // both inside. The whole of the first and of the last second counts.
  EXPECT_TRUE(campaign->isWithinCampaignPeriod(serverAt("2024-06-01 12:00:00")));
  EXPECT_TRUE(campaign->isWithinCampaignPeriod(serverAt("2024-06-01 13:00:00", 999)));
  // The instant is not rounded up either: 11:59:59.999 is still before the start.
  EXPECT_FALSE(campaign->isWithinCampaignPeriod(serverAt("2024-06-01 11:59:59", 999)));
  // The exchange is over only from the next whole second, 13:00:01.
  EXPECT_FALSE(campaign->isOverExchangePeriod(serverAt("2024-06-01 13:00:00", 999)));
  EXPECT_TRUE(campaign->isOverExchangePeriod(serverAt("2024-06-01 13:00:01")));
}

TEST_F(SpecialExchangeCampaignTest, ExchangeableIdsByRarityAndTheWrongType) {
  campaigns({{SpecialExchangeCampaignType::Equipment, 0, kJune}, {SpecialExchangeCampaignType::Character, 0, kJune}});
  const auto equipment = repository().getSpecialExchangeCampaign(1);
  // The ids come in table order, with the repeated 1 kept.
  EXPECT_EQ(equipment->get_exchangeEquipmentIdList(), (std::vector<lang::Int>{1, 3, 1}));
  // The very same list the second time.
  EXPECT_EQ(&equipment->get_exchangeEquipmentIdList(), &equipment->get_exchangeEquipmentIdList());
  // Equipment 1 has rarity 3 and is offered twice, so it is listed twice; equipment 3 has rarity 4
  // and drops out.
  EXPECT_EQ(equipment->getExchangeEquipmentIdListByRarity(3), (std::vector<lang::Int>{1, 1}));
  // A rarity that no offered equipment has gives an empty list, not an error.
  EXPECT_TRUE(equipment->getExchangeEquipmentIdListByRarity(5).empty());
  // Each rarity appears once, although two of the three offered entries share rarity 3.
  EXPECT_EQ(equipment->getValidRarityList(), (std::vector<lang::Int>{3, 4}));
  const auto character = repository().getSpecialExchangeCampaign(2);
  EXPECT_EQ(character->gachaTicketItemId, 5);
  EXPECT_EQ(equipment->gachaTicketItemId, 12);
  // Gives 0 when nothing was raised, so a call that wrongly succeeds fails the comparison as well.
  const auto code = [](const auto& call) {
    const auto e = vztest::raised<vavuzav::error::ClientError>(call);
    return e ? e->code() : 0;
  };
  EXPECT_EQ(code([&] { equipment->get_exchangeCharacterIdList(); }), 2551);
  EXPECT_EQ(code([&] { equipment->getExchangeCharacterIdListByRarity(3); }), 2551);
  EXPECT_EQ(code([&] { character->get_exchangeEquipmentIdList(); }), 2551);
  EXPECT_EQ(code([&] { character->getExchangeEquipmentIdListByRarity(3); }), 2551);
  // Only campaigns 1 and 2 were laid, so 9 has no row.
  EXPECT_EQ(code([&] { repository().getSpecialExchangeCampaign(9); }), 8601);

  // A campaign none of whose equipment has a rarity from 1 to 5.
  using vavuzav::common::data::item::EquipmentValues;
  const vavuzav::master::runtime::ILogicAssetContainer& loaded = *assets;
  const auto table = loaded.getMasterTable<vavuzav::common::data::item::EquipmentTable>();
  // The rows are copied by value before the equipment table is laid again below, so they do not
  // depend on the old table.
  const EquipmentValues first = *table->get_data().get(1);
  const EquipmentValues third = *table->get_data().get(3);
  EquipmentValues odd = *table->get_data().get(6);
  odd.rarity = 9;
  vztest::putKeyedRows<vavuzav::common::data::item::EquipmentTable>(
      *assets, std::vector<std::pair<lang::Int, EquipmentValues>>{{1, first}, {3, third}, {6, odd}});
  // Campaign 1 now offers only equipment 6, whose rarity was set to 9. No valid rarity is left,
  // and getValidRarityList raises 2552 where the lookup for a single rarity returned an empty
  // list.
  vztest::putKeyedRows<se::SpecialExchangeCampaignEquipmentTable>(
      *assets, std::vector<std::pair<lang::Int, se::SpecialExchangeCampaignEquipmentValues>>{{1, {6}}});
  const auto none = vztest::raised<vavuzav::error::ClientError>(
      [&] { repository().getSpecialExchangeCampaign(1)->getValidRarityList(); });
  ASSERT_TRUE(none);
  EXPECT_EQ(none->code(), 2552);
  EXPECT_EQ(none->internalMessage(), lang::Some(std::string("尝试在特别活动ID“1”中获取有效的稀有度时失败")));
}

TEST_F(SpecialExchangeCampaignTest, OfferedCampaignsInPriorityOrder) {
  // At June 12th: A's campaign period holds until the 14th, B's until the
  // 13th; only C's exchange period holds, its ticket not yet used; D
  // (character) and E (equipment) hold expired tickets; F is not offered.
  campaigns({
      {SpecialExchangeCampaignType::Equipment, 0,
       {"2024-06-01 00:00:00", "2024-06-14 00:00:00", "2024-06-01 00:00:00", "2024-06-30 00:00:00"}},  // A
      {SpecialExchangeCampaignType::Equipment, 1,
       {"2024-06-01 00:00:00", "2024-06-13 00:00:00", "2024-06-01 00:00:00", "2024-06-30 00:00:00"}},  // B
      {SpecialExchangeCampaignType::Character, 0,
       {"2024-06-01 00:00:00", "2024-06-05 00:00:00", "2024-06-01 00:00:00", "2024-06-30 00:00:00"}},  // C
      {SpecialExchangeCampaignType::Equipment, 0,
       {"2024-05-01 00:00:00", "2024-05-05 00:00:00", "2024-05-01 00:00:00", "2024-05-09 00:00:00"}},  // E
      {SpecialExchangeCampaignType::Character, 0,
       {"2024-05-01 00:00:00", "2024-05-05 00:00:00", "2024-05-01 00:00:00", "2024-05-10 00:00:00"}},  // D
      {SpecialExchangeCampaignType::Character, 0, kJune},                                            // F
  });
  // The keys follow the rows, not the letters: A, B and C are 1 to 3, E is 4, D is 5 and F is 6.
  // Status 2 is a held ticket, and 3 means no longer offered.
  statuses({{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 3}});
  const auto june12 = serverAt("2024-06-12 00:00:00");
  const auto repo = repository();
  // B, ending on the 13th, comes before A, ending on the 14th, though A is first in the table. C
  // follows with its campaign period over, and the expired tickets D and E come last. F is left
  // out by its status 3.
  EXPECT_EQ(idsOf(repo.getSpecialExchangeCampaignsAvailableScene(june12)), (std::vector<lang::Int>{2, 1, 3, 5, 4}));
  // C also holds a ticket, but its exchange runs until June 30th, so it is not expired. D and E
  // stand in the same order as in the full list.
  EXPECT_EQ(idsOf(repo.getSpecialExchangeCampaignsHavingExpiredTicket(june12)), (std::vector<lang::Int>{5, 4}));
  EXPECT_EQ(idsOf(repo.getSpecialExchangeCharacterCampaignsAvailableScene(june12)), (std::vector<lang::Int>{3, 5}));
  // B is equipment and available, yet it is not listed here; its scene is 1, while A and E have
  // scene 0.
  EXPECT_EQ(idsOf(repo.getSpecialExchangeEquipmentCampaignsAvailableScene(june12)), (std::vector<lang::Int>{1, 4}));
  // The period lists keep table order.
  EXPECT_EQ(idsOf(repo.getSpecialExchangeCampaignsWithinCampaignPeriod(june12)), (std::vector<lang::Int>{1, 2}));
  // Status plays no part here: F is listed although it is not offered, since its exchange runs
  // until June 20th. The exchanges of D and E ended in May.
  EXPECT_EQ(idsOf(repo.getSpecialExchangeCampaignsWithinExchangePeriod(june12)), (std::vector<lang::Int>{1, 2, 3, 6}));
}

}  // namespace
