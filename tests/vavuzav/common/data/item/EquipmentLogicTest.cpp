// Equipment: the status curve between and beyond its key levels, the
// master and level errors, the orb view, the awakening and sale rules,
// power and the recommendation.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/character/support/OwnedFixture.hpp"
#include "vavuzav/common/data/ability/ComparableAbility.hpp"
#include "vavuzav/common/data/ability/ComparableAbilityHolder.hpp"
#include "vavuzav/common/data/item/BattleEquipmentLogic.hpp"
#include "vavuzav/common/data/item/EquipmentUpgradableStatusTools.hpp"
#include "vavuzav/common/data/item/OwnedEquipmentLogic.hpp"
#include "vavuzav/common/data/item/repository/OwnedEquipmentRepository.hpp"
#include "vavuzav/common/data/item/support/ItemFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::item;
using vavuzav::common::data::character::EquipmentPlusValueKind;
using vavuzav::common::time::AppTime;
using vavuzav::error::ClientError;

// A world with the item tables in place. The member w is built before the constructor's body runs,
// so the tables go into finished assets. Each test makes its own Equipment, and with it its own
// save, so nothing held in one test is seen in another.
struct Equipment {
  Equipment() { vztest::putItemTables(*w.assets); }
  // Puts a record for the equipment into the save and builds the logic on that same record. Tests
  // can therefore change the record afterwards, through the save, and watch what the logic makes
  // of it.
  std::shared_ptr<OwnedEquipmentLogic> hold(lang::Int id, lang::Int level, lang::Int stack = 0) {
    return std::make_shared<OwnedEquipmentLogic>(vztest::holdEquipment(*w.save, id, level, stack), w.assets);
  }
  vztest::OwnedWorld w;
};

// Runs f and gives back the ClientError it raised, or an empty option if it raised none. Assert
// the option before reading the code or the text.
template <class F>
std::optional<ClientError> fails(F&& f) {
  return vztest::raised<ClientError>(std::forward<F>(f));
}

// Between two keys the value lies on the straight line and is then rounded up: level 2 is 1/9 of
// the way from 1 to 10, so 100 + 100/9 = 111.11 becomes 112. Past the last key the value stays as
// it is, so level 12 still gives 200. Below the first key there is no value, and an error is
// raised.
TEST(EquipmentStatusLogic, TheCurveRisesToTheCeilingBetweenKeysAndStaysFlatAbove) {
  Equipment t;
  const GeneralEquipmentLogic linear({1}, t.w.assets), flat({2}, t.w.assets);
  // Keys 1 (100) and 10 (200); 5 is 144.44... lifted to 145.
  const std::pair<lang::Int, lang::Int> hp[] = {{1, 100}, {2, 112}, {5, 145}, {10, 200}, {12, 200}};
  for (const auto& [level, value] : hp) EXPECT_EQ(linear.getHp(level), value) << level;
  EXPECT_EQ(linear.getAtk(5), 15);  // 14.44... lifted
  // Keys 1 and 6 both 7: 7 x 0.8 + 7 x 0.2 lies a little above 7 in
  // doubles, so level 2 gives 8; the keys themselves give 7.
  EXPECT_EQ(flat.getHp(2), 8);
  // The order of the arithmetic matters here. Written as 7 + (7 - 7) x 0.2 the sum would be
  // exactly 7, and level 2 would no longer give 8. Tidying the formula can therefore change a
  // status by one point.
  EXPECT_EQ(flat.getHp(1), 7);
  EXPECT_EQ(flat.getHp(6), 7);
  // The value at level 10, which is both the last key and the maximum level of equipment 1.
  EXPECT_EQ(linear.getMaxValue(EquipmentPlusValueKind::Hp), 200);
  EXPECT_EQ(linear.getInitialLevelAtk(), 10);
  // The index, from zero, of the last key at or below the level: 9 still belongs to key 1 at index
  // 0, while 10 is itself the key at index 1.
  EXPECT_EQ(linear.statusLogic.searchRowIndex(9), 0);
  EXPECT_EQ(linear.statusLogic.searchRowIndex(10), 1);

  // Below the first key level: level 0 here, levels 1 to 4 where the first
  // key is 5.
  const GeneralEquipmentLogic late({4}, t.w.assets);
  struct Below {
    const GeneralEquipmentLogic* equipment;
    lang::Int level;
  };
  // Level 0 lies just below the first key of linear. For late, 4 is the nearest level below its
  // first key 5 and 1 the farthest one that an equipment can have.
  for (const Below b : {Below{&linear, 0}, Below{&late, 4}, Below{&late, 1}}) {
    const auto* equipment = b.equipment;
    const lang::Int level = b.level;
    const auto e = fails([&] { equipment->getHp(level); });
    ASSERT_TRUE(e) << level;
    EXPECT_EQ(e->code(), 2283);
    // The text carries both the equipment id and the level, with full-width punctuation. For late
    // at level 4 both numbers are 4.
    EXPECT_EQ(e->messageText(),
              "EquipmentID：" + std::to_string(equipment->id.value) + "，级别：" + std::to_string(level) + "对应的状态未定义");
  }
  // The initial level is 1, below the first key of equipment 4, so the shortcut fails with the
  // same code as getHp(1). Building the logic itself raises nothing.
  EXPECT_EQ(fails([&] { late.getInitialLevelHp(); })->code(), 2283);
  EXPECT_EQ(late.getHp(7), 14);
}

