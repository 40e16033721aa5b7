// Holders read from their master tables: numbers and kinds, power, the
// quest range they were given, the leader's name and level, rows that cannot
// be read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lang/Show.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/ComparableAbility.hpp"
#include "vavuzav/common/data/ability/AbilityLogic.hpp"
#include "vavuzav/common/data/ability/AbilitySoulAbilityLogic.hpp"
#include "vavuzav/common/data/ability/LeaderAbilityLogic.hpp"
#include "vavuzav/common/data/ability/LeaderAbilityPeek.hpp"
#include "vavuzav/common/data/ability/SkillSlotConstants.hpp"
#include "vavuzav/common/data/ability/support/AbilityTablesFixture.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKind.hpp"

namespace abilityHoldersTest {

namespace {

using namespace vavuzav::common::data::ability;
using vavuzav::error::ClientError;
using K = OpeningAbilityKind;
using Range = vavuzav::common::data::quest::id::QuestRangeReferenceIdKind;

// Each test builds its own assets, so the record of texts asked for starts empty and no test sees
// another's lookups.
std::shared_ptr<vztest::AbilityAssets> assets() {
  auto a = std::make_shared<vztest::AbilityAssets>();
  vztest::putAbilityTables(*a);
  return a;
}

// Wraps each kind as an opening trigger, so that an expected list compares directly with what
// get_triggers returns.
std::vector<AbilityTrigger> openings(std::initializer_list<K> kinds) {
  std::vector<AbilityTrigger> out;
  for (const auto& k : kinds) out.push_back(AbilityTrigger::Opening{k});
  return out;
}

TEST(AbilityLogic, ResolvesItsRowsAtItsPowerAndAnswersByNumber) {
  auto a = assets();
  // Power 2 of first max 3 lies halfway between the two ends of a row, so the expected boosts are
  // midpoints.
  const AbilityLogic own(AbilityNumber::SkillSlot2, AbilityId{100}, AbilityPowerValue(2, 3), lang::None, a);
  EXPECT_EQ(own.get_triggers(), openings({K::ManaBoost{0.2}, K::AllyExpBoost{1}}));
  EXPECT_EQ(own.get_originKind(), AbilityOriginKind::Character);
  EXPECT_FALSE(own.get_isUnison());
  // The first row decides, although the second rule is not lent.
  EXPECT_TRUE(own.get_unisonable());
  EXPECT_EQ(own.get_statueGroupId().value, "fire");
  EXPECT_EQ(own.get_values().size(), 2u);

  // The range its builder gives is kept as given; none is every quest.
  const Range event(Range::AdventEvent{lang::Some(15), lang::Some(std::vector<lang::Int>{2})});
  const AbilityLogic lent(AbilityNumber::UnisonSkillSlot2, AbilityId{200}, AbilityPowerValue(1, 3), lang::Some(event), a);
  EXPECT_EQ(lent.get_originKind(), AbilityOriginKind::Character);
  // The unison flag comes from the ability number, and whether the ability can be lent comes from
  // its row. The two are independent: this holder sits in a unison slot although its row says it
  // is not unisonable.
  EXPECT_TRUE(lent.get_isUnison());
  EXPECT_FALSE(lent.get_unisonable());
  EXPECT_EQ(lent.get_questKind(), lang::Some(event));
  EXPECT_TRUE(own.get_questKind().isNone());

  // The rows are looked up while the holder is being built, so an id that can't be resolved raises
  // here and leaves no half-filled holder behind.
  auto e = vztest::raised<ClientError>(
      [&] { AbilityLogic(AbilityNumber::SkillSlot1, AbilityId{999}, {1, 1}, lang::None, a); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8601);
}

TEST(AbilitySoulAbilityLogic, SoulsSitAtPowerOneAndEquipmentAtItsLevel) {
  auto a = assets();
  // The same row 300 is read twice in this test. As a soul it stands at power 1 and gives the low
  // end, 0.1; as equipment at level 5 of 5 it gives the high end, 0.5.
  const auto soul = AbilitySoulAbilityLogic::createForAbilitySoul(AbilitySoulId{300}, a);
  EXPECT_EQ(soul->get_number(), AbilityNumber::AbilitySoul);
  EXPECT_EQ(soul->get_triggers(), openings({K::ManaBoost{0.1}}));
  EXPECT_FALSE(soul->get_unisonable());
  EXPECT_EQ(soul->get_originKind(), AbilityOriginKind::AbilitySoul);

  const auto top = AbilitySoulAbilityLogic::createForEquipment(AbilitySoulId{300}, 5, 5, a);
  EXPECT_EQ(top->get_number(), AbilityNumber::Equipment);
  EXPECT_EQ(top->get_triggers(), openings({K::ManaBoost{0.5}}));
  // The row is the same as the soul's, yet this answer differs: what the holder was created for
  // decides it, not the table.
  EXPECT_TRUE(top->get_unisonable());
  EXPECT_EQ(top->get_originKind(), AbilityOriginKind::Equipment);
  EXPECT_FALSE(top->get_isUnison());
  EXPECT_TRUE(soul->get_questKind().isNone());
  EXPECT_TRUE(top->get_questKind().isNone());

  // Level 1 of maximum 1: equal ends resolve, unequal ones cannot.
  EXPECT_EQ(AbilitySoulAbilityLogic::createForEquipment(AbilitySoulId{301}, 1, 1, a)->get_triggers(),
            openings({K::ManaBoost{0.2}}));
  // Row 300 runs from 0.1 to 0.5, and with a maximum of 1 there is no span to place the level in.
  // Row 301 above passes because both of its ends are 0.2.
  auto e = vztest::raised<ClientError>([&] { AbilitySoulAbilityLogic::createForEquipment(AbilitySoulId{300}, 1, 1, a); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 14510);
}

TEST(AbilitySoulAbilityLogic, WorksOutItsElementsOnce) {
  auto a = assets();
  const auto soul = AbilitySoulAbilityLogic::createForAbilitySoul(AbilitySoulId{300}, a);
  const auto& first = soul->get_elements();
  // A soul without a particular element answers with one entry holding None, not with an empty
  // list, so code that loops over the elements still runs once.
  EXPECT_EQ(first, std::vector<lang::Option<vavuzav::common::data::general::ElementKind>>{lang::None});
  // Compares addresses, not contents: the second call has to hand out the very same vector.
  // Returning a fresh one would break callers that keep the reference.
  EXPECT_EQ(&soul->get_elements(), &first);
}

// Evolution level 0 gives the low end of row 400, 0.1, and level 1 gives 0.2. The name changes as
// well: the base level uses the given name directly, the evolved one puts it into a text looked up
// by key.
TEST(LeaderAbilityLogic, NamesAndPowersByEvolutionLevel) {
  auto a = assets();
  const LeaderAbilityLogic base(LeaderAbilityReference{LeaderAbilityId{400}, lang::Some(std::string("Lead"))}, 0, a);
  EXPECT_EQ(base.get_name(), "Lead");
  EXPECT_EQ(base.get_triggers(), openings({K::AllyExpBoost{0.1}}));
  // This has to come before the evolved holder, which uses the same assets and goes through the
  // text lookup for its name.
  EXPECT_TRUE(a->strings.asked.empty());

  const LeaderAbilityLogic evolved(LeaderAbilityReference{LeaderAbilityId{400}, lang::Some(std::string("Lead"))}, 1, a);
  // The test assets answer with the key and its arguments instead of a finished text, which shows
  // both what was asked for and what was filled in.
  EXPECT_EQ(evolved.get_name(), "leader_ability_name_evolved name='Lead'");
  EXPECT_EQ(evolved.get_triggers(), openings({K::AllyExpBoost{0.2}}));

  // A leader ability without a name is allowed and answers with an empty text.
  const LeaderAbilityLogic unnamed(LeaderAbilityReference{LeaderAbilityId{400}, lang::None}, 0, a);
  EXPECT_EQ(unnamed.get_name(), "");

  auto e = vztest::raised<ClientError>([&] { LeaderAbilityLogic(LeaderAbilityReference{LeaderAbilityId{401}, lang::None}, 2, a); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2402);
  // The message gives the level first and the id second, so 2 and 401 must not change places.
  EXPECT_EQ(e->messageText(), "キャラクター進化レベル(2)のリーダー特性(401)が存在しません");
}

TEST(AbilityTables, RefuseARowWhoseRuleVocabularyIsNotDescribedYet) {
  auto a = std::make_shared<vztest::AbilityAssets>();
  // Starts from empty assets and adds this one table, so the row is the only thing the constructor
  // can find for id 7. The trigger stands in quotes because it contains commas, which would
  // otherwise split it into several columns.
  a->put<AbilityTable>("#id,trigger,unisonable,statue_group_id\n7,\"Instant((Always,x,y))\",true,fire\n");
  auto e = vztest::raised<ClientError>(
      [&] { AbilityLogic(AbilityNumber::SkillSlot1, AbilityId{7}, {1, 1}, lang::None, a); });
  ASSERT_TRUE(e);
  // A rule that can't be read raises instead of being skipped, so an ability never loses a trigger
  // silently.
  EXPECT_EQ(e->code(), 7053);
}

// Each holder answers through its views as it does directly (a text, or
// the code of the error both raise), and the slot constants are the slots'
// ability numbers.
TEST(AbilityPeeks, EachViewAnswersAsTheHolderDoes) {
  auto a = assets();
  // Turns either outcome into a text: the answer itself, or the code of a ClientError. Two calls
  // that fail with the same code therefore compare as equal, and an error of another type still
  // ends the test.
  const auto answer = [](auto&& f) -> std::string {
    try {
      return f();
    } catch (const ClientError& e) {
      return "ClientError " + std::to_string(e.code());
    }
  };
  const AbilityLogic own(AbilityNumber::SkillSlot2, AbilityId{100}, AbilityPowerValue(2, 3), lang::None, a);
  // The same ability one power lower, as the base for the difference description of own at power
  // 2.
  const AbilityLogic lower(AbilityNumber::SkillSlot2, AbilityId{100}, AbilityPowerValue(1, 3), lang::None, a);
  const auto soul = AbilitySoulAbilityLogic::createForAbilitySoul(AbilitySoulId{300}, a);
  const LeaderAbilityLogic leader(LeaderAbilityReference{LeaderAbilityId{400}, lang::Some(std::string("Lead"))}, 1, a);
  // The views are references to the holders themselves, not copies. If a call through one of them
  // did not reach the holder's own method, the two texts of a case could differ.
  const ComparableAbility& ownView = own;
  const ComparableAbility& soulView = *soul;
  const LeaderAbilityPeek& leaderView = leader;
  // A unison holder with a quest range, so that the battle view has a number, triggers and a range
  // to pass on. The soul below covers the case without a range.
  const AbilityLogic ranged(AbilityNumber::UnisonSkillSlot1, AbilityId{200}, AbilityPowerValue(1, 3),
                            lang::Some(Range(Range::Practice{lang::Some(std::vector<lang::Int>{3})})), a);
  const BattleAbilityPeek& rangedBattle = ranged;
  const BattleAbilityPeek& soulBattle = *soul;
  struct Case {
    const char* what;
    std::function<std::string()> direct, viewed;
  };
  const auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
  // The lambdas hold the holders and views by reference and run only in the loop below, so all of
  // these must live until the end of the test.
  const std::vector<Case> cases{
      {"own get_unisonable", [&] { return flag(own.get_unisonable()); }, [&] { return flag(ownView.get_unisonable()); }},
      {"own get_originKind", [&] { return lang::show(own.get_originKind()); }, [&] { return lang::show(ownView.get_originKind()); }},
      {"own get_isUnison", [&] { return flag(own.get_isUnison()); }, [&] { return flag(ownView.get_isUnison()); }},
      {"own getDescription", [&] { return own.getDescription(true); }, [&] { return ownView.getDescription(true); }},
      {"own get_triggers", [&] { return lang::show(own.get_triggers()); }, [&] { return lang::show(ownView.get_triggers()); }},
      {"own getDiffDescription", [&] { return own.getDiffDescription(lower, false); },
       [&] { return ownView.getDiffDescription(lower, false); }},
      {"soul get_unisonable", [&] { return flag(soul->get_unisonable()); }, [&] { return flag(soulView.get_unisonable()); }},
      {"soul get_originKind", [&] { return lang::show(soul->get_originKind()); }, [&] { return lang::show(soulView.get_originKind()); }},
      {"soul getDescription", [&] { return soul->getDescription(false); }, [&] { return soulView.getDescription(false); }},
      {"soul get_triggers", [&] { return lang::show(soul->get_triggers()); }, [&] { return lang::show(soulView.get_triggers()); }},
      {"leader getDescription", [&] { return leader.getDescription(true); }, [&] { return leaderView.getDescription(true); }},
      {"ranged get_number", [&] { return lang::show(ranged.get_number()); }, [&] { return lang::show(rangedBattle.get_number()); }},
      {"ranged get_triggers", [&] { return lang::show(ranged.get_triggers()); },
       [&] { return lang::show(rangedBattle.get_triggers()); }},
      {"ranged get_questKind", [&] { return lang::show(ranged.get_questKind()); },
       [&] { return lang::show(rangedBattle.get_questKind()); }},
      {"soul get_questKind", [&] { return lang::show(soul->get_questKind()); },
       [&] { return lang::show(soulBattle.get_questKind()); }},
  };
  for (const auto& c : cases) EXPECT_EQ(answer(c.viewed), answer(c.direct)) << c.what;
  EXPECT_EQ(SkillSlotConstants::kSkillSlots[1], AbilityNumber::SkillSlot2);
  // The lists count from 0, so position 2 is the third unison slot, whose number is 1003.
  EXPECT_EQ(SkillSlotConstants::kUnisonSkillSlots[2].value, 1003);
}

}  // namespace

}  // namespace abilityHoldersTest
