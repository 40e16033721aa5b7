// The fake player's capped changes and failures: each row starts from a
// small save record, runs one change and expects either a failure code
// with the record left as it was (unless the row says otherwise) or the
// record the row describes. The rows speak of the values they look at
// (Save), read from and written into the player's save record and misc
// data.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "vavuzav/common/data/character/CharacterBondTokenInfoTools.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"
#include "vavuzav/context/remote/dummy/DummyRewardCompositeId.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using lang::Int;
using vavuzav::context::remote::dummy::DummyPlayerCaps;
using vavuzav::context::remote::dummy::DummyPlayerLogic;
using vavuzav::context::remote::dummy::DummyRewardCompositeId;
using vavuzav::error::ClientError;
using Record = vavuzav::common::data::save::PlayerSaveData;

// Limits small enough for a case to reach them with amounts of one to three digits. The expected
// records below repeat these numbers, so changing one here changes what many cases must expect:
// with 100 for stones, 60 paid and 30 free leave room for just 10 more.
class TestCaps final : public DummyPlayerCaps {
 public:
  Int maxVirtualMoney() const override { return 100; }
  Int maxMana() const override { return 100; }
  Int maxStarCrumb() const override { return 50; }
  Int maxRecuritMedal() const override { return 50; }
  Int maxBoostPoint() const override { return 50; }
  Int maxBossBoostPoint() const override { return 50; }
  Int maxBondToken() const override { return 50; }
  Int maxPoolExp() const override { return 1000; }
  // The id is ignored, so one maximum of 3 holds for whatever item a case picks: adding 5 of item
  // 9 to a record without it ends at 3.
  Int itemMaxCount(Int) const override { return 3; }
  // The maximum holds the level but not the price: an upgrade by 4 from level 3 ends at 5, while
  // the stack still pays 4 and goes from 9 to 5.
  Int equipmentMaxLevel(Int) const override { return 5; }
  // Craft points are held as an ordinary item under this id, which is why a case that spends 2 of
  // them looks at items[77] for the result.
  Int craftPointItemId() const override { return 77; }
  // One gain step is 60 seconds and adds the 10 below; the pooled experience test works out its
  // clock and its expected pool from these two numbers.
  Int pooledExpGainSeconds() const override { return 60; }
  Int pooledExpGainValue() const override { return 10; }
};

// A plain value picture of the fields the cases look at. The real record holds equipments and
// characters through shared pointers, so comparing records directly would compare addresses; this
// one compares contents. Equality covers every field here, so a case also notices a change it did
// not name, but a record field that has no place here can change unseen.
struct Save {
  struct Equipment {
    // Kept apart from the map key, because the record stores the id inside the equipment too. A
    // case has to give both, as in equipments[4] = {4, ...}.
    Int equipmentId = 0;
    bool protection = false;
    Int stack = 0;
    // A first copy starts at level 1 with a stack of 0, so the stack counts the copies beyond the
    // first.
    Int level = 1;
    friend bool operator==(const Equipment&, const Equipment&) = default;
  };
  struct Character {
    Int stack = 0;
    Int over_limit_step = 0;
    friend bool operator==(const Character&, const Character&) = default;
  };
  struct MainStage {
    Int chapterId = 0;
    Int stageNodeId = 0;
    friend bool operator==(const MainStage&, const MainStage&) = default;
  };
  Int paidVirtualMoney = 0, freeVirtualMoney = 0, paidMana = 0, freeMana = 0, stamina = 0, starCrumb = 0;
  Int recuritMedal = 0, boostPoint = 0, bossBoostPoint = 0, bondToken = 0, pooledExp = 0;
  std::map<Int, Int> items;
  std::map<Int, Equipment> equipments;
  std::map<Int, Character> characters;
  // None means that no chapter is selected, which a case can tell apart from a selected chapter
  // even when the list of stages below still has entries.
  lang::Option<Int> lastSelectedMainChapter;
  std::vector<MainStage> lastSelectedMainStages;
  friend bool operator==(const Save&, const Save&) = default;
};

// The record and misc data that hold `s`.
void write(const Save& s, Record& r, vavuzav::common::data::localStore::StoredMiscData& misc) {
  // Entries are only added and nothing is cleared first, so the record and the misc data have to
  // be fresh for them to match the save afterwards.
  auto& u = r.userInfo;
  u.vmoney = {s.paidVirtualMoney}, u.free_vmoney = {s.freeVirtualMoney}, u.paid_mana = {s.paidMana};
  u.free_mana = {s.freeMana}, u.stamina = {s.stamina}, u.star_crumb = {s.starCrumb};
  u.recurit_medal = {s.recuritMedal}, u.boost_point = {s.boostPoint}, u.boss_boost_point = {s.bossBoostPoint};
  u.bond_token = {s.bondToken}, u.pooled_exp = {s.pooledExp};
  for (const auto& [id, n] : s.items) r.items[{id}] = n;
  for (const auto& [id, e] : s.equipments) {
    // Each entry gets a record of its own, so a change made through the player cannot reach the
    // save it was written from or another case's record.
    auto record = std::make_shared<vavuzav::common::data::save::EquipmentSaveData>();
    record->equipmentId = {e.equipmentId}, record->protection = e.protection, record->stack = {e.stack};
    record->level = {e.level};
    r.equipments[{id}] = record;
  }
  for (const auto& [id, c] : s.characters) {
    auto record = std::make_shared<vavuzav::common::data::save::CharacterSaveData>();
    record->id = {id}, record->stack = {c.stack}, record->over_limit_step = {c.over_limit_step};
    r.characters[{id}] = record;
  }
  // With None the misc data keeps its default, an absent chapter.
  if (s.lastSelectedMainChapter.isSome()) {
    misc.quest.lastSelectedMainChapter = vavuzav::master::generated::MainChapterId{s.lastSelectedMainChapter.get()};
  }
  for (const auto& m : s.lastSelectedMainStages) {
    vavuzav::common::data::localStore::MainStageNodeData d;
    d.chapterId = {m.chapterId};
    // The node is written as present even when it is 0. Reading gives 0 for an absent node as
    // well, so a case cannot tell the two apart.
    d.stageNodeId = vavuzav::master::generated::MainStageNodeId{m.stageNodeId};
    misc.quest.lastSelectedMainStages.push_back(d);
  }
}

