// A member's lists filled from its holders in order, with their origins;
// holders whose quest range leaves out the battle's quest left out; leader
// rules for the leader only; the party's mana rate.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "lang/Show.hpp"
#include "vavuzav/common/data/ability/AbilityLogic.hpp"
#include "vavuzav/common/data/ability/AbilitySoulAbilityLogic.hpp"
#include "vavuzav/common/data/ability/BattleAbilityListTools.hpp"
#include "vavuzav/common/data/ability/support/AbilityTablesFixture.hpp"
#include "vavuzav/common/data/ability/support/TypedRules.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKind.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKindTools.hpp"

namespace battleAbilityListToolsTest {

namespace {

using namespace vavuzav::common::data::ability;
using CC = during::CommonAbilityCharacterContent;
using Range = vavuzav::common::data::quest::id::QuestRangeReferenceIdKind;

// Answers every make-up question with "no": it matches no group, adds nothing to a variety and has
// no partner. The holders' rules in these tests therefore have to enter the lists without help
// from the character.
class Nobody final : public BattleCharacterForAbility {
 public:
  std::string get_stringId() const override { return "nobody"; }
  bool matchCharacterGroup(const OrCharacterGroup&) const override { return false; }
  void getVariety(std::set<std::string>&, instant::PartyCharacterVarietyKind) const override {}
  std::shared_ptr<const BattleCharacterForAbility> get_unisonCharacter() const override { return nullptr; }
};
// Has no characters at all, so a rule counted over the party would find nobody here.
class NoParty final : public BattlePartyForAbility {
 public:
  Characters get_allCharacters() const override { return {}; }
};

// A holder of two lasting rules.
class Holder final : public BattleAbilityPeek {
 public:
  // Without a range argument the holder has range None, which the quest test further down treats
  // as open to every quest.
  Holder(lang::Int number, bool unisonable, lang::Option<Range> range = lang::None)
      : number_{number}, unisonable_(unisonable), range_(std::move(range)) {
    // Two rules per holder make the second part of an origin visible: holder 31 must yield 31000
    // and 31001.
    rules_ = {vztest::duringOnMyself(CC::AttackPoint{0.1}), vztest::duringOnMyself(CC::SkillDamage{0.2})};
  }
  AbilityNumber get_number() const override { return number_; }
  // Hands out a reference to the holder's own vector, so the result is valid only as long as the
  // holder lives.
  const std::vector<AbilityTrigger>& get_triggers() const override { return rules_; }
  const lang::Option<Range>& get_questKind() const override { return range_; }
  bool get_unisonable() const override { return unisonable_; }