TEST(GeneralEquipmentLogic, MissingRowsAndLevelsAboveTheMaximumAreRefused) {
  Equipment t;
  struct Case {
    lang::Int id, level, code;
    std::string message;
  };
  // The first two cases share code 8013, and only the text tells them apart: 99 has no equipment
  // row at all, while 5 lacks its status rows. The third is one level above the maximum of 10.
  const std::vector<Case> cases{
      {99, 1, 8013, "Equipment主数据中没有EquipmentID:99"},
      {5, 1, 8013, "EquipmentStatus主数据中没有EquipmentID:5"},
      {1, 11, 2284, "EquipmentID:1のレベル(11)が定義された最大レベル（10）を超えています。"},
  };
  for (const auto& c : cases) {
    // The refusal comes from the constructor, so no object with too high a level exists. This
    // limit belongs to BattleEquipmentLogic: GeneralEquipmentLogic answers getHp(12) for the same
    // equipment with the flat end of its curve.
    const auto e = fails([&] { BattleEquipmentLogic({{c.id}, {c.level}}, t.w.assets); });
    ASSERT_TRUE(e) << c.message;
    EXPECT_EQ(e->code(), c.code);
    EXPECT_EQ(e->messageText(), c.message);
  }
  // The bound includes the maximum itself: level 10 of 10 is accepted.
  const BattleEquipmentLogic top({{1}, {10}}, t.w.assets);
  EXPECT_TRUE(top.isMaxLevel());
  EXPECT_EQ(top.getPlusValue(EquipmentPlusValueKind::Attack), 20);
  EXPECT_EQ(top.getCurrentAbility()->get_number().value, 41);
  // top already stands at its maximum level and still answers true: awakenable speaks of the
  // equipment as such, not of its present level. Equipment 3, whose max_level is 1, answers false.
  EXPECT_TRUE(top.awakenable());
  EXPECT_FALSE(GeneralEquipmentLogic({3}, t.w.assets).awakenable());
  // The same 100 points are the price in the cases of getUpgradableStatus below, where 100 is
  // enough and 99 is not.
  EXPECT_EQ(top.getCraftPointForAwakening(), 100);
  EXPECT_EQ(top.getCraftPointByDissolving(), 10);
  EXPECT_EQ(top.equipmentCraftPointExchange().getCraftPointForRemove(4), 10);
  EXPECT_EQ(top.getAbilitySoulPeek()->get_id().value, 300);
}