// Takes a snapshot through the player's const accessors. It changes nothing, so a case may also
// call it between two changes to check a state that the second one will overwrite.
Save read(const DummyPlayerLogic& p) {
  Save s;
  const auto& u = p.save().userInfo;
  s.paidVirtualMoney = u.vmoney.value, s.freeVirtualMoney = u.free_vmoney.value, s.paidMana = u.paid_mana.value;
  s.freeMana = u.free_mana.value, s.stamina = u.stamina.value, s.starCrumb = u.star_crumb.value;
  s.recuritMedal = u.recurit_medal.value, s.boostPoint = u.boost_point.value;
  s.bossBoostPoint = u.boss_boost_point.value, s.bondToken = u.bond_token.value, s.pooledExp = u.pooled_exp.value;
  // An entry with a count of 0 is copied like the others, so an item used up (9 -> 0) stays
  // different from an item with no entry. Two cases depend on that difference.
  for (const auto& [id, n] : p.save().items) s.items[id.value] = n;
  for (const auto& [id, e] : p.save().equipments)
    s.equipments[id.value] = {e->equipmentId.value, e->protection, e->stack.value, e->level.value};
  // The id is taken from the map key; the id stored inside the character's record is not looked at
  // here.
  for (const auto& [id, c] : p.save().characters) s.characters[id.value] = {c->stack.value, c->over_limit_step.value};
  const auto& quest = p.miscData().quest;
  if (quest.lastSelectedMainChapter) s.lastSelectedMainChapter = lang::Some(quest.lastSelectedMainChapter->value);
  // The order of the stages is kept and compared, so updating an entry in place and moving it to
  // the end give different results.
  for (const auto& m : quest.lastSelectedMainStages)
    s.lastSelectedMainStages.push_back({m.chapterId.value, m.stageNodeId ? m.stageNodeId->value : 0});
  return s;
}

std::shared_ptr<DummyPlayerLogic> playerOf(const Save& s, std::shared_ptr<const DummyPlayerCaps> caps,
                                           std::function<double()> nowMs = {}) {
  // The record is filled after the player is built, because the misc data belongs to the player
  // and exists only from then on. This works because the player shares this record instead of
  // copying it. An empty nowMs leaves the player without a clock.
  auto record = std::make_shared<Record>();
  auto player = std::make_shared<DummyPlayerLogic>(record, std::move(caps), std::move(nowMs));
  write(s, *record, player->miscData());
  return player;
}

struct Case {
  const char* name;
  // Edits an empty save; nullptr starts the case from a record with every count at 0 and nothing
  // held.
  std::function<void(Save&)> setUp;
  std::function<void(DummyPlayerLogic&)> change;
  // The code a ClientError must carry. 0 is reserved for success, so a failure whose code is 0
  // cannot be described.
  Int failCode;  // 0: succeeds
  // Also used together with a failure code, for changes that fail halfway. An upgrade by 2 with a
  // stack of 1 raises level 1 to 3 before the stack is found short, and the level stays at 3. An
  // over-limit from step 12 pays 1 from a stack of 5 before step 13 is refused, and the stack
  // stays at 4.
  std::function<void(Save&)> expected;  // applied to the starting record; none: unchanged
  const char* message = nullptr;  // the failure's text, when checked
};

// Returns a whole save, so assigning it in a setUp discards what was set before. Anything else a
// case needs must come after it, as with s = character(7, 0, 2), s.items[30] = 3.
Save character(Int id, Int stack, Int step) {
  Save s;
  s.characters[id] = {stack, step};
  return s;
}

// Each case from its own record under `caps`.
void run(const std::vector<Case>& cases, const std::shared_ptr<const DummyPlayerCaps>& caps) {
  for (const Case& c : cases) {
    // Failures in the loop would otherwise all point to the same lines; the trace adds the name of
    // the case to each of them.
    SCOPED_TRACE(c.name);
    Save save;
    if (c.setUp) c.setUp(save);
    // Copied before the change runs, so the expectation is worked out from the starting record and
    // not from what the player made of it.
    Save want = save;
    if (c.expected) c.expected(want);
    const auto player = playerOf(save, caps);
    // Nothing is caught on this path: a failure thrown by a change that should succeed leaves the
    // loop and ends the test, and the cases after it do not run.
    if (c.failCode == 0) {
      c.change(*player);
    } else {
      try {
        c.change(*player);
        // Reached only when the change returned normally. The failure is recorded without leaving
        // the function, so the record is still compared below.
        ADD_FAILURE() << "no failure";
      } catch (const ClientError& e) {
        EXPECT_EQ(e.code(), c.failCode);
        if (c.message) {
          EXPECT_EQ(e.messageText(), c.message);
        }
      }
    }
    // Runs after expected failures as well, which is what shows that a refused change left the
    // record alone or changed just what the case allows.
    EXPECT_TRUE(read(*player) == want);
  }
}

