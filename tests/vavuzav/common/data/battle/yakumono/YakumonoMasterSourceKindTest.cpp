// The master-keyed gimmicks: nine constructors in their stored order, each
// with the opaque record its master row gives, registered by their name.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "vavuzav/common/data/battle/yakumono/YakumonoMasterSourceKind.hpp"
#include "vavuzav/registry/Registry.hpp"

namespace {

using vavuzav::common::data::battle::yakumono::YakumonoMasterSourceKind;

// The position of a constructor is its index, so inserting or reordering one shifts the others and
// fails here.
TEST(YakumonoMasterSourceKind, NineConstructorsInStoredOrder) {
  constexpr std::array<std::string_view, 9> order{"Bumper",          "Decoration",     "Yuremono",
                                                  "WarpHole",        "BreakableDecoration", "DashPanelFixed",
                                                  "DashPanelSmart",  "DashPanelSerial",     "DashPanelRotating"};
  // The sizes must match before the loop, which indexes both lists by the expected one.
  ASSERT_EQ(YakumonoMasterSourceKind::kConstructors.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(YakumonoMasterSourceKind::kConstructors[i], order[i]);
  // WarpHole is fourth in the list, hence index 3.
  EXPECT_EQ(YakumonoMasterSourceKind(YakumonoMasterSourceKind::WarpHole{}).index(), 3u);
  const auto* d = vavuzav::registry::SerializedTypeRegistry::lookup(
      "vavuzav.common.data.battle.yakumono.YakumonoMasterSourceKind");
  // A name that was not registered has to stop the test before d is dereferenced.
  ASSERT_NE(d, nullptr);
  const auto& e = d->as<vavuzav::registry::TypeDescriptor::Enumeration>();
  ASSERT_EQ(e.constructors.size(), order.size());
  // The single parameter is the constructor's master record.
  for (const auto& params : e.parameters) EXPECT_EQ(params.size(), 1u);
}

}  // namespace
