// A member's rules sorted into the four battle lists: preconditions decided
// by the party's make-up, counts and their limits, the combinations refused,
// a multiball's rules.
#include <gtest/gtest.h>

#include <map>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/BattleAbilitySource.hpp"
#include "vavuzav/common/data/ability/InitialAbilityCountTools.hpp"
#include "vavuzav/common/data/ability/support/TypedRules.hpp"

namespace {

using namespace vavuzav::common::data::ability;
using namespace vavuzav::common::data::ability::instant;
using vavuzav::common::data::general::ElementKind;
using vavuzav::error::ClientError;
using D = during::DuringAbilityTriggerKind;
using DB = during::DuringBattleAbilityTriggerKind;
using P = pre::AbilityPreconditionKind;

// A character of one element, with or without a unison partner.
class Character final : public BattleCharacterForAbility {
 public:
  explicit Character(ElementKind element, std::shared_ptr<const Character> unison = nullptr)
      : element_(element), unison_(std::move(unison)) {}
  std::string get_stringId() const override { return "chr_" + std::to_string(element_.value); }
  bool matchCharacterGroup(const OrCharacterGroup& groups) const override {
    for (const auto& g : groups.value)
      if (const auto* e = g.getIf<CharacterGroup::Element>(); e != nullptr && e->element == element_) return true;
    return false;
  }
  std::shared_ptr<const BattleCharacterForAbility> get_unisonCharacter() const override { return unison_; }

 private:
  ElementKind element_;
  std::shared_ptr<const Character> unison_;
};

// Main members by position; counts over main and unison characters.
class Party final : public BattlePartyForAbility {
 public:
  std::vector<std::shared_ptr<const Character>> main;
  lang::Int matchCharacterGroup(const OrCharacterGroup& groups) const override {
    lang::Int n = 0;
    for (const auto& c : main) {
      if (c == nullptr) continue;
      n += c->matchCharacterGroup(groups) ? 1 : 0;
      if (auto u = c->get_unisonCharacter()) n += u->matchCharacterGroup(groups) ? 1 : 0;
    }
    return n;
  }
  lang::Int getVariety(PartyCharacterVarietyKind) const override { return variety; }
  std::shared_ptr<const BattleCharacterForAbility> characterAt(lang::Int position) const override {
    if (position == 0 && main.at(0) == nullptr) throw ClientError(2330, std::string("队长不能为空栏"));
    return main.at(static_cast<std::size_t>(position));
  }
  lang::Int variety = 0;
};

const OrCharacterGroup red{{CharacterGroup::Element{ElementKind::Red}}};
const InstantAbilityContent heal = InstantAbilityContent::InstantCharacter{
    AbilityTargetKind::Myself{}, InstantAbilityInstantCharacterContent::RatioHeal{0.1}};
const InstantAbilityTriggerKind combo = InstantAbilityTriggerKind::Battle{
    InstantBattleAbilityTriggerKind::Combo{10, false}, lang::Some(3)};
const D fever = D::Battle{DB::Fever{}};

InstantAbilityTriggerKind atStart(InitialAbilityTriggerKind kind) { return InstantAbilityTriggerKind::Initial{1, std::move(kind)}; }

struct World {
  World() {
    // Three red characters: the leader, its unison partner and the third member.
    auto partner = std::make_shared<const Character>(ElementKind::Red);
    leader = std::make_shared<const Character>(ElementKind::Red, partner);
    second = std::make_shared<const Character>(ElementKind::Blue);
    party.main = {leader, second, std::make_shared<const Character>(ElementKind::Red)};
  }
  std::shared_ptr<const Character> leader, second;
  Party party;
};

TEST(InitialAbilityCountTools, CountsThePartyMakeUpForOneMember) {
  World w;
  w.party.variety = 5;
  struct Case {
    InitialAbilityTriggerKind kind;
    lang::Int member, limited, unlimited;
  };
  const Case cases[] = {
      {InitialAbilityTriggerKind::Always{}, 1, 1, 1},
      {InitialAbilityTriggerKind::Member{red, 1, lang::Some(2)}, 0, 2, 3},
      {InitialAbilityTriggerKind::Member{red, 2, lang::None}, 0, 1, 1},
      {InitialAbilityTriggerKind::Member{red, 0, lang::None}, 0, 0, 0},
      {InitialAbilityTriggerKind::MySelf{red}, 0, 1, 1},
      {InitialAbilityTriggerKind::UnisonMyself{red}, 0, 1, 1},
      {InitialAbilityTriggerKind::CharacterAt{1, red}, 0, 0, 0},
      {InitialAbilityTriggerKind::CharacterAt{2, red}, 0, 1, 1},
      {InitialAbilityTriggerKind::Variety{PartyCharacterVarietyKind::Element, 2, lang::Some(1)}, 0, 1, 2},
      {InitialAbilityTriggerKind::Leader{}, 0, 1, 1},
      {InitialAbilityTriggerKind::Leader{}, 2, 0, 0},
  };
  for (const auto& c : cases) {
    const Character& who = c.member == 0 ? *w.leader : *w.second;
    EXPECT_EQ(InitialAbilityCountTools::count(c.kind, who, w.party, c.member), c.limited)
        << lang::show(c.kind);
    EXPECT_EQ(InitialAbilityCountTools::countWithoutLimit(c.kind, who, w.party, c.member), c.unlimited)
        << lang::show(c.kind);
  }
  w.party.main[0] = nullptr;
  auto e = vztest::raised<ClientError>([&] {
    InitialAbilityCountTools::count(InitialAbilityTriggerKind::CharacterAt{0, red}, *w.second, w.party, 1);
  });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2330);
}