TEST(DummyPlayerLogic, ChangesAndFailures) {
  // Paid and free parts share one cap of 100, and a total above it is cut by an addition instead
  // of raised. Paid 30 and free 150 make 180, so 80 must go: paid gives its 30 first, free gives
  // the other 50, and the result is 0 and 100. With paid 120 and free 40 the cut is 60; paid
  // covers it alone and ends at 60 beside the untouched 40. The amount asked for, 10 in both, adds
  // nothing.
  const std::vector<Case> cases = {
      {"stones short: nothing changes", [](Save& s) { s.freeVirtualMoney = 5; },
       [](DummyPlayerLogic& p) { p.consumeVirtualMoney(8); }, 2363, nullptr,
       "虚拟货币不足。消耗:8, 拥有付费:0, 拥有免费:5"},
      {"stones: free first, then paid", [](Save& s) { s.paidVirtualMoney = 10, s.freeVirtualMoney = 5; },
       [](DummyPlayerLogic& p) { p.consumeVirtualMoney(8); }, 0,
       [](Save& s) { s.paidVirtualMoney = 7, s.freeVirtualMoney = 0; }},
      {"mana: free covers it", [](Save& s) { s.paidMana = 10, s.freeMana = 9; },
       [](DummyPlayerLogic& p) { p.consumeMana(8); }, 0, [](Save& s) { s.freeMana = 1; }},
      {"paid mana short", [](Save& s) { s.paidMana = 1, s.freeMana = 9; },
       [](DummyPlayerLogic& p) { p.consumePaidMana(2); }, 2800, nullptr,
       " 玛纳不足。消耗:2, 拥有付费:1, 拥有免费:9"},
      {"paired cap: paid fills up to the cap", [](Save& s) { s.paidVirtualMoney = 60, s.freeVirtualMoney = 30; },
       [](DummyPlayerLogic& p) {
         // 60 paid and 30 free make 90, so 10 of the 50 asked for still fit. Asking stores
         // nothing: the addition after it still finds the same room and ends at 70.
         EXPECT_EQ(p.getAdditionalVirtualMoney(50), 10);
         p.addPaidVirtualMoney(50);
       },
       0, [](Save& s) { s.paidVirtualMoney = 70; }},
      {"paired cap above the cap: the part added to stops at 0, the other takes the rest",
       [](Save& s) { s.freeVirtualMoney = 150; }, [](DummyPlayerLogic& p) { p.addPaidVirtualMoney(10); }, 0,
       [](Save& s) { s.freeVirtualMoney = 100; }},
      {"paired cap above the cap: the part added to is lowered first",
       [](Save& s) { s.paidMana = 30, s.freeMana = 150; }, [](DummyPlayerLogic& p) { p.addPaidMana(10); }, 0,
       [](Save& s) { s.paidMana = 0, s.freeMana = 100; }},
      {"paired cap above the cap: a part that covers the cut keeps the other",
       [](Save& s) { s.paidVirtualMoney = 120, s.freeVirtualMoney = 40; },
       [](DummyPlayerLogic& p) { p.addPaidVirtualMoney(10); }, 0, [](Save& s) { s.paidVirtualMoney = 60; }},
      {"paired cap above the cap: the addition brings the total down", [](Save& s) { s.freeMana = 150; },
       [](DummyPlayerLogic& p) { p.addFreeMana(10); }, 0, [](Save& s) { s.freeMana = 100; }},
      {"counter capped", [](Save& s) { s.starCrumb = 45; }, [](DummyPlayerLogic& p) { p.addStarCrumb(10); }, 0,
       [](Save& s) { s.starCrumb = 50; }},
      {"star crumbs short", [](Save& s) { s.starCrumb = 3; }, [](DummyPlayerLogic& p) { p.consumeStarCrumb(4); },
       2368, nullptr, "星之碎片不足 拥有: 3, 所需数: 4"},
      {"recruit medals short", nullptr, [](DummyPlayerLogic& p) { p.consumeRecuritMedal(1); }, 22003, nullptr},
      {"bond tokens short", nullptr, [](DummyPlayerLogic& p) { p.consumeBondToken(1); }, 2801, nullptr},
      {"pooled experience capped", [](Save& s) { s.pooledExp = 990; },
       [](DummyPlayerLogic& p) { p.addPooledExperience(20); }, 0, [](Save& s) { s.pooledExp = 1000; }},
      {"pooled experience short", [](Save& s) { s.pooledExp = 5; },
       [](DummyPlayerLogic& p) { p.consumePooledExperience(6); }, 5070, nullptr},
      {"item not held starts from 0 under its maximum", nullptr, [](DummyPlayerLogic& p) { p.addItem(9, 5); }, 0,
       [](Save& s) { s.items[9] = 3; }},
      // Zero of an item not held is no item: the record gains no entry.
      {"zero of an item not held adds nothing", nullptr, [](DummyPlayerLogic& p) { p.addItem(9, 0); }, 0, nullptr},
      {"a developer's stamina below 0 ends at 0", [](Save& s) { s.stamina = 30; },
       [](DummyPlayerLogic& p) { p.setStamina(-20); }, 0, [](Save& s) { s.stamina = 0; }},
      {"a developer's stamina is set as given, over the maximum too", [](Save& s) { s.stamina = 30; },
       [](DummyPlayerLogic& p) { p.setStamina(999); }, 0, [](Save& s) { s.stamina = 999; }},
      {"item not held", nullptr, [](DummyPlayerLogic& p) { p.consumeItem(9, 1); }, 2366, nullptr, "未拥有道具9"},
      {"item short", [](Save& s) { s.items[9] = 1; }, [](DummyPlayerLogic& p) { p.consumeItem(9, 2); }, 2366,
       nullptr, "道具9不足  拥有: 1, 所需数: 2"},
      {"item used up stays at 0", [](Save& s) { s.items[77] = 2; },
       [](DummyPlayerLogic& p) { p.consumeCraftPoint(2); }, 0, [](Save& s) { s.items[77] = 0; }},
      {"new equipment, then a second copy", nullptr,
       [](DummyPlayerLogic& p) {
         // Checked between the two additions because the final record shows only the second copy's
         // effect: the stack goes from 0 to 1 while the level stays at 1 and no second entry
         // appears.
         p.addEquipment(4);
         EXPECT_EQ(read(p).equipments.at(4), (Save::Equipment{4, false, 0, 1}));
         p.addEquipment(4);
       },
       0, [](Save& s) { s.equipments[4] = {4, false, 1, 1}; }},
      {"equipment not held", nullptr, [](DummyPlayerLogic& p) { p.consumeEquipment(4); }, 2369, nullptr,
       "EquipmentID该装备不存在 EquipmentID: 4"},
      {"upgrade capped at the maximum level", [](Save& s) { s.equipments[4] = {4, false, 9, 3}; },
       [](DummyPlayerLogic& p) { p.upgradeEquipment(4, true, 4); }, 0, [](Save& s) { s.equipments[4] = {4, false, 5, 5}; }},
      {"upgrade short of stack keeps the raised level", [](Save& s) { s.equipments[4] = {4, false, 1, 1}; },
       [](DummyPlayerLogic& p) { p.upgradeEquipment(4, true, 2); }, 2282,
       [](Save& s) { s.equipments[4].level = 3; }, "EquipmentStack 必须至少为 0 "},
      {"stamina stops at 0, healing has no cap", [](Save& s) { s.stamina = 3; },
       [](DummyPlayerLogic& p) {
         // The 2 points that 3 cannot cover are dropped and not owed, so healing starts from 0 and
         // ends at 500, not at 498.
         p.consumeStamina(5);
         p.healStamina(500);
       },
       0, [](Save& s) { s.stamina = 500; }},
      {"character stack short", [](Save& s) { s = character(7, 1, 0); },
       [](DummyPlayerLogic& p) { p.consumeCharacterStack(7, 2); }, 2279, nullptr,
       "重复数不足。（角色ID:7, 拥有重复数:1, 消耗重复数:2）"},
      {"over-limit of 0 steps", [](Save& s) { s = character(7, 5, 0); },
       [](DummyPlayerLogic& p) { p.characterOverLimit(7, true, 0, lang::None); }, 10000, nullptr},
      {"over-limit without stack or item", [](Save& s) { s = character(7, 5, 0); },
       [](DummyPlayerLogic& p) { p.characterOverLimit(7, false, 1, lang::None); }, 5062, nullptr, "未指定上限突破道具"},
      {"over-limit with an item", [](Save& s) { s = character(7, 0, 2), s.items[30] = 3; },
       [](DummyPlayerLogic& p) { p.characterOverLimit(7, false, 2, lang::Some(Int{30})); }, 0,
       [](Save& s) { s.items[30] = 1, s.characters[7].over_limit_step = {4}; }},
      {"over-limit to 13 keeps the stack paid", [](Save& s) { s = character(7, 5, 12); },
       [](DummyPlayerLogic& p) { p.characterOverLimit(7, true, 1, lang::None); }, 2275,
       [](Save& s) { s.characters[7].stack = {4}; }},
      {"over-limit stack below 0", [](Save& s) { s = character(7, 0, 0); },
       [](DummyPlayerLogic& p) { p.characterOverLimit(7, true, 1, lang::None); }, 2273, nullptr},
      {"last main stage appended, then the chapter emptied", nullptr,
       [](DummyPlayerLogic& p) {
         // The number splits at the thousands: 3012 becomes chapter 3 and stage node 12. The list
         // has no entry for chapter 3 yet, so one is appended.
         p.applyCurrentSingleStage(lang::Some(Int{3012}));
         // Must be checked here, since the next call empties the chapter again and the final
         // record would not show that it was set.
         EXPECT_EQ(read(p).lastSelectedMainChapter, lang::Some(Int{3}));
         // None clears the selected chapter but keeps the remembered stages, so {3, 12} is still
         // expected at the end.
         p.applyCurrentSingleStage(lang::None);
       },
       0, [](Save& s) { s.lastSelectedMainStages = {{3, 12}}; }},
      {"last main stage updated in place", [](Save& s) { s.lastSelectedMainStages = {{1, 4}, {3, 1}}; },
       [](DummyPlayerLogic& p) { p.applyCurrentSingleStage(lang::Some(Int{3012})); }, 0,
       [](Save& s) { s.lastSelectedMainChapter = lang::Some(Int{3}), s.lastSelectedMainStages[1].stageNodeId = 12; }},
  };
  run(cases, std::make_shared<TestCaps>());
}

