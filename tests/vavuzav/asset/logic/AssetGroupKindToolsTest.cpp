/*
 * Pins down how asset group kinds are classified, compared and printed, and the declared order of
 * the asset kinds. Two helpers build kinds with chosen parameters, and one test walks every
 * constructor with blank parameters to count the members of each class. Equality goes by
 * constructor and contents, and the membership test is checked on top of it.
 */
#include "vavuzav/asset/logic/AssetGroupKindTools.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "lang/EnumParameters.hpp"
#include "lang/Show.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/AssetKind.hpp"

namespace {

using vavuzav::asset::AssetGroupKind;
using Tools = vavuzav::asset::logic::AssetGroupKindTools;

AssetGroupKind town(int id) {
  AssetGroupKind::Town t{};
  t.value.value = id;
  return AssetGroupKind{t};
}

// Parameters not set here stay blank, so two calls with the same arguments give separate objects
// with equal contents.
AssetGroupKind singleBattle(double startTime, int floor) {
  AssetGroupKind::SingleBattle b{};
  b.p0.value = "play";
  b.p2 = floor;
  b.p4 = decltype(b.p4)::make(startTime);
  return AssetGroupKind{b};
}

TEST(AssetGroupKindTools, GlobalAndAfterGlobalGroups) {
  const AssetGroupKind globalTrue{AssetGroupKind::Global{true}};
  const AssetGroupKind globalFalse{AssetGroupKind::Global{false}};
  EXPECT_FALSE(Tools::equals(globalTrue, globalFalse));
  for (const auto& g : {globalTrue, globalFalse}) {
    EXPECT_TRUE(Tools::isGlobalGroup(g));
    EXPECT_FALSE(Tools::isAfterGlobal(g));
  }
  // TakeOver is neither global nor after-global, so the two predicates are not opposites.
  EXPECT_FALSE(Tools::isAfterGlobal(AssetGroupKind{AssetGroupKind::TakeOver{true}}));
  EXPECT_FALSE(Tools::isAfterGlobal(AssetGroupKind{AssetGroupKind::TakeOver{false}}));
  for (int n : {0, 3, -1}) EXPECT_TRUE(Tools::isAfterGlobal(town(n))) << n;
  // Of all 97 only two are global and five are not after-global; three are deep.
  int global = 0, notAfter = 0, deep = 0;
  // Visits each constructor once, so Global(true) and Global(false) count as one and the two
  // global kinds are different constructors. A new kind changes the total and perhaps the other
  // counts.
  for (std::size_t i = 0; i < AssetGroupKind::kConstructors.size(); ++i) {
    const AssetGroupKind k = lang::makeBlankWith<AssetGroupKind>(i, [](auto&...) {});
    global += Tools::isGlobalGroup(k);
    notAfter += !Tools::isAfterGlobal(k);
    deep += Tools::isDeep(k);
  }
  EXPECT_EQ(AssetGroupKind::kConstructors.size(), 97u);
  EXPECT_EQ(global, 2);
  EXPECT_EQ(notAfter, 5);
  EXPECT_EQ(deep, 3);
  EXPECT_TRUE(Tools::isDeep(singleBattle(0, 0)));
}

TEST(AssetGroupKindTools, EqualityAndMembership) {
  using SingleChapterIdKind = decltype(AssetGroupKind::StageSelect{}.value);
  const auto stage = [](SingleChapterIdKind c) { return AssetGroupKind{AssetGroupKind::StageSelect{c}}; };
  const auto main3 = [] { return SingleChapterIdKind{SingleChapterIdKind::Main{{3}}}; };
  // Both hold the number 3, so only the inner constructor, Main or Ex, tells them apart.
  EXPECT_FALSE(Tools::equals(stage(main3()), stage(SingleChapterIdKind{SingleChapterIdKind::Ex{{3}}})));
  EXPECT_TRUE(Tools::equals(stage(main3()), stage(main3())));
  EXPECT_FALSE(Tools::equals(town(1), town(2)));

  const AssetGroupKind loading{AssetGroupKind::Loading{}};
  // An empty list holds no group; the next two lines try a list with and without the wanted kind.
  EXPECT_FALSE(Tools::has({}, loading));
  EXPECT_TRUE(Tools::has({AssetGroupKind{AssetGroupKind::Global{false}}, loading}, loading));
  EXPECT_FALSE(Tools::has({AssetGroupKind{AssetGroupKind::Global{false}}}, loading));
}

TEST(AssetGroupKindTools, RecordParametersCompareByContents) {
  // Kinds are copied through the loading flow, so equal contents are one
  // group for every kind, deep or not.
  EXPECT_TRUE(Tools::equals(singleBattle(5, 1), singleBattle(5, 1)));
  EXPECT_FALSE(Tools::equals(singleBattle(5, 1), singleBattle(5, 2)));
  AssetGroupKind::SingleBattle withParty = singleBattle(5, 1).as<AssetGroupKind::SingleBattle>();
  // A single empty slot in the nested party list is enough to make the contents differ.
  withParty.p3.characters.emplace_back(lang::None);
  EXPECT_FALSE(Tools::equals(AssetGroupKind{withParty}, singleBattle(5, 1)));

  EXPECT_FALSE(Tools::equals(singleBattle(5, 1), singleBattle(6, 1)));

  AssetGroupKind::MultiBattle multi{};
  multi.p1 = 1;
  // Different constructors are unequal whatever their parameters hold.
  EXPECT_FALSE(Tools::equals(AssetGroupKind{multi}, singleBattle(5, 1)));

  AssetGroupKind::QuestResult a{};
  AssetGroupKind::QuestResult b{};
  EXPECT_TRUE(Tools::equals(AssetGroupKind{a}, AssetGroupKind{b}));
}

TEST(AssetGroupKindTools, TextForms) {
  EXPECT_EQ(lang::show(AssetGroupKind{AssetGroupKind::Loading{}}), "Loading");
  EXPECT_EQ(lang::show(AssetGroupKind{AssetGroupKind::Global{true}}), "Global(true)");
  EXPECT_EQ(lang::show(town(3)), "Town(3)");
}

TEST(AssetKind, FourteenKindsInDeclaredOrder) {
  using vavuzav::asset::AssetKind;
  // The name table is indexed by the enum's numeric value, so inserting or moving a kind shifts
  // the names and the number checked below.
  const auto& names = lang::EnumInfo<AssetKind>::kConstructors;
  ASSERT_EQ(names.size(), 14u);
  EXPECT_EQ(names[static_cast<std::size_t>(AssetKind::Image)], "Image");
  EXPECT_EQ(names[static_cast<std::size_t>(AssetKind::SpriteSheet)], "SpriteSheet");
  EXPECT_EQ(names[static_cast<std::size_t>(AssetKind::Html)], "Html");
  EXPECT_EQ(static_cast<int>(AssetKind::ActionDsl), 12);
  EXPECT_EQ(lang::show(AssetKind::Bgm), "Bgm");
}

}  // namespace
