// The player's small values: viewer ids refused in their fixed order with
// their texts, the dummy id's range and its clock seed, the role badges,
// pooled experience as character experience and as shown, and the order of
// the shop's purchase answers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "lang/Clock.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/player/PlayerRoleKindTools.hpp"
#include "vavuzav/common/data/player/PooledExperienceTools.hpp"
#include "vavuzav/common/data/player/ShopProductBuyableState.hpp"
#include "vavuzav/common/data/player/ViewerIdTools.hpp"
#include "vavuzav/common/data/player/support/PlayerFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using vavuzav::common::data::player::ViewerIdTools;
using vavuzav::error::ClientError;

// The order of checks shows where a value breaks more than one rule: 0.5 is below 1 and also not
// whole, and it gets the "too small" text, so the lower bound is tested before wholeness. The
// largest id accepted is 9007199254740991, which is 2^53 - 1; one more is already too large.
TEST(ViewerIdTools, RefusesInItsFixedOrderWithTheNumberInTheText) {
  EXPECT_EQ(ViewerIdTools::make(9007199254740991.0).value, 9007199254740991.0);
  EXPECT_EQ(ViewerIdTools::make(1).value, 1);
  const struct {
    double v;
    const char* text;
  } refused[] = {
      {9007199254740992.0, "该值对于ViewerId太大:9007199254740992"},
      {std::numeric_limits<double>::infinity(), "该值对于ViewerId太大:Infinity"},
      {0, "该值对于ViewerId太小:0"},
      {-5, "该值对于ViewerId太小:-5"},
      {0.5, "该值对于ViewerId太小:0.5"},
      {1.5, "ViewerId必须是整数1.5"},
      {std::nan(""), "不允许使用NaN作为ViewerId:NaN"},
  };
  for (const auto& c : refused) {
    // The refusals share code 5230, so the text alone tells which check fired. The ASSERT below
    // has to come before e is dereferenced, because e is empty when make raises nothing.
    const auto e = vztest::raised<ClientError>([&] { ViewerIdTools::make(c.v); });
    ASSERT_TRUE(e) << c.text;
    EXPECT_EQ(e->code(), 5230);
    EXPECT_EQ(e->messageText(), c.text);
  }
}

// The 32-bit input is spread linearly over the range with both ends included. The input
// 0x80000000, half of the span, gives 110,000,000 + 889,000,000 / 2 = 554,500,000.
TEST(ViewerIdTools, DummyIdsLieInTheirRangeAndFollowTheDeviceClocksMillisecond) {
  EXPECT_EQ(ViewerIdTools::dummyViewerIdOf(0).value, 110'000'000);
  EXPECT_EQ(ViewerIdTools::dummyViewerIdOf(0xFFFFFFFFu).value, 999'000'000);
  EXPECT_EQ(ViewerIdTools::dummyViewerIdOf(0x80000000u).value, 554'500'000);

  lang::VirtualClock clock(1'767'214'800'123.0);
  const auto first = ViewerIdTools::publishDummyViewerId(clock);
  EXPECT_EQ(ViewerIdTools::publishDummyViewerId(clock).value, first.value);
  // The fraction of a millisecond must not reach the seed, so .75 later still yields the first id.
  clock.setNow(1'767'214'800'123.75);  // the same millisecond
  EXPECT_EQ(ViewerIdTools::publishDummyViewerId(clock).value, first.value);
  // Two different milliseconds may happen to give the same id, so the loop asks for at least one
  // change in fifty steps rather than a change at each step.
  bool differs = false;
  for (int i = 1; i <= 50; ++i) {
    clock.setNow(1'767'214'800'123.0 + i);
    const double id = ViewerIdTools::publishDummyViewerId(clock).value;
    EXPECT_GE(id, 110'000'000);
    EXPECT_LE(id, 999'000'000);
    EXPECT_EQ(id, std::floor(id));
    differs = differs || id != first.value;
  }
  EXPECT_TRUE(differs);
}

TEST(PlayerRoleKindTools, OnlyTheSpecialRolesHaveABadge) {
  using vavuzav::common::data::player::PlayerRoleKindTools;
  // Codes without a badge, -1 among them, answer None and raise no error.
  for (const lang::Int code : {0, 1, 8, -1}) EXPECT_EQ(PlayerRoleKindTools::getIconImagePath(code), lang::None) << code;
  EXPECT_EQ(PlayerRoleKindTools::getIconImagePath(2).get(),
            "scene/general/sprite_sheet/vector_icon_color-assets/unque_player_ninsyou");
  EXPECT_EQ(PlayerRoleKindTools::getIconImagePath(7).get(),
            "scene/general/sprite_sheet/vector_icon_color-assets/unique_player_monkey");
}

TEST(PooledExperienceTools, ConvertsOneToOneAndShowsTheCapWithItsSuffix) {
  using vavuzav::common::data::player::PooledExperienceTools;
  EXPECT_EQ(PooledExperienceTools::toCharacterExperience(0), 0);
  EXPECT_EQ(PooledExperienceTools::toCharacterExperience(1234), 1234);
  // A negative amount is refused, not clamped to zero, and the text carries the number; zero
  // itself is accepted above.
  const auto e = vztest::raised<ClientError>([] { PooledExperienceTools::toCharacterExperience(-3); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2269);
  EXPECT_EQ(e->messageText(), "指定的角色经验值-3 必须大于或等于0");

  auto assets = std::make_shared<vztest::AbilityAssets>();
  // This cap decides the texts below: an amount equal to it is shown plainly.
  vztest::putConfig(*assets, {{"max_display_pool_exp", "9999999"}});
  const vavuzav::common::data::config::ConfigLogic config(assets);
  // The fixture answers a UI string with its key.
  EXPECT_EQ(PooledExperienceTools::toDisplayString(9999999, config, *assets), "9,999,999");
  // One above the cap shows the cap, not 10,000,000, followed by the suffix.
  EXPECT_EQ(PooledExperienceTools::toDisplayString(10000000, config, *assets),
            "9,999,999common_number_exceeded_max_suffix");
  EXPECT_EQ(PooledExperienceTools::toDisplayString(1234567, config, *assets), "1,234,567");
}

// The index counts constructors from 0 and does not depend on the parameters they carry, so
// reordering the declarations would break these numbers.
TEST(ShopProductBuyableState, KeepsItsDeclaredOrder) {
  using S = vavuzav::common::data::player::ShopProductBuyableState;
  EXPECT_EQ(S(S::Possible{}).index(), 0u);
  EXPECT_EQ(S(S::StoneShortage{30, true}).index(), 2u);
  EXPECT_EQ(S(S::CurrencyItemShortage{7}).index(), 5u);
  EXPECT_EQ(S(S::Overflow{}).index(), 6u);
  EXPECT_EQ(lang::show(S(S::StoneShortage{30, true})), "StoneShortage(30,true)");
}

}  // namespace