// Counters add in 64 bits within 0 and their cap: two large amounts under
// a cap near the largest count never wrap to a negative total.
TEST(DummyPlayerLogic, LargeAdditionsStayWithinZeroAndTheCap) {
  // The cap is about 47 million below the largest Int, so the capped total fits an Int, while the
  // sum of two additions does not.
  class WideCaps final : public DummyPlayerCaps {
   public:
    Int maxVirtualMoney() const override { return 2'100'000'000; }
    Int maxMana() const override { return 2'100'000'000; }
    Int maxStarCrumb() const override { return 2'100'000'000; }
    Int maxRecuritMedal() const override { return 2'100'000'000; }
    Int maxBoostPoint() const override { return 2'100'000'000; }
    Int maxBossBoostPoint() const override { return 2'100'000'000; }
    Int maxBondToken() const override { return 2'100'000'000; }
    Int maxPoolExp() const override { return 2'100'000'000; }
    Int itemMaxCount(Int) const override { return 2'100'000'000; }
    Int equipmentMaxLevel(Int) const override { return 5; }
    Int craftPointItemId() const override { return 77; }
    Int pooledExpGainSeconds() const override { return 60; }
    Int pooledExpGainValue() const override { return 10; }
  };
  const auto p = playerOf(Save{}, std::make_shared<WideCaps>());
  auto& player = *p;
  const Int big = 2'000'000'000;
  // The first round stores 2,000,000,000, below the cap. The second has room for only 100,000,000
  // of its amount. Added in 32 bits, the sum of 4,000,000,000 would become -294,967,296 and pass a
  // check against the cap.
  for (int i = 0; i < 2; ++i) {
    player.addStarCrumb(big);
    player.addRecuritMedal(big);
    player.addBoostPoint(big);
    player.addBossBoostPoint(big);
    player.addBondToken(big);
    player.addPooledExperience(big);
    player.addItem(5, big);
    player.healStamina(big);
  }
  Save save = read(player);
  // Stamina is left out because the caps do not limit it. Indexing the items creates a missing
  // entry with 0, so an item that was never added shows up as a wrong value here.
  for (Int v : {save.starCrumb, save.recuritMedal, save.boostPoint, save.bossBoostPoint, save.bondToken, save.pooledExp,
                save.items[5]}) {
    EXPECT_EQ(v, 2'100'000'000);
  }
  // Healing has no cap of its own, so the second addition stops at 2,147,483,647, above the
  // 2,100,000,000 the others end at.
  EXPECT_EQ(save.stamina, std::numeric_limits<Int>::max());
}

constexpr Int kMax = std::numeric_limits<Int>::max();
// This end reaches one further from 0 than the other: negating it gives 2,147,483,648, which no
// Int holds. Many cases below turn on that single unit.
constexpr Int kMin = std::numeric_limits<Int>::min();

// Caps at the largest integer, so that the limits of the parts themselves
// are what a change meets.
class LimitCaps final : public DummyPlayerCaps {
 public:
  // A paid and a free part can each be a valid Int and still stand above this cap together, as
  // 2,147,483,647 and 1 do.
  Int maxVirtualMoney() const override { return kMax; }
  Int maxMana() const override { return kMax; }
  Int maxStarCrumb() const override { return kMax; }
  Int maxRecuritMedal() const override { return kMax; }
  Int maxBoostPoint() const override { return kMax; }
  Int maxBossBoostPoint() const override { return kMax; }
  Int maxBondToken() const override { return kMax; }
  Int maxPoolExp() const override { return kMax; }
  Int itemMaxCount(Int) const override { return kMax; }
  // Kept small while the other limits are at the largest, so that an upgrade by a huge count still
  // has a maximum level to stop at.
  Int equipmentMaxLevel(Int) const override { return 5; }
  Int craftPointItemId() const override { return 77; }
  Int pooledExpGainSeconds() const override { return 60; }
  Int pooledExpGainValue() const override { return 10; }
};

// Stones and mana held, spent and added at the ends of the integer range:
// the paid and the free part are summed exactly (two parts that pass the
// largest integer together still cover a price, and stand above the cap),
// a part never wraps past the largest integer on an addition, and what a
// negative amount takes wraps as the game's integers do.
TEST(DummyPlayerLogic, StonesAndManaAtTheIntegersLimits) {
  // The free part pays first: with free 1 and paid at the largest, a price of 5 takes 1 and then
  // 4. Prices are passed in 64 bits, and kMax is widened before it is doubled, because the product
  // 4,294,967,294 does not fit an Int. A negative price gives instead of takes: 2,147,483,647 -
  // (-1) passes the largest by one and wraps to the smallest.
  const std::vector<Case> atTheLimits = {
      {"paid at the largest and free 1 pay 5", [](Save& s) { s.paidVirtualMoney = kMax, s.freeVirtualMoney = 1; },
       [](DummyPlayerLogic& p) { p.consumeVirtualMoney(5); }, 0,
       [](Save& s) { s.paidVirtualMoney = kMax - 4, s.freeVirtualMoney = 0; }},
      {"two parts at the largest pay their whole sum",
       [](Save& s) { s.paidVirtualMoney = kMax, s.freeVirtualMoney = kMax; },
       [](DummyPlayerLogic& p) { p.consumeVirtualMoney(std::int64_t{kMax} * 2); }, 0,
       [](Save& s) { s.paidVirtualMoney = 0, s.freeVirtualMoney = 0; }},
      {"one more than that sum is short, told whole",
       [](Save& s) { s.paidVirtualMoney = kMax, s.freeVirtualMoney = kMax; },
       [](DummyPlayerLogic& p) { p.consumeVirtualMoney(std::int64_t{kMax} * 2 + 1); }, 2363, nullptr,
       "虚拟货币不足。消耗:4294967295, 拥有付费:2147483647, 拥有免费:2147483647"},
      {"a price of -1 wraps the largest free part", [](Save& s) { s.freeVirtualMoney = kMax; },
       [](DummyPlayerLogic& p) { p.consumeVirtualMoney(-1); }, 0, [](Save& s) { s.freeVirtualMoney = kMin; }},
      {"the smallest paid price wraps 0", nullptr, [](DummyPlayerLogic& p) { p.consumePaidVirtualMoney(kMin); }, 0,
       [](Save& s) { s.paidVirtualMoney = kMin; }},
      {"mana: paid at the largest and free 1 pay 5", [](Save& s) { s.paidMana = kMax, s.freeMana = 1; },
       [](DummyPlayerLogic& p) { p.consumeMana(5); }, 0, [](Save& s) { s.paidMana = kMax - 4, s.freeMana = 0; }},
      {"mana: two parts at the smallest are short of 0", [](Save& s) { s.paidMana = kMin, s.freeMana = kMin; },
       [](DummyPlayerLogic& p) { p.consumeMana(0); }, 2800, nullptr},
      {"free mana: -1 wraps the largest", [](Save& s) { s.freeMana = kMax; },
       [](DummyPlayerLogic& p) { p.consumeFreeMana(-1); }, 0, [](Save& s) { s.freeMana = kMin; }},
      {"a total one above the cap: an addition brings it to the cap",
       [](Save& s) { s.paidVirtualMoney = kMax, s.freeVirtualMoney = 1; },
       [](DummyPlayerLogic& p) {
         // The total is 2,147,483,648, one above the cap, so the answer is a cut of 1, told as a
         // negative number. The addition applies that cut to the paid part and ignores the 5.
         EXPECT_EQ(p.getAdditionalVirtualMoney(5), -1);
         p.addPaidVirtualMoney(5);
       },
       0, [](Save& s) { s.paidVirtualMoney = kMax - 1; }},
      {"beside a part below 0 an addition stops at the largest", [](Save& s) { s.paidMana = 10, s.freeMana = -20; },
       [](DummyPlayerLogic& p) {
         // The parts sum to -10, so the room under the cap is larger than any Int and the whole
         // amount is granted. Paid already holds 10, though, so the addition has to stop at the
         // largest instead of wrapping.
         EXPECT_EQ(p.getAdditionalMana(kMax), kMax);
         p.addPaidMana(kMax);
       },
       0, [](Save& s) { s.paidMana = kMax; }},
      {"the largest addition from 0", nullptr, [](DummyPlayerLogic& p) { p.addFreeVirtualMoney(kMax); }, 0,
       [](Save& s) { s.freeVirtualMoney = kMax; }},
      {"the smallest addition stops at 0", nullptr, [](DummyPlayerLogic& p) { p.addFreeVirtualMoney(kMin); }, 0,
       nullptr},
      {"a developer's paid mana beside free mana at the smallest", [](Save& s) { s.freeMana = kMin; },
       [](DummyPlayerLogic& p) { p.setMana(lang::None, lang::Some(Int{5})); }, 0, [](Save& s) { s.paidMana = 5; }},
      {"a developer's free mana beside paid mana at the smallest", [](Save& s) { s.paidMana = kMin; },
       [](DummyPlayerLogic& p) { p.setMana(lang::Some(Int{7}), lang::None); }, 0, [](Save& s) { s.freeMana = 7; }},
      {"a developer's largest stones: paid takes the cap, free nothing", nullptr,
       [](DummyPlayerLogic& p) { p.setVirtualMoney(kMax, kMax); }, 0, [](Save& s) { s.paidVirtualMoney = kMax; }},
      {"a developer's smallest stones end at 0", [](Save& s) { s.paidVirtualMoney = 3, s.freeVirtualMoney = 4; },
       [](DummyPlayerLogic& p) { p.setVirtualMoney(kMin, kMin); }, 0,
       [](Save& s) { s.paidVirtualMoney = 0, s.freeVirtualMoney = 0; }},
  };
  // The developer setters take their parts in different ways. setMana has free first and paid
  // second, and None leaves that part alone. setVirtualMoney with the largest amount for both
  // gives the paid part the whole cap and leaves 0 for free.
  run(atTheLimits, std::make_shared<LimitCaps>());
  // Far above a cap of 100: the cut is the largest a change can tell, and
  // the addition leaves the cap.
  const std::vector<Case> aboveASmallCap = {
      {"two parts at the largest: the next addition cuts the total to the cap",
       [](Save& s) { s.paidMana = kMax, s.freeMana = kMax; },
       [](DummyPlayerLogic& p) {
         // The exact cut is 100 - 4,294,967,294 = -4,294,967,194, which no Int holds, so the
         // answer stops at the smallest one.
         EXPECT_EQ(p.getAdditionalMana(1), kMin);
         // The addition must work from the exact cut, not from the limited answer above. Paid
         // gives all of its 2,147,483,647, free gives the remaining 2,147,483,547, and 100 is
         // left. A cut of only 2,147,483,648 would leave free at 2,147,483,646.
         p.addPaidMana(1);
       },
       0, [](Save& s) { s.paidMana = 0, s.freeMana = 100; }},
  };
  // These cases need the cap of 100, so they cannot share a run with the ones above.
  run(aboveASmallCap, std::make_shared<TestCaps>());
}

// Counters, stacks, levels and stamina at the ends of the integer range:
// a shortage or a raise is told from the exact difference or sum; a take
// whose exact result passes the largest integer is refused with the count
// as it was, and an addition past it wraps as the game's integers do.
TEST(DummyPlayerLogic, CountersAndStacksAtTheIntegersLimits) {
  // The exact result decides. 0 - (-2147483648) is one too large and is refused, while -1 taken
  // from one below the largest just reaches it. The over-limit step is added differently: 12 +
  // 2147483647 wraps to -2147483637 and is then out of range, after the items were already paid.
  // The upgrade count is checked before the equipment is looked up, so -5 for equipment not held
  // fails with 10000 and not with 2369.
  const std::vector<Case> cases = {
      {"star crumbs: the smallest amount taken from 0 is refused", nullptr,
       [](DummyPlayerLogic& p) { p.consumeStarCrumb(kMin); }, 10000, nullptr,
       "take past the largest integer: 0 - -2147483648"},
      {"recruit medals: -1 taken from the largest count is refused", [](Save& s) { s.recuritMedal = kMax; },
       [](DummyPlayerLogic& p) { p.consumeRecuritMedal(-1); }, 10000, nullptr},
      {"bond tokens: the smallest amount taken from the smallest leaves 0", [](Save& s) { s.bondToken = kMin; },
       [](DummyPlayerLogic& p) { p.consumeBondToken(kMin); }, 0, [](Save& s) { s.bondToken = 0; }},
      {"items: -1 taken from the largest count is refused", [](Save& s) { s.items[9] = kMax; },
       [](DummyPlayerLogic& p) { p.consumeItem(9, -1); }, 10000, nullptr},
      {"items: -1 taken from one below the largest count reaches it", [](Save& s) { s.items[9] = kMax - 1; },
       [](DummyPlayerLogic& p) { p.consumeItem(9, -1); }, 0, [](Save& s) { s.items[9] = kMax; }},
      {"an equipment stack of 3 is refused the smallest take", [](Save& s) { s.equipments[4] = {4, false, 3, 1}; },
       [](DummyPlayerLogic& p) { p.consumeEquipmentStack(4, kMin); }, 10000, nullptr,
       "take past the largest integer: 3 - -2147483648"},
      {"an equipment stack of 0 takes -2147483647 to the largest", [](Save& s) { s.equipments[4] = {4, false, 0, 1}; },
       [](DummyPlayerLogic& p) { p.consumeEquipmentStack(4, kMin + 1); }, 0,
       [](Save& s) { s.equipments[4].stack = kMax; }},
      {"a character stack of 3 is refused the smallest take", [](Save& s) { s = character(7, 3, 0); },
       [](DummyPlayerLogic& p) { p.consumeCharacterStack(7, kMin); }, 10000, nullptr},
      {"an equipment stack below 0 is short of the largest amount",
       [](Save& s) { s.equipments[4] = {4, false, -2, 1}; },
       [](DummyPlayerLogic& p) { p.consumeEquipmentStack(4, kMax); }, 2282, nullptr},
      {"a copy more of an equipment at the largest stack wraps", [](Save& s) { s.equipments[4] = {4, false, kMax, 1}; },
       [](DummyPlayerLogic& p) { p.addEquipment(4); }, 0, [](Save& s) { s.equipments[4].stack = kMin; }},
      {"an upgrade by the largest count reaches the maximum level",
       [](Save& s) { s.equipments[4] = {4, false, 0, 3}; },
       [](DummyPlayerLogic& p) { p.upgradeEquipment(4, false, kMax); }, 0, [](Save& s) { s.equipments[4].level = 5; }},
      {"an upgrade from the smallest stack is short and keeps the raised level",
       [](Save& s) { s.equipments[4] = {4, false, kMin, 3}; },
       [](DummyPlayerLogic& p) { p.upgradeEquipment(4, true, 1); }, 2282,
       [](Save& s) { s.equipments[4].level = 4; }},
      {"an over-limit from the smallest stack is short", [](Save& s) { s = character(7, kMin, 0); },
       [](DummyPlayerLogic& p) { p.characterOverLimit(7, true, 1, lang::None); }, 2273, nullptr},
      {"an over-limit by the largest count of items: the step wraps out of range",
       [](Save& s) { s = character(7, 0, 12), s.items[30] = kMax; },
       [](DummyPlayerLogic& p) { p.characterOverLimit(7, false, kMax, lang::Some(Int{30})); }, 2275,
       [](Save& s) { s.items[30] = 0; }, "over-limit step out of range: -2147483637"},
      {"stamina at the smallest stays at 0 after a cost", [](Save& s) { s.stamina = kMin; },
       [](DummyPlayerLogic& p) { p.consumeStamina(10); }, 0, [](Save& s) { s.stamina = 0; }},
      {"stamina at the largest keeps it after a cost of 0", [](Save& s) { s.stamina = kMax; },
       [](DummyPlayerLogic& p) { p.consumeStamina(0); }, 0, nullptr},
      // A cost below 0 gives stamina, held at the largest rather than
      // wrapped past it (and so to 0).
      {"stamina at the largest keeps it after a cost of -1", [](Save& s) { s.stamina = kMax; },
       [](DummyPlayerLogic& p) { p.consumeStamina(-1); }, 0, nullptr},
      {"stamina at 0 takes the largest after the smallest cost", nullptr,
       [](DummyPlayerLogic& p) { p.consumeStamina(kMin); }, 0, [](Save& s) { s.stamina = kMax; }},
      // The level is never raised past the maximum, and never lowered: a
      // negative count would wrap the smallest level up to the largest.
      {"an upgrade by the smallest count from -1 is refused", [](Save& s) { s.equipments[4] = {4, false, 0, -1}; },
       [](DummyPlayerLogic& p) { p.upgradeEquipment(4, false, kMin); }, 10000, nullptr,
       "equipment upgrade count below 0: -2147483648"},
      {"an upgrade by -1 from the smallest level is refused", [](Save& s) { s.equipments[4] = {4, false, 0, kMin}; },
       [](DummyPlayerLogic& p) { p.upgradeEquipment(4, false, -1); }, 10000, nullptr},
      {"an upgrade by -5 of equipment not held is refused", nullptr,
       [](DummyPlayerLogic& p) { p.upgradeEquipment(4, true, -5); }, 10000, nullptr,
       "equipment upgrade count below 0: -5"},
      {"an upgrade by the largest count from the smallest level stays below the maximum",
       [](Save& s) { s.equipments[4] = {4, false, 0, kMin}; },
       [](DummyPlayerLogic& p) { p.upgradeEquipment(4, false, kMax); }, 0, [](Save& s) { s.equipments[4].level = -1; }},
      {"an upgrade by 0 at the largest level holds it at the maximum",
       [](Save& s) { s.equipments[4] = {4, false, 0, kMax}; },
       [](DummyPlayerLogic& p) { p.upgradeEquipment(4, false, 0); }, 0, [](Save& s) { s.equipments[4].level = 5; }},
  };
  // The expected levels come from the exact sum held at 5: 3 + 2147483647 gives 5, -2147483648 +
  // 2147483647 gives -1, and a level already at the largest ends at 5 even when raised by 0.
  run(cases, std::make_shared<LimitCaps>());
}

// The pool grows by the gain value for every whole gain step since its
// gain time (capped); spending is tested against that current pool and
// taken from the stored one, which stays at least 0.
TEST(DummyPlayerLogic, PooledExperienceIsSpentAgainstTheCurrentPool) {
  // Built by hand instead of through playerOf, because the gain time has no field in Save and the
  // test changes the stored pool between calls.
  auto record = std::make_shared<Record>();
  record->userInfo.pooled_exp = {5};
  record->userInfo.pooled_exp_gain_time = {1000};  // seconds
  // The clock counts milliseconds while the gain time counts seconds, hence the factor of 1000.
  // The extra 59,999 stops one millisecond short of a fourth step, so rounding up would show as 45
  // instead of 35.
  double now = 1000 * 1000.0 + 3 * 60'000 + 59'999;  // three whole steps on
  // The clock captures now by reference: assigning to it later moves the player's time, and it has
  // to outlive the calls made on the player.
  const auto player = std::make_shared<DummyPlayerLogic>(record, std::make_shared<TestCaps>(), [&now] { return now; });
  // 5 stored plus 3 steps of 10.
  EXPECT_EQ(player->currentPooledExp(), 35);
  // 20 passes the test against 35, but only 5 are stored; 5 - 20 would be -15 and is held at 0.
  player->consumePooledExperience(20);  // more than stored, within the current pool
  EXPECT_EQ(record->userInfo.pooled_exp.value, 0);
  // Puts back a stored amount above 0, so that the refusal below can be told from a take: 5 must
  // remain, where a take of 36 would have left 0.
  record->userInfo.pooled_exp = {5};
  try {
    player->consumePooledExperience(36);
    ADD_FAILURE() << "no failure";
  } catch (const ClientError& e) {
    EXPECT_EQ(e.code(), 5070);
  }
  EXPECT_EQ(record->userInfo.pooled_exp.value, 5);
  // 16,666 steps of 10 would add 166,660, far above the cap of 1000.
  now = 1000 * 1000.0 + 1e9;  // 16,666 steps on: the cap holds
  EXPECT_EQ(player->currentPooledExp(), 1000);
  // Without a clock the pool does not grow.
  const auto still = std::make_shared<DummyPlayerLogic>(record, std::make_shared<TestCaps>());
  // The same record, with its old gain time still in it, gives only the stored 5 here, so the
  // growth comes from the clock alone.
  EXPECT_EQ(still->currentPooledExp(), 5);
  // The fake's player is the player model over the same record.
  EXPECT_EQ(player->saveData, record);
  EXPECT_EQ(player->get_mana(), 0);
}

// A soul moves one of its item; the character's own fields change through
// the save tools, with the fake's time as the use date; a character the
// fake does not hold is left alone.
TEST(DummyPlayerLogic, AbilitySoulsMoveTheirItemAndCharacterFieldsTakeTheUseDate) {
  const auto p = playerOf(character(7, 0, 0), std::make_shared<TestCaps>(), [] { return 4000.0; });
  // Refers to the record inside the map, so the checks below see later changes only as long as the
  // setters edit that record in place and do not put a new one under the key.
  auto& record = *p->save().characters.at({7});
  // Two are added so that the count can go down to 1 and back to 2, without reaching either 0 or
  // the maximum of 3.
  p->addItem(50, 2);
  // The soul and its item share the id 50: setting the slot takes one from items[50], and removing
  // the soul gives it back.
  p->setAbilitySoul(7, 50);
  EXPECT_EQ(p->save().items.at({50}), 1);
  EXPECT_EQ(record.ability_soul_slot, lang::Some(vavuzav::common::data::ability::AbilitySoulId{50}));
  p->removeAbilitySoul(7, 50);
  EXPECT_EQ(p->save().items.at({50}), 2);
  EXPECT_EQ(record.ability_soul_slot, lang::None);
  p->setCharacterOpenedManaBoardIndex(7, 3);
  EXPECT_EQ(record.mana_board_index.value, 3);
  // The date comes from the player's clock, fixed at 4000 ms, and is stamped by the setter itself;
  // the test never writes it.
  EXPECT_EQ(record.use_date.ms(), 4000.0);
  p->setCharacterBondTokenList(7, vavuzav::common::data::character::CharacterBondTokenInfoTools::create(1, 2));
  EXPECT_EQ(record.bond_token_list, vavuzav::common::data::character::CharacterBondTokenInfoTools::create(1, 2));
  // Nobody is held under 8. The call must neither throw nor create a character, which the count
  // below checks without adding an entry itself.
  p->setCharacterOpenedManaBoardIndex(8, 3);
  EXPECT_EQ(p->save().characters.count({8}), 0u);
}

TEST(DummyPlayerLogic, ItsRecordsInTheCommonBlocksFormsReadBackIntoAClientPlayer) {
  const auto fake = playerOf(character(7, 2, 1), std::make_shared<TestCaps>(), [] { return 4000.0; });
  // Added after character 7 but with a smaller id, so the order of the list can be told from the
  // order of addition at the end of the test.
  fake->addCharacter(3, 1, vavuzav::common::data::character::CharacterBondTokenInfoTools::create(1, 2));
  fake->addEquipment(40);
  // Stops at the item maximum of 3, so 3 and not 6 is what the client has to receive.
  fake->addItem(50, 6);
  // save() only gives a const view. Casting it away is allowed because playerOf creates the record
  // as a non-const object.
  auto& u = const_cast<Record&>(fake->save()).userInfo;
  // The numbers run from 1 to 17 without a repeat, so two fields swapped on the way to the client
  // would show up as a difference.
  u.vmoney = {1}, u.free_vmoney = {2}, u.paid_mana = {3}, u.free_mana = {4}, u.stamina = {5};
  u.stamina_heal_time = {6}, u.star_crumb = {7}, u.recurit_medal = {8}, u.boost_point = {9};
  u.boss_boost_point = {10}, u.bond_token = {11}, u.pooled_exp = {12}, u.pooled_exp_gain_time = {13};
  u.degree_id = {14}, u.month_card_remain_days = 15, u.weekly_bonus_remain_days = 16;
  u.monthly_payment_total = 17, u.is_bought_fund_laite = true, u.is_bought_fund_main_quest = true;
  u.is_bought_fund_ex_quest = true;

  const auto info = fake->getUserInfo();
  // Requires every field of the section to be present. A field left out would otherwise surface
  // only in the later comparison, or not at all if the client's default happened to match.
  std::apply([](const auto&... field) { EXPECT_TRUE((field.isSome() && ...)); }, info.tie());
  EXPECT_EQ(info.exp_pool.get().value, 12);
  EXPECT_EQ(info.exp_pooled_time.get().seconds, 13);

  // The client merges the fake's sections into a record of its own.
  const auto client = playerOf(Save{}, std::make_shared<TestCaps>(), [] { return 4000.0; });
  client->applyCommonResponseUserInfo(info);
  client->applyCommonResponseCharacterList(fake->getCharacterList());
  client->applyCommonResponseEquipmentList(fake->getEquipmentList());
  client->applyCommonResponseItemList(fake->getOwnedItemList());
  EXPECT_EQ(client->save().userInfo.tie(), fake->save().userInfo.tie());
  EXPECT_EQ(client->getOwnedCharacterIds(), fake->getOwnedCharacterIds());
  for (const Int id : {3, 7}) {
    // Dereferenced on both sides, because each player owns its own records and the pointers differ
    // even when the contents agree.
    EXPECT_EQ(*client->save().characters.at({id}), *fake->save().characters.at({id})) << id;
  }
  EXPECT_EQ(*client->save().equipments.at({40}), *fake->save().equipments.at({40}));
  EXPECT_EQ(client->save().items, fake->save().items);
  // Asserted, since the next line indexes the list and must not run on an empty one.
  ASSERT_EQ(fake->getCharacterList().size(), 2u);
  EXPECT_EQ(fake->getCharacterList()[0].character_id.value, 3);  // the owned characters' order
}

TEST(DummyRewardCompositeId, SplitsAndRefusesWhatItCannotHold) {
  // The digits read as 1, then four for the first part, two for the second and three for the
  // third: 1|0020|03|004, that is 1,000,000,000 + 20 * 100,000 + 3 * 1,000 + 4.
  EXPECT_EQ(DummyRewardCompositeId::split(1'002'003'004), (DummyRewardCompositeId{20, 3, 4}));
  EXPECT_EQ(DummyRewardCompositeId::compose(20, 3, 4), 1'002'003'004);
  // Each part at its largest, which fills every digit after the leading 1 and gives the highest id
  // there is.
  EXPECT_EQ(DummyRewardCompositeId::compose(9999, 99, 999), 1'999'999'999);
  struct Bad {
    Int gacha, box, reward;
  };
  // Each entry has one part out of range, which would spill into its neighbour. 10000 would turn
  // the leading 1 into 2, 11475 would pass the largest Int with 2,147,500,000, a second part of
  // 100 would read as {1, 0, 0}, a third of 1000 as {0, 1, 0}, and -1 would lose the leading 1.
  for (const Bad& b : std::vector<Bad>{{10000, 0, 0}, {11475, 0, 0}, {0, 100, 0}, {0, 0, 1000}, {-1, 0, 0}}) {
    EXPECT_THROW(DummyRewardCompositeId::compose(b.gacha, b.box, b.reward), ClientError) << b.gacha;
  }
  // The first two lie just outside the ids with a leading 1, 1,000,000,000 to 1,999,999,999, one
  // on each side; 0 stands for an id that was never set.
  for (Int id : {Int{999'999'999}, Int{2'000'000'000}, Int{0}}) {
    EXPECT_THROW(DummyRewardCompositeId::split(id), ClientError) << id;
  }
}

}  // namespace
