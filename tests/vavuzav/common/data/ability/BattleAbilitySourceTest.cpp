// A member's rules sorted into the four battle lists: preconditions decided
// by the party's make-up, counts and their limits, the combinations refused,
// a multiball's rules.
#include <gtest/gtest.h>

#include <map>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/BattleAbilitySource.hpp"
#include "vavuzav/common/data/ability/InitialAbilityCountTools.hpp"
#include "vavuzav/common/data/ability/support/PartyFixture.hpp"
#include "vavuzav/common/data/ability/support/TypedRules.hpp"

namespace battleAbilitySourceTest {

namespace {

using namespace vavuzav::common::data::ability;
using namespace vavuzav::common::data::ability::instant;
using vavuzav::common::data::general::ElementKind;
using vavuzav::error::ClientError;
using D = during::DuringAbilityTriggerKind;
using DB = during::DuringBattleAbilityTriggerKind;
using P = pre::AbilityPreconditionKind;

using vztest::FakeCharacter;
using vztest::FakeParty;

// Matches by element alone, so the count of this group depends only on the colours placed in the
// party.
const OrCharacterGroup red{{CharacterGroup::Element{ElementKind::Red}}};
const InstantAbilityContent heal = InstantAbilityContent::InstantCharacter{
    AbilityTargetKind::Myself{}, InstantAbilityInstantCharacterContent::RatioHeal{0.1}};
// The limit of 3 sits beside the battle trigger and must arrive unchanged in the sorted entry
// checked further down.
const InstantAbilityTriggerKind combo = InstantAbilityTriggerKind::Battle{
    InstantBattleAbilityTriggerKind::Combo{10, false}, lang::Some(3)};
// A condition that can only be judged while the battle runs. It cannot be settled when rules are
// added and has to be carried along.
const D fever = D::Battle{DB::Fever{}};

// Builds a battle-start trigger whose first value is fixed at 1, so rules made with it differ only
// in the kind that is counted.
InstantAbilityTriggerKind atStart(InitialAbilityTriggerKind kind) { return InstantAbilityTriggerKind::Initial{1, std::move(kind)}; }

// Every character made here is a Knight without races, so a count of different specialities over
// them gives 1 and a count of races gives 0.
std::shared_ptr<const FakeCharacter> of(ElementKind element, std::shared_ptr<const FakeCharacter> unison = nullptr) {
  return std::make_shared<const FakeCharacter>(element, std::vector<std::string>{}, SpecialityType::Knight,
                                               std::move(unison));
}

struct World {
  // Slot order matters: index 0 is the leader and index 2 the third member. Only the leader has a
  // partner, so the party holds four characters, three of them red.
  World() {
    // Three red characters: the leader, its unison partner and the third member.
    leader = of(ElementKind::Red, of(ElementKind::Red));
    second = of(ElementKind::Blue);
    party.main = {leader, second, of(ElementKind::Red)};
  }
  // These pointers share ownership with the party's slots, so a test may empty a slot and still
  // use the character.
  std::shared_ptr<const FakeCharacter> leader, second;
  FakeParty party;
};

TEST(InitialAbilityCountTools, CountsThePartyMakeUpForOneMember) {
  World w;
  // Each row gives the member's slot, then the count with the trigger's limit applied and the
  // count without it.
  struct Case {
    InitialAbilityTriggerKind kind;
    lang::Int member, limited, unlimited;
  };
  // The matches are divided by the threshold and rounded down, then capped by the limit. Three
  // reds at threshold 1 with limit 2 give 2 and 3; at threshold 2 they give 1. A threshold of 0
  // gives 0 instead of dividing. Red and blue are two elements, so Variety at threshold 1 with
  // limit 1 gives 1 and 2.
  const Case cases[] = {
      {InitialAbilityTriggerKind::Always{}, 1, 1, 1},
      {InitialAbilityTriggerKind::Member{red, 1, lang::Some(2)}, 0, 2, 3},
      {InitialAbilityTriggerKind::Member{red, 2, lang::None}, 0, 1, 1},
      {InitialAbilityTriggerKind::Member{red, 0, lang::None}, 0, 0, 0},
      // Counts never go below 0: a negative threshold or limit counts nothing.
      {InitialAbilityTriggerKind::Member{red, -1, lang::None}, 0, 0, 0},
      {InitialAbilityTriggerKind::Member{red, -1, lang::Some(2)}, 0, 0, 0},
      {InitialAbilityTriggerKind::Member{red, 1, lang::Some(-2)}, 0, 0, 3},
      {InitialAbilityTriggerKind::Variety{PartyCharacterVarietyKind::Element, -1, lang::None}, 0, 0, 0},
      {InitialAbilityTriggerKind::MySelf{red}, 0, 1, 1},
      {InitialAbilityTriggerKind::UnisonMyself{red}, 0, 1, 1},
      {InitialAbilityTriggerKind::CharacterAt{1, red}, 0, 0, 0},
      {InitialAbilityTriggerKind::CharacterAt{2, red}, 0, 1, 1},
      {InitialAbilityTriggerKind::Variety{PartyCharacterVarietyKind::Element, 1, lang::Some(1)}, 0, 1, 2},
      {InitialAbilityTriggerKind::Leader{}, 0, 1, 1},
      {InitialAbilityTriggerKind::Leader{}, 2, 0, 0},
  };
  for (const auto& c : cases) {
    // Any member other than 0 is given the second character, even in the row with member 2. That
    // row still holds, since its trigger must count 0 outside slot 0.
    const FakeCharacter& who = c.member == 0 ? *w.leader : *w.second;
    EXPECT_EQ(InitialAbilityCountTools::count(c.kind, who, w.party, c.member), c.limited)
        << lang::show(c.kind);
    EXPECT_EQ(InitialAbilityCountTools::countWithoutLimit(c.kind, who, w.party, c.member), c.unlimited)
        << lang::show(c.kind);
  }
  // Empties the leader's slot only after the table has run, because the rows above need a full
  // party.
  w.party.main[0] = nullptr;
  // An empty slot 0 is an error, not a count of 0. An empty slot 2, by contrast, simply counts 0,
  // as a row in the next test shows.
  auto e = vztest::raised<ClientError>([&] {
    InitialAbilityCountTools::count(InitialAbilityTriggerKind::CharacterAt{0, red}, *w.second, w.party, 1);
  });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2330);
}

// The party make-up counts over the party's six characters, main and
// unison, each by its own attributes.
TEST(InitialAbilityCountTools, CountsOverMainAndUnisonCharacters) {
  using K = InitialAbilityTriggerKind;
  using V = PartyCharacterVarietyKind;
  // A group list with no entries matches nobody, so each trigger that tests it must count 0
  // whatever the party looks like.
  const OrCharacterGroup none{};
  struct Case {
    // Names the row in a failure message, because several rows share the same trigger kind.
    std::string what;
    std::vector<std::shared_ptr<const FakeCharacter>> main;
    K kind;
    lang::Int member, limited, unlimited;
  };
  // Main and partner colours are mixed on purpose: blueWithRed tells a test of the member apart
  // from a test of its partner.
  const auto redWithGreen = of(ElementKind::Red, of(ElementKind::Green));
  const auto redWithRed = of(ElementKind::Red, of(ElementKind::Red));
  const auto blueWithRed = of(ElementKind::Blue, of(ElementKind::Red));
  const auto red1 = of(ElementKind::Red);
  const auto blue = of(ElementKind::Blue);
  // The two share the race "human", so together they have two different races, not three.
  const auto humanElf = std::make_shared<const FakeCharacter>(ElementKind::Red, std::vector<std::string>{"human", "elf"});
  const auto human = std::make_shared<const FakeCharacter>(ElementKind::Red, std::vector<std::string>{"human"});
  const std::vector<std::shared_ptr<const FakeCharacter>> worked{redWithGreen, red1, blue};
  // The same pointer fills all three slots and still counts as six characters: the count goes by
  // slot, not by distinct object.
  const std::vector<std::shared_ptr<const FakeCharacter>> allRed{redWithRed, redWithRed, redWithRed};
  // The first party has the elements red, green and blue, so 3 / 2 rounds down to 1. It has two
  // reds, which reach threshold 2 once and threshold 3 not at all. Six reds at threshold 3 give 2,
  // cut to 1 by the limit. For blueWithRed, MySelf counts 0 and UnisonMyself 1, so neither looks
  // at the other's character.
  const Case cases[] = {
      // Red, red and blue main characters, a green unison character in slot 0.
      {"worked variety", worked, K::Variety{V::Element, 2, lang::None}, 0, 1, 1},
      {"worked member", worked, K::Member{red, 2, lang::Some(1)}, 0, 1, 1},
      {"worked member of 3", worked, K::Member{red, 3, lang::Some(1)}, 0, 0, 0},
      {"six matching", allRed, K::Member{red, 3, lang::Some(1)}, 0, 1, 2},
      {"races", {humanElf, human, nullptr}, K::Variety{V::Race, 1, lang::None}, 0, 2, 2},
      {"one element", allRed, K::Variety{V::Element, 2, lang::Some(1)}, 0, 0, 0},
      {"specialities", worked, K::Variety{V::Speciality, 1, lang::None}, 0, 1, 1},
      {"threshold 0", worked, K::Member{red, 0, lang::None}, 0, 0, 0},
      {"variety threshold 0", worked, K::Variety{V::Element, 0, lang::None}, 0, 0, 0},
      {"myself without unison", {blueWithRed, red1, nullptr}, K::MySelf{red}, 0, 0, 0},
      {"unison", {blueWithRed, red1, nullptr}, K::UnisonMyself{red}, 0, 1, 1},
      {"no unison", {red1, blueWithRed, nullptr}, K::UnisonMyself{red}, 0, 0, 0},
      {"leader in slot 1", worked, K::Leader{}, 1, 0, 0},
      {"leader in slot 2", worked, K::Leader{}, 2, 0, 0},
      {"empty slot 2", {red1, red1, nullptr}, K::CharacterAt{2, red}, 0, 0, 0},
      {"slot 1", {blue, red1, nullptr}, K::CharacterAt{1, red}, 0, 1, 1},
      {"empty groups member", worked, K::Member{none, 1, lang::None}, 0, 0, 0},
      {"empty groups myself", worked, K::MySelf{none}, 0, 0, 0},
      {"empty groups unison", worked, K::UnisonMyself{none}, 0, 0, 0},
      {"empty groups at", worked, K::CharacterAt{0, none}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    FakeParty party;
    party.main = c.main;
    // The row's member must be a filled slot, since the pointer is dereferenced here; at() only
    // catches a slot number beyond the list.
    const FakeCharacter& who = *c.main.at(static_cast<std::size_t>(c.member));
    EXPECT_EQ(InitialAbilityCountTools::count(c.kind, who, party, c.member), c.limited) << c.what;
    EXPECT_EQ(InitialAbilityCountTools::countWithoutLimit(c.kind, who, party, c.member), c.unlimited) << c.what;
  }
  // The party's leader accessor refuses an empty slot 0.
  FakeParty noLeader;
  noLeader.main = {nullptr, red1, nullptr};
  // Carries the same code as CharacterAt on an empty slot 0, so both ways of asking for the leader
  // report the same error.
  const auto e = vztest::raised<ClientError>([&] { noLeader.get_leaderCharacter(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2330);
  EXPECT_EQ(e->messageText(), "队长不能为空栏");
}

TEST(BattleAbilitySource, SortsRulesByKindAndSettlesPreconditions) {
  World w;
  // Each rule gets its own origin number, which is how the checks below tell which rules were kept
  // and where they went.
  BattleAbilitySource s;
  // A make-up test that fails for this member drops the rule everywhere.
  s.add({1000}, vztest::instantRule(P::Initial{InitialAbilityTriggerKind::MySelf{red}}, combo, heal), *w.second, w.party, 1);
  // The same test passing lets it in without a battle precondition.
  s.add({1001}, vztest::instantRule(P::Initial{InitialAbilityTriggerKind::MySelf{red}}, combo, heal), *w.leader, w.party, 0);
  // A battle-start trigger counting 0 is kept, with count 0.
  s.add({1002}, vztest::instantRule(vztest::always(), atStart(InitialAbilityTriggerKind::Leader{}), heal), *w.second,
        w.party, 1);
  // The party has three reds, so the count is 3 and the limit makes it 2. The entry has to store
  // both, the limited count first.
  s.add({1003}, vztest::instantRule(vztest::always(), atStart(InitialAbilityTriggerKind::Member{red, 1, lang::Some(2)}), heal),
        *w.leader, w.party, 0);
  // A battle precondition travels with the rule.
  s.add({2000}, vztest::instantRule(P::During{fever}, combo, heal), *w.leader, w.party, 0);
  // The fever condition is carried for a lasting rule just as for the one-shot rule before it.
  s.add({3000}, vztest::duringOnMyself(during::CommonAbilityCharacterContent::AttackPoint{0.1}, P::During{fever}),
        *w.leader, w.party, 0);
  // Here the precondition is a make-up test that counts 1, so the rule enters and the condition is
  // used up: the stored entry has none.
  s.add({3001},
        vztest::duringOnMyself(during::CommonAbilityCharacterContent::AttackPoint{0.2},
                               P::Initial{InitialAbilityTriggerKind::Member{red, 1, lang::Some(1)}}),
        *w.leader, w.party, 0);
  // An opening rule is stored as its bare kind, without origin or precondition.
  s.add({4000}, vztest::openingRule(OpeningAbilityKind::ManaBoost{0.2}), *w.leader, w.party, 0);
  // A make-up test whose threshold is negative counts 0 and drops the rule.
  s.add({5000}, vztest::instantRule(P::Initial{InitialAbilityTriggerKind::Member{red, -1, lang::None}}, combo, heal),
        *w.leader, w.party, 0);
  // The lasting counterpart of rule 5000: a make-up test that counts 0 drops this kind of rule as
  // well.
  s.add({5001},
        vztest::duringOnMyself(during::CommonAbilityCharacterContent::AttackPoint{0.3},
                               P::Initial{InitialAbilityTriggerKind::Member{red, -1, lang::None}}),
        *w.leader, w.party, 0);

  // Of the five rules with the combo trigger and the heal, 1000 and 5000 were dropped and 1002 and
  // 1003 are not among them, which leaves 1001 and 2000. The size is asserted so that the indexing
  // below stays in range.
  ASSERT_EQ(s.instantAbilities.size(), 2u);
  EXPECT_EQ(s.instantAbilities[0],
            (InstantBattleAbility{{1001}, lang::None, InstantBattleAbilityTriggerKind::Combo{10, false}, lang::Some(3), heal}));
  EXPECT_EQ(s.instantAbilities[1].origin.value, 2000);
  EXPECT_EQ(s.instantAbilities[1].precondition, lang::Some(fever));
  ASSERT_EQ(s.initialAbilities.size(), 2u);
  // A count of 0 does not remove the entry: as a trigger it is stored with 0 and 0, whereas the
  // same result in a precondition would have dropped the rule.
  EXPECT_EQ(s.initialAbilities[0], (InitialAbility{{1002}, 1, heal, 0, 0}));
  EXPECT_EQ(s.initialAbilities[1], (InitialAbility{{1003}, 1, heal, 2, 3}));
  ASSERT_EQ(s.duringAbilities.size(), 2u);
  EXPECT_EQ(s.duringAbilities[0].precondition, lang::Some(fever));
  // The make-up test was settled while adding, so nothing is left to check in battle.
  EXPECT_EQ(s.duringAbilities[1].precondition, lang::None);
  EXPECT_EQ(s.duringAbilities[1].origin.value, 3001);
  EXPECT_EQ(s.openingAbilities, std::vector<OpeningAbilityKind>{OpeningAbilityKind::ManaBoost{0.2}});
}

TEST(BattleAbilitySource, RefusesABattleStartRuleUnderABattlePrecondition) {
  World w;
  BattleAbilitySource s;
  // Puts one rule in first, so the test can also show that a refusal leaves earlier entries alone.
  s.add({1}, vztest::openingRule(OpeningAbilityKind::ManaBoost{0.1}), *w.leader, w.party, 0);
  // A battle-start trigger is counted from the party's make-up as the rule is added, while the
  // fever condition is known only during battle. The two cannot be combined, even for the trigger
  // that always holds.
  auto e = vztest::raised<ClientError>([&] {
    s.add({2}, vztest::instantRule(P::During{fever}, atStart(InitialAbilityTriggerKind::Always{}), heal), *w.leader, w.party, 0);
  });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2307);
  EXPECT_EQ(e->messageText(), "前提条件“时间段”和战斗前触发能力无效:chr_0:Always");
  EXPECT_EQ(s.openingAbilities.size(), 1u);  // what came before stays
  // The refused rule must not leave a partial entry behind.
  EXPECT_TRUE(s.initialAbilities.empty());
}

TEST(BattleAbilitySource, TakesAMultiballsRulesWithoutParty) {
  BattleAbilitySource s;
  // Always needs neither character nor party, so it can be counted here and gives 1 both with and
  // without a limit.
  s.addFromMultiball({5}, vztest::instantRule(vztest::always(), atStart(InitialAbilityTriggerKind::Always{}), heal));
  EXPECT_EQ(s.initialAbilities, std::vector<InitialAbility>{(InitialAbility{{5}, 1, heal, 1, 1})});
  // A battle precondition is allowed with a battle trigger and is carried along just as for a
  // party member.
  s.addFromMultiball({6}, vztest::instantRule(P::During{fever}, combo, heal));
  ASSERT_EQ(s.instantAbilities.size(), 1u);
  EXPECT_EQ(s.instantAbilities[0].precondition, lang::Some(fever));
  s.addFromMultiball({7}, vztest::duringOnMyself(during::CommonAbilityCharacterContent::AttackPoint{0.1}));
  EXPECT_EQ(s.duringAbilities.size(), 1u);

  // Pairs a rule with the exact code and text of its refusal; the text names the offending rule or
  // trigger kind.
  struct Refused {
    AbilityTrigger rule;
    lang::Int code;
    std::string message;
  };
  // Opening rules are refused outright. Leader and MySelf are refused because they ask about a
  // party member, and this holds whether they stand as trigger or as precondition. The last row is
  // the other conflict, a battle-start trigger under a battle precondition: it keeps code 2307 but
  // has its own text for multiballs.
  const Refused refused[] = {
      {vztest::openingRule(OpeningAbilityKind::ManaBoost{0.1}), 3502,
       "指定了协力球无法指定的AbilityTrigger.Opening。(Opening(ManaBoost(0.1)))"},
      {vztest::instantRule(vztest::always(), atStart(InitialAbilityTriggerKind::Leader{}), heal), 3502,
       "指定了协力球无法指定的Trigger。(Leader)"},
      {vztest::instantRule(P::Initial{InitialAbilityTriggerKind::MySelf{red}}, combo, heal), 3502,
       "指定了协力球无法指定的Trigger。(MySelf([Element(0)]))"},
      {vztest::duringOnMyself(during::CommonAbilityCharacterContent::AttackPoint{0.1}, P::Initial{InitialAbilityTriggerKind::Leader{}}),
       3502, "指定了协力球无法指定的Trigger。(Leader)"},
      {vztest::instantRule(P::During{fever}, atStart(InitialAbilityTriggerKind::Always{}), heal), 2307,
       "前提条件“时间段”和战斗前触发能力无效(协力球):Always"},
  };
  for (const auto& r : refused) {
    // All rows use the same source, so an earlier refusal must not keep the next call from
    // working.
    auto e = vztest::raised<ClientError>([&] { s.addFromMultiball({8}, r.rule); });
    ASSERT_TRUE(e) << r.message;
    EXPECT_EQ(e->code(), r.code);
    EXPECT_EQ(e->messageText(), r.message);
  }
}

}  // namespace

}  // namespace battleAbilitySourceTest