TEST(GeneralEquipmentLogic, OnlyAnOrbHasADetailView) {
  Equipment t;
  const auto orb = GeneralEquipmentLogic({2}, t.w.assets);
  EXPECT_EQ(orb.kind, EquipmentKind::Orb);
  const auto detail = orb.getOrbDetail();
  EXPECT_EQ(detail->thumbnail(), "orb/t");
  // The small picture's path is made from the full-size one by adding "_small" to "orb/f".
  EXPECT_EQ(detail->fullSizeSmall(), "orb/f_small");
  EXPECT_EQ(detail->flavorText(), "Shiny");
  // For an equipment of another kind the view is refused with an error, not answered with a null
  // pointer, so callers look at kind first.
  const auto e = fails([&] { GeneralEquipmentLogic({1}, t.w.assets).getOrbDetail(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2281);
  EXPECT_EQ(e->messageText(), "装备 eq 不是宝珠");
}

// The reason codes add up: 2 for missing material, 4 for too few craft points, and 6 = 2 + 4 when
// both are missing. Code 1, the maximum level, is judged first and stands alone: equipment 3 has
// neither material nor points and still gives 1, not 7.
TEST(EquipmentUpgradableStatusTools, MaximumLevelFirstThenMaterialAndCraftPoints) {
  using S = EquipmentUpgradableStatus;
  struct Case {
    std::string what;
    lang::Int id, level, stack, craftPoints;
    bool crystal;
    S status;
  };
  // Equipment 1 (rarity 3) costs 100 points; equipment 3 has max_level 1.
  const std::vector<Case> cases{
      {"a stack and points", 1, 1, 1, 100, false, S::Upgradable{}},
      {"a crystal and points", 1, 1, 0, 150, true, S::Upgradable{}},
      {"points only", 1, 1, 0, 100, false, S::NotUpgradable{2}},
      {"a crystal, too few points", 1, 1, 0, 99, true, S::NotUpgradable{4}},
      {"neither", 1, 1, 0, 0, false, S::NotUpgradable{6}},
      {"at the maximum level", 1, 10, 5, 1000, true, S::NotUpgradable{1}},
      {"max_level 1", 3, 1, 0, 0, false, S::NotUpgradable{1}},
  };
  for (const auto& c : cases) {
    Equipment t;
    // The player's craft points are the held count of item 900, so the price is checked against
    // the save and not against an argument.
    t.w.save->items[{900}] = c.craftPoints;
    // Crystal 40 is in the save in each case, also where none is passed. The case with points only
    // still gives 2, which shows that the status counts the crystal handed in and does not search
    // the held items itself.
    t.w.save->items[{40}] = 1;
    const auto owned = t.hold(c.id, c.level, c.stack);
    const auto crystal =
        c.crystal ? lang::Some(OwnedItemLogic({40}, 1, t.w.assets)) : lang::Option<OwnedItemLogic>();
    EXPECT_EQ(owned->getUpgradableStatus(*t.w.player, crystal), c.status) << c.what;
  }
  Equipment t;
  struct Message {
    lang::Int code;
    std::string text;
  };
  // Code 6 gives both texts joined by a line break, the material's first.
  const std::vector<Message> messages{
      {1, "equipment_list_not_upgradable_reason_max_level"},
      {2, "equipment_list_not_upgradable_reason_not_enough_awaking_items"},
      {4, "equipment_list_not_upgradable_reason_not_enough_craft_points"},
      {6,
       "equipment_list_not_upgradable_reason_not_enough_awaking_items\n"
       "equipment_list_not_upgradable_reason_not_enough_craft_points"},
  };
  for (const auto& m : messages) EXPECT_EQ(EquipmentUpgradableStatusTools::getReasonMessage(*t.w.assets, m.code), m.text);
  // 0 names no reason, while 3 = 1 + 2 and 7 = 1 + 2 + 4 mix the maximum level with the others,
  // which getUpgradableStatus does not do. Such codes raise an error instead of giving an empty
  // text.
  for (const lang::Int code : {0, 3, 7}) {
    const auto e = fails([&] { EquipmentUpgradableStatusTools::getReasonMessage(*t.w.assets, code); });
    ASSERT_TRUE(e) << code;
    EXPECT_EQ(e->code(), 2047);
  }
}

// The lowest fitting crystal is picked first and its period is looked at afterwards. An expired 44
// therefore hides the usable 40, and the answer is none until 44 is gone. Searching for the next
// crystal still in its period would be a different rule.
TEST(OwnedEquipmentLogic, AUsableCrystalNeedsNoStackAndItsPeriod) {
  Equipment t;
  const auto now = AppTime::make(5000);
  t.w.save->items[{44}] = 1;  // (3, lower allowed), over at 1,000 ms
  EXPECT_TRUE(t.hold(1, 1)->getUseableAwakingCrystal(t.w.player->getItemRepository(), now).isNone());
  t.w.save->items[{40}] = 1;  // (4, lower allowed); 44 is still the lowest fitting one
  EXPECT_TRUE(t.hold(1, 1)->getUseableAwakingCrystal(t.w.player->getItemRepository(), now).isNone());
  t.w.save->items.erase({44});
  const auto usable = t.hold(1, 1)->getUseableAwakingCrystal(t.w.player->getItemRepository(), now);
  ASSERT_TRUE(usable.isSome());
  EXPECT_EQ(usable.get().id.value, 40);
  // Crystal 40 is still held and within its period, but with a stack of 2 no crystal is offered.
  EXPECT_TRUE(t.hold(1, 1, 2)->getUseableAwakingCrystal(t.w.player->getItemRepository(), now).isNone());
}

// Reasons are gathered and not cut off at the first. They come as not sellable, protected,
// equipped without a stack, soul at its limit, and the comparison depends on that order. Being in
// a party counts only when the stack is 0: with a stack of 1 the equipment can still be sold.
TEST(OwnedEquipmentLogic, EveryReasonAgainstSaleInItsOrder) {
  using R = EquipmentNotSellableReason;
  struct Case {
    std::string what;
    lang::Int id, stack;
    bool protect, inParty;
    // How many of soul 300 the player holds. 2 of at most 2 already counts as full.
    lang::Int souls;
    EquipmentSellableStatus status;
  };
  // Equipment 2 is not sellable; soul 300 (of equipment 1) holds at most 2.
  const std::vector<Case> cases{
      {"nothing against it", 1, 0, false, false, 0, EquipmentSellableStatus::Sellable{}},
      {"all but the soul", 2, 0, true, true, 0,
       EquipmentSellableStatus::NotSellable{{R::NotSellable, R::Protected, R::EquippedAndNoStack}}},
      {"in a party with a stack", 1, 1, false, true, 0, EquipmentSellableStatus::Sellable{}},
      {"the soul at its limit", 1, 0, false, false, 2, EquipmentSellableStatus::NotSellable{{R::AbilitySoulMax}}},
      {"protected and the soul full", 1, 0, true, false, 2,
       EquipmentSellableStatus::NotSellable{{R::Protected, R::AbilitySoulMax}}},
  };
  for (const auto& c : cases) {
    Equipment t;
    const auto owned = t.hold(c.id, 1, c.stack);
    owned->protection(c.protect);
    if (c.inParty) {
      auto party = std::make_shared<vavuzav::common::data::save::PartySaveData>();
      // The equipment sits in the middle slot between two empty ones, so the search has to pass
      // over None and go beyond the first slot.
      party->equipmentIds = {lang::None, lang::Some(vavuzav::master::generated::EquipmentId{c.id}), lang::None};
      t.w.save->parties.push_back(party);
    }
    t.w.save->items[{300}] = c.souls;
    EXPECT_EQ(owned->getSellableStatus(*t.w.player), c.status) << c.what;
  }
}

// Stack and protection are read from the record at each call, whereas the level is fixed when the
// logic is built. After a change of level a caller has to get a new logic, as getOwnedEquipment
// gives here: the old one still says 1, the new one 10.
TEST(OwnedEquipmentLogic, ItReadsTheLiveRecordButKeepsItsLevel) {
  Equipment t;
  const auto owned = t.hold(1, 1);
  // This is the record that owned was built on, so the writes below reach it without going through
  // the logic.
  const auto record = t.w.save->equipments.at({1});
  EXPECT_TRUE(owned->protection(true));
  EXPECT_TRUE(record->protection);
  record->stack = {3};
  record->level = {10};
  EXPECT_EQ(owned->stack(), 3);
  EXPECT_EQ(owned->level(), 1);
  EXPECT_EQ(t.w.player->getOwnedEquipment({1})->level(), 10);
  // An id the player does not hold raises an error; no empty pointer is given back.
  const auto e = fails([&] { t.w.player->getOwnedEquipment({7}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2267);
  EXPECT_EQ(e->messageText(), "装备管理ID7是玩家还未拥有的装备");
}

TEST(OwnedEquipmentRepository, TheStrongestFirstByExactPowerEachGivenOnce) {
  Equipment t;
  // Powers: 3 -> 220, 6 -> 220.8, 7 -> 221.2, 1 at level 1 -> 30.
  const auto e3 = t.hold(3, 1), e6 = t.hold(6, 1), e7 = t.hold(7, 1);
  EXPECT_EQ(e3->power(), 220);
  // Powers less than 1 apart count as equal: 220 and 220.8 give 0, while 220 and 221.2 are 1.2
  // apart and give 1, which puts the weaker one behind. Equality here does not carry over from
  // pair to pair, so this comparison must not be handed to std::sort, which needs a consistent
  // order.
  EXPECT_EQ(repository::OwnedEquipmentRepository::equipmentCompareByPower(*e3, *e6), 0);
  EXPECT_EQ(repository::OwnedEquipmentRepository::equipmentCompareByPower(*e3, *e7), 1);
  EXPECT_EQ(repository::OwnedEquipmentRepository::equipmentCompareByPower(*e7, *e3), -1);

  // An empty place in the list shows as 0, so the expected lists below can state where the gaps
  // are.
  const auto ids = [](const std::vector<std::shared_ptr<OwnedEquipmentLogic>>& list) {
    std::vector<lang::Int> out;
    for (const auto& e : list) out.push_back(e ? e->id.value : 0);
    return out;
  };
  const auto repository = t.w.player->getEquipmentRepository();
  // 220, 220.8 and 221.2 are each within 1 of the next, but not of both:
  // the exact order holds where the tolerant one has no order at all.
  EXPECT_EQ(ids(repository->getRecommendEquipments(4)), (std::vector<lang::Int>{7, 6, 3, 0}));
  // The list is as long as the number asked for. With three equipments held, 4 gives one empty
  // place at the end and 0 gives an empty list.
  EXPECT_TRUE(repository->getRecommendEquipments(0).empty());
  // The repository was fetched before this equipment was held, yet the next call includes it: the
  // list is made from the save each time.
  t.hold(1, 1);
  EXPECT_EQ(ids(repository->getRecommendEquipments(5)), (std::vector<lang::Int>{7, 6, 3, 1, 0}));

  // Equal powers go by equipment id.
  Equipment same;
  // Held in the order 8, 2, 3, so the expected 3, 8, 2 cannot come from the order of holding: 3
  // and 8 are equal in power and the lower id goes first.
  same.hold(8, 1);
  same.hold(2, 1);  // power 8.4 (hp 7, atk 7)
  same.hold(3, 1);
  EXPECT_EQ(ids(same.w.player->getEquipmentRepository()->getRecommendEquipments(3)), (std::vector<lang::Int>{3, 8, 2}));
}

}  // namespace

// Each read view answers as the equipment does when asked directly; the
// ability through the comparable holder is the one at the same level.
TEST(EquipmentPeeks, EachViewAnswersAsTheEquipmentDoes) {
  using K = EquipmentPlusValueKind;
  Equipment t;
  const auto owned = t.hold(1, 5, 2);
  // This reference and the four below all name the one object that owned keeps alive, so any
  // difference in the table comes from the interface alone.
  const OwnedEquipmentLogic& direct = *owned;
  const GeneralEquipmentPeek& general = direct;
  const BattleEquipmentPeek& battle = direct;
  const OwnedEquipmentPeek& view = direct;
  const vavuzav::common::data::ability::ComparableAbilityHolder& holder = direct;
  struct Case {
    std::string what;
    std::string direct, viewed;
  };
  // Truth values pass through here too and become "1" or "0".
  const auto str = [](auto v) { return std::to_string(v); };
  const std::vector<Case> cases{
      {"stringId", direct.stringId(), general.stringId()},
      {"name", direct.name(), general.name()},
      {"description", direct.description(), general.description()},
      {"rarity", str(direct.rarity()), str(general.rarity())},
      {"maxLevel", str(direct.maxLevel()), str(general.maxLevel())},
      {"sellable", str(direct.sellable()), str(general.sellable())},
      {"salePrice", str(direct.salePrice()), str(general.salePrice())},
      {"pixelArtPath", direct.pixelArtPath(), general.pixelArtPath()},
      {"initialLevel", str(GeneralEquipmentLogic::kInitialLevel), str(general.initialLevel())},
      {"awakenable", str(direct.awakenable()), str(general.awakenable())},
      {"getHp", str(direct.getHp(5)), str(general.getHp(5))},
      {"getAtk", str(direct.getAtk(5)), str(general.getAtk(5))},
      {"getInitialLevelHp", str(direct.getInitialLevelHp()), str(general.getInitialLevelHp())},
      {"getInitialLevelAtk", str(direct.getInitialLevelAtk()), str(general.getInitialLevelAtk())},
      {"getMaxValue", str(direct.getMaxValue(K::Attack)), str(general.getMaxValue(K::Attack))},
      {"getAbilityPeek", str(direct.getAbility(3)->get_unisonable()), str(general.getAbilityPeek(3)->get_unisonable())},
      {"getAbilitySoulPeek", str(direct.getAbilitySoulPeek()->get_id().value),
       str(general.getAbilitySoulPeek()->get_id().value)},
      {"level", str(direct.level()), str(battle.level())},
      {"isMaxLevel", str(direct.isMaxLevel()), str(battle.isMaxLevel())},
      {"getPlusValue", str(direct.getPlusValue(K::Hp)), str(battle.getPlusValue(K::Hp))},
      {"getCurrentAbilityPeek", direct.getCurrentAbility()->getDescription(false),
       battle.getCurrentAbilityPeek()->getDescription(false)},
      {"stack", str(direct.stack()), str(view.stack())},
      {"hasStack", str(direct.hasStack()), str(view.hasStack())},
      {"protection", str(direct.protection()), str(view.protection())},
      {"getSellableStatus", direct.getSellableStatus(*t.w.player).toString(),
       view.getSellableStatus(*t.w.player).toString()},
      {"getUpgradableStatus", direct.getUpgradableStatus(*t.w.player, lang::None).toString(),
       view.getUpgradableStatus(*t.w.player, lang::None).toString()},
      {"getComparableAbility", direct.getAbility(4)->getDescription(false),
       holder.getComparableAbility(4)->getDescription(false)},
  };
  // One loop serves the whole table; the name in what tells which view went wrong.
  for (const auto& c : cases) EXPECT_EQ(c.viewed, c.direct) << c.what;
  // Writing the protection through the view writes the record.
  EXPECT_TRUE(view.protection(true));
  EXPECT_TRUE(direct.protection());

  const auto orb = GeneralEquipmentLogic({2}, t.w.assets).getOrbDetail();
  // Built by hand from the same three texts that equipment 2 has in its tables, so the view must
  // answer like the orb made from the rows, the derived small path included.
  const OrbDetailLogic detail("orb", {"orb/t", "orb/f", "Shiny"});
  const OrbDetailPeek& orbView = detail;
  EXPECT_EQ(orbView.thumbnail(), orb->thumbnail());
  EXPECT_EQ(orbView.fullSize(), orb->fullSize());
  EXPECT_EQ(orbView.fullSizeSmall(), orb->fullSizeSmall());
  EXPECT_EQ(orbView.flavorText(), orb->flavorText());
}