 private:
  AbilityNumber number_;
  bool unisonable_;
  std::vector<AbilityTrigger> rules_;
  lang::Option<Range> range_;
};

// Takes the quest check out of play, so that whatever is missing from a list was dropped for
// another reason.
bool everyRange(const lang::Option<Range>&) { return true; }

// Reads the origins of the lasting rules only, in list order. Rules in the other three lists do
// not show up here and need their own check.
std::vector<lang::Int> origins(const BattleAbilitySource& s) {
  std::vector<lang::Int> out;
  for (const auto& d : s.duringAbilities) out.push_back(d.origin.value);
  return out;
}

TEST(BattleAbilityListTools, NumbersRulesByHolderAndLeavesOutWhatIsNotLent) {
  auto assets = std::make_shared<vztest::AbilityAssets>();
  vztest::putAbilityTables(*assets);
  const LeaderAbilityLogic leader(LeaderAbilityReference{LeaderAbilityId{400}, lang::None}, 0, assets);
  // The flag matters only for some numbers: 1 and 31 are kept although theirs is false, whereas
  // 1002 is dropped for it and 1003 stays because its flag is true.
  const std::vector<std::shared_ptr<const BattleAbilityPeek>> holders{
      std::make_shared<Holder>(1, false),     // own skills need not be lendable
      std::make_shared<Holder>(1002, false),  // the partner's skill that is not lent
      std::make_shared<Holder>(1003, true), std::make_shared<Holder>(31, false), std::make_shared<Holder>(41, true)};
  const auto leaderList = BattleAbilityListTools::build(holders, everyRange, &leader, Nobody(), NoParty(), 0);
  // An origin is the holder's number times 1000 plus the index of the rule within the holder, so
  // 1003 gives 1003000 and 1003001. The dropped 1002 leaves a gap; the numbers that follow do not
  // move up.
  EXPECT_EQ(origins(leaderList), (std::vector<lang::Int>{1000, 1001, 1003000, 1003001, 31000, 31001, 41000, 41001}));
  EXPECT_EQ(leaderList.openingAbilities, std::vector<OpeningAbilityKind>{OpeningAbilityKind::AllyExpBoost{0.1}});
  // The same leader logic is passed for member 1. Only the member number differs, and it alone
  // must keep the leader's opening rule out while the holders' rules stay the same.
  const auto second = BattleAbilityListTools::build(holders, everyRange, &leader, Nobody(), NoParty(), 1);
  EXPECT_EQ(origins(second), origins(leaderList));
  EXPECT_TRUE(second.openingAbilities.empty());
}

// The battle's quest against each holder's range, as the character asks it:
// no range takes every quest (the kinds no range names too), a range only
// the quests of its kind and numbers, an empty list none.
TEST(BattleAbilityListTools, TakesAHolderOnlyIntoTheQuestsOfItsRange) {
  namespace qid = vavuzav::common::data::quest::id;
  using T = qid::QuestIdGroupKindTools;
  using S = qid::SingleQuestIdKind;
  using G = qid::QuestIdGroupKind;
  using Ints = std::vector<lang::Int>;
  const auto list = [](Ints v) { return lang::Option<Ints>(lang::Some(std::move(v))); };
  // One holder per kind of range. Number 3 has a list with no entries and therefore never appears
  // in the expected results, while 31 has no range and appears in all of them.
  const std::vector<std::shared_ptr<const BattleAbilityPeek>> holders{
      std::make_shared<Holder>(1, false, lang::Some(Range(Range::Main{list({1}), lang::None, lang::None}))),
      std::make_shared<Holder>(2, false, lang::Some(Range(Range::BossBattle{list({2}), list({1}), lang::None}))),
      std::make_shared<Holder>(3, false, lang::Some(Range(Range::Main{list({}), lang::None, lang::None}))),
      std::make_shared<Holder>(1001, true, lang::Some(Range(Range::AdventEvent{lang::Some(15), lang::None}))),
      std::make_shared<Holder>(31, false)};
  // The leading parts of a quest number are matched against the range: 1'002'003 and 1'999'999
  // both start with 1 and fit holder 1, 2'001'001 does not. For the boss battle both parts count:
  // 2'001'005 fits {2} and {1}, 2'002'005 fails on the second. 15'002 belongs to event 15.
  const struct {
    G quest;
    std::vector<lang::Int> holders;
  } cases[] = {
      {T::fromMain(1'002'003), {1, 31}},
      {T::fromMain(1'999'999), {1, 31}},
      {T::fromMain(2'001'001), {31}},
      {T::fromEx(1'002'003), {31}},
      // A boss-battle range holds the single-play and the co-op form.
      {G::Single{S::BossBattle{{2'001'005}}}, {2, 31}},
      {T::fromMultiNormal(2'001'005), {2, 31}},
      {T::fromMultiNormal(2'002'005), {31}},
      {T::fromAdventEventSingle(15'002), {1001, 31}},
      {G::Multi{qid::MultiQuestIdKind::AdventEvent{{15'002}}}, {1001, 31}},
      {T::fromAdventEventSingle(16'002), {31}},
      {G::Single{S::Character{{4}}}, {31}},
      {G::Single{S::Tutorial{{1}}}, {31}},
  };
  for (const auto& c : cases) {
    // Captures the current case by reference, which is fine because build uses it within the same
    // pass of the loop.
    const auto inQuest = [&](const lang::Option<Range>& range) {
      return qid::QuestRangeReferenceIdKindTools::containsQuest(range, c.quest);
    };
    // Spells out both origins of each holder in holder order, so a reordered list or a half-taken
    // holder fails too.
    std::vector<lang::Int> expected;
    for (const auto n : c.holders) {
      expected.push_back(n * 1000);
      expected.push_back(n * 1000 + 1);
    }
    // Without leader logic (nullptr) the lists come from the holders alone.
    EXPECT_EQ(origins(BattleAbilityListTools::build(holders, inQuest, nullptr, Nobody(), NoParty(), 0)), expected)
        << lang::show(c.quest);
  }
}

TEST(BattleAbilityListTools, AddsTheMembersManaBoostsToTheRate) {
  auto assets = std::make_shared<vztest::AbilityAssets>();
  vztest::putAbilityTables(*assets);
  // ManaBoost (0.1, 0.3) at power 2 of first max 3 is 0.2.
  const auto own = std::make_shared<AbilityLogic>(AbilityNumber::SkillSlot1, AbilityId{100}, AbilityPowerValue(2, 3), lang::None, assets);
  // Power 2 lies halfway between 1 and 3, hence the middle of 0.1 and 0.3. Checking the rule first
  // separates a wrong boost from a wrong sum below.
  EXPECT_EQ(own->get_triggers().front(), AbilityTrigger(AbilityTrigger::Opening{OpeningAbilityKind::ManaBoost{0.2}}));
  const auto list = BattleAbilityListTools::build({own}, everyRange, nullptr, Nobody(), NoParty(), 0);
  // The rate starts at 1 and the boost is added: 1 + 0.2 = 1.2, compared with a tolerance for
  // rounding. With no members it is exactly 1.
  EXPECT_DOUBLE_EQ(BattleAbilityListTools::getSkillManaRate({list}), 1.2);
  EXPECT_EQ(BattleAbilityListTools::getSkillManaRate({}), 1.0);
}

}  // namespace

}  // namespace battleAbilityListToolsTest
