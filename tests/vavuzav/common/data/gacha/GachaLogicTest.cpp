// A banner over its row: the period cut to whole seconds, the wildcard
// tickets taken from the configuration only where the prize allows them,
// and the construction errors.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/gacha/GachaLogic.hpp"
#include "vavuzav/common/data/gacha/GachaPageKind.hpp"
#include "vavuzav/common/data/gacha/support/GachaFixture.hpp"
#include "vavuzav/common/data/player/support/PlayerFixture.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/config/ConfigTable.hpp"

namespace gachaLogicTest {

namespace {

using namespace vavuzav::common::data::gacha;
using vavuzav::common::time::AppTime;
using vavuzav::error::ClientError;

// Four banners, one for each outcome: 1 is a character prize without the wildcard flag and with
// bounds off the whole second, 2 and 3 are flagged equipment and character prizes, and 4 starts
// after it ends. The four ticket ids differ, so a mix-up between character and equipment, or
// single and ten draws, would show in the tests.
struct Banners {
  Banners() {
    vztest::putConfig(*assets, {{"wildcard_once_character_ticket_item_id", "501"},
                                {"wildcard_ten_times_character_ticket_item_id", "502"},
                                {"wildcard_once_equipment_ticket_item_id", "503"},
                                {"wildcard_ten_times_equipment_ticket_item_id", "504"}});
    vztest::putGachaRows(*assets, {{1, vztest::gachaRow(1000500, 9000999, vztest::characterPrize(false))},
                                   {2, vztest::gachaRow(0, 1000, vztest::equipmentPrize(true))},
                                   {3, vztest::gachaRow(0, 1000, vztest::characterPrize(true))},
                                   {4, vztest::gachaRow(2000900, 1000000, vztest::characterPrize(false))}});
  }
  // The default initializer runs before the constructor body, which already writes into these
  // assets.
  std::shared_ptr<vztest::AbilityAssets> assets = std::make_shared<vztest::AbilityAssets>();
  // Builds a new logic on every call, so the construction errors of a banner surface inside the
  // call itself.
  GachaLogic banner(lang::Int id) const { return GachaLogic({id}, assets); }
  // Callable on a const Banners because the shared pointer does not pass its constness on to the
  // assets it points to.
  int configLookups() const { return assets->lookups[std::string(vavuzav::master::config::ConfigTable::kTypeName)]; }
};

TEST(GachaLogic, ThePeriodDropsMillisecondsAndTheColumnsReadBackUnchanged) {
  const Banners t;
  const auto g = t.banner(1);
  // Cut, not rounded: 1000500 becomes 1000000, and the end 9000999 becomes 9000000 although it
  // lies one millisecond short of the next second.
  EXPECT_EQ(g.get_startTime(), AppTime::make(1000000));
  EXPECT_EQ(g.get_endTime(), AppTime::make(9000000));
  EXPECT_EQ(g.get_title(), "Banner");
  EXPECT_EQ(g.get_oddsRarityStringId(), "odds");
  EXPECT_EQ(g.get_guaranteeRarity(), 5);
  ASSERT_TRUE(g.get_onceTicketItemId());
  EXPECT_EQ(g.get_onceTicketItemId().get().value, 21);
  EXPECT_FALSE(g.get_tenTimesTicketItemId());
  EXPECT_FALSE(g.get_ticketExpiryTime());
  const auto* normal = g.get_pageKind().getIf<GachaPageKind::Normal>();
  // Stops the test here when the page is of another kind, since the next line dereferences the
  // pointer.
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->value.ten_times_cost, 500);
}

TEST(GachaLogic, WildcardTicketsFollowThePrizeKindAndItsFlag) {
  const Banners t;
  const auto plain = t.banner(1);
  EXPECT_FALSE(plain.wildcardOnceCharacterTicketItemId);
  EXPECT_FALSE(plain.wildcardTenTimesCharacterTicketItemId);
  EXPECT_FALSE(plain.wildcardOnceEquipmentTicketItemId);
  EXPECT_FALSE(plain.wildcardTenTimesEquipmentTicketItemId);
  // Without the flag the configuration is not read at all.
  EXPECT_EQ(t.configLookups(), 0);

  // The flagged banners take their tickets from the configuration, so they are built only after
  // the lookup count of 0 has been checked.
  const auto gear = t.banner(2);
  EXPECT_FALSE(gear.wildcardOnceCharacterTicketItemId);
  EXPECT_FALSE(gear.wildcardTenTimesCharacterTicketItemId);
  EXPECT_EQ(gear.wildcardOnceEquipmentTicketItemId.get().value, 503);
  EXPECT_EQ(gear.wildcardTenTimesEquipmentTicketItemId.get().value, 504);

  const auto chara = t.banner(3);
  EXPECT_EQ(chara.wildcardOnceCharacterTicketItemId.get().value, 501);
  EXPECT_EQ(chara.wildcardTenTimesCharacterTicketItemId.get().value, 502);
  EXPECT_FALSE(chara.wildcardOnceEquipmentTicketItemId);
  EXPECT_FALSE(chara.wildcardTenTimesEquipmentTicketItemId);
}

TEST(GachaLogic, AMissingRowAndAPeriodEndingBeforeItsStartAreRefused) {
  const Banners t;
  EXPECT_EQ(vztest::raised<ClientError>([&] { t.banner(99); })->code(), 8601);
  // Row 4 stays out of order even after the cut: its start 2000900 becomes 2000000, still past the
  // end 1000000.
  EXPECT_EQ(vztest::raised<ClientError>([&] { t.banner(4); })->code(), 2044);
}

}  // namespace

}  // namespace gachaLogicTest