TEST(BattleAbilitySource, SortsRulesByKindAndSettlesPreconditions) {
  World w;
  BattleAbilitySource s;
  // A make-up test that fails for this member drops the rule everywhere.
  s.add({1000}, vztest::instantRule(P::Initial{InitialAbilityTriggerKind::MySelf{red}}, combo, heal), *w.second, w.party, 1);
  // The same test passing lets it in without a battle precondition.
  s.add({1001}, vztest::instantRule(P::Initial{InitialAbilityTriggerKind::MySelf{red}}, combo, heal), *w.leader, w.party, 0);
  // A battle-start trigger counting 0 is kept, with count 0.
  s.add({1002}, vztest::instantRule(vztest::always(), atStart(InitialAbilityTriggerKind::Leader{}), heal), *w.second,
        w.party, 1);
  s.add({1003}, vztest::instantRule(vztest::always(), atStart(InitialAbilityTriggerKind::Member{red, 1, lang::Some(2)}), heal),
        *w.leader, w.party, 0);
  // A battle precondition travels with the rule.
  s.add({2000}, vztest::instantRule(P::During{fever}, combo, heal), *w.leader, w.party, 0);
  s.add({3000}, vztest::duringOnMyself(during::CommonAbilityCharacterContent::AttackPoint{0.1}, P::During{fever}),
        *w.leader, w.party, 0);
  s.add({3001},
        vztest::duringOnMyself(during::CommonAbilityCharacterContent::AttackPoint{0.2},
                               P::Initial{InitialAbilityTriggerKind::Member{red, 1, lang::Some(1)}}),
        *w.leader, w.party, 0);
  s.add({4000}, vztest::openingRule(OpeningAbilityKind::ManaBoost{0.2}), *w.leader, w.party, 0);

  ASSERT_EQ(s.instantAbilities.size(), 2u);
  EXPECT_EQ(s.instantAbilities[0],
            (InstantBattleAbility{{1001}, lang::None, InstantBattleAbilityTriggerKind::Combo{10, false}, lang::Some(3), heal}));
  EXPECT_EQ(s.instantAbilities[1].origin.value, 2000);
  EXPECT_EQ(s.instantAbilities[1].precondition, lang::Some(fever));
  ASSERT_EQ(s.initialAbilities.size(), 2u);
  EXPECT_EQ(s.initialAbilities[0], (InitialAbility{{1002}, 1, heal, 0, 0}));
  EXPECT_EQ(s.initialAbilities[1], (InitialAbility{{1003}, 1, heal, 2, 3}));
  ASSERT_EQ(s.duringAbilities.size(), 2u);
  EXPECT_EQ(s.duringAbilities[0].precondition, lang::Some(fever));
  EXPECT_EQ(s.duringAbilities[1].precondition, lang::None);
  EXPECT_EQ(s.duringAbilities[1].origin.value, 3001);
  EXPECT_EQ(s.openingAbilities, std::vector<OpeningAbilityKind>{OpeningAbilityKind::ManaBoost{0.2}});
}

TEST(BattleAbilitySource, RefusesABattleStartRuleUnderABattlePrecondition) {
  World w;
  BattleAbilitySource s;
  s.add({1}, vztest::openingRule(OpeningAbilityKind::ManaBoost{0.1}), *w.leader, w.party, 0);
  auto e = vztest::raised<ClientError>([&] {
    s.add({2}, vztest::instantRule(P::During{fever}, atStart(InitialAbilityTriggerKind::Always{}), heal), *w.leader, w.party, 0);
  });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2307);
  EXPECT_EQ(e->messageText(), "前提条件“时间段”和战斗前触发能力无效:chr_0:Always");
  EXPECT_EQ(s.openingAbilities.size(), 1u);  // what came before stays
  EXPECT_TRUE(s.initialAbilities.empty());
}

TEST(BattleAbilitySource, TakesAMultiballsRulesWithoutParty) {
  BattleAbilitySource s;
  s.addFromMultiball({5}, vztest::instantRule(vztest::always(), atStart(InitialAbilityTriggerKind::Always{}), heal));
  EXPECT_EQ(s.initialAbilities, std::vector<InitialAbility>{(InitialAbility{{5}, 1, heal, 1, 1})});
  s.addFromMultiball({6}, vztest::instantRule(P::During{fever}, combo, heal));
  ASSERT_EQ(s.instantAbilities.size(), 1u);
  EXPECT_EQ(s.instantAbilities[0].precondition, lang::Some(fever));
  s.addFromMultiball({7}, vztest::duringOnMyself(during::CommonAbilityCharacterContent::AttackPoint{0.1}));
  EXPECT_EQ(s.duringAbilities.size(), 1u);

  struct Refused {
    AbilityTrigger rule;
    lang::Int code;
    std::string message;
  };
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
    auto e = vztest::raised<ClientError>([&] { s.addFromMultiball({8}, r.rule); });
    ASSERT_TRUE(e) << r.message;
    EXPECT_EQ(e->code(), r.code);
    EXPECT_EQ(e->messageText(), r.message);
  }
}

}  // namespace
