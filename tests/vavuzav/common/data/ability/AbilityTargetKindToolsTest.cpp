// Targets and trigger pullers from master values, the grouping key of a
// target, and the better of two additional direct attacks.
#include <gtest/gtest.h>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/AbilityTargetKindTools.hpp"
#include "vavuzav/common/data/ability/AbilityTriggerPullerKindTools.hpp"
#include "vavuzav/common/data/ability/AdditionalDirectAttackContentTools.hpp"
#include "vavuzav/common/data/ability/support/GroupTables.hpp"

namespace abilityTargetKindToolsTest {

namespace {

using namespace vavuzav::common::data::ability;
using vavuzav::common::data::general::ElementKind;
using vavuzav::error::ClientError;
using M = AbilityTargetMasterValue;
using K = AbilityTargetKind;
using PM = AbilityTriggerPullerMasterValue;
using PK = AbilityTriggerPullerKind;

// Wraps the list as it is, so an absent list (None) and a list without ids (Some of an empty
// vector) reach the resolver as two different inputs.
CharacterGroupsMasterRecord groups(lang::Option<std::vector<CharacterGroupId>> ids) { return {std::move(ids)}; }
// These three inputs are shared by the tables below: one id that resolves to redGroup, no list at
// all, and a list that is there but names nothing. The last two must not be merged, since they
// resolve to different targets.
const auto red = lang::Some(std::vector<CharacterGroupId>{CharacterGroupId{"Red"}});
const auto none = lang::Option<std::vector<CharacterGroupId>>(lang::None);
const auto empty = lang::Some(std::vector<CharacterGroupId>{});
const OrCharacterGroup redGroup{{CharacterGroup::Element{ElementKind::Red}}};
// Turns the alternative into a K before wrapping it, so the option holds the whole variant type
// and not just the one alternative.
lang::Option<K> some(K k) { return lang::Some(std::move(k)); }

TEST(AbilityTargetKindTools, ResolvesEveryMasterTarget) {
  auto assets = vztest::groupAssets();
  // Party and ExceptMyself keep an option: None stays None, while an empty list becomes a group
  // with no entries. UnisonParty holds its group directly, so it has no way to express "no list".
  // Leader, Second and Third all become Member, with the slots 0, 1 and 2.
  const std::pair<M, K> cases[] = {
      {M::Myself{}, K::Myself{}},
      {M::ExceptMyself{groups(none)}, K::ExceptMyself{lang::None}},
      {M::ExceptMyself{groups(empty)}, K::ExceptMyself{lang::Some(OrCharacterGroup{})}},  // selects nobody
      {M::Leader{}, K::Member{0}},
      {M::Second{}, K::Member{1}},
      {M::Third{}, K::Member{2}},
      {M::Party{groups(none)}, K::Party{lang::None}},
      {M::Party{groups(red)}, K::Party{lang::Some(redGroup)}},
      {M::UnisonParty{groups(empty)}, K::UnisonParty{OrCharacterGroup{}}},
      {M::UnisonParty{groups(red)}, K::UnisonParty{redGroup}},
      {M::TriggerPuller{}, K::TriggerPuller{}},
      {M::Multiball{}, K::Multiball{}},
      {M::MinHpAbsolute{}, K::MinHpAbsolute{}},
      {M::MinHpRelative{}, K::MinHpRelative{}},
      {M::MinHpAbsoluteExceptMyself{}, K::MinHpAbsoluteExceptMyself{}},
      {M::MinHpRelativeExceptMyself{}, K::MinHpRelativeExceptMyself{}},
  };
  for (const auto& [master, kind] : cases) EXPECT_EQ(AbilityTargetKindTools::resolve(master, *assets), kind) << lang::show(master);
}

TEST(AbilityTargetKindTools, RefusesUnisonPartyWithoutGroupsAndPassesGroupErrorsOn) {
  auto assets = vztest::groupAssets();
  // An empty list is accepted for UnisonParty in the table above; only the absent list is refused,
  // with a code of its own.
  auto e = vztest::raised<ClientError>([&] { AbilityTargetKindTools::resolve(M::UnisonParty{groups(none)}, *assets); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2039);
  EXPECT_EQ(e->messageText(), "未指定关于队伍合击对角色的筛选内容");
  // The id "x" matches no group. The error 2038 comes from resolving the ids and must leave
  // resolve unchanged, not be replaced by the target's own 2039.
  e = vztest::raised<ClientError>([&] {
    AbilityTargetKindTools::resolve(M::Party{groups(lang::Some(std::vector<CharacterGroupId>{CharacterGroupId{"x"}}))},
                                    *assets);
  });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2038);
}

TEST(AbilityTargetKindTools, GroupsWholePartyTargetsUnderNone) {
  // Each row is a target and its grouping key. Member 0 falls under None, but members 1 and 2 keep
  // their own key. Party loses its key only when it has no groups: Party of redGroup stays itself.
  // Multiball and the four lowest-HP targets go to None as well, whereas ExceptMyself without
  // groups does not.
  const std::pair<lang::Option<K>, lang::Option<K>> cases[] = {
      {lang::None, lang::None},
      {some(K::Myself{}), some(K::Myself{})},
      {some(K::ExceptMyself{lang::None}), some(K::ExceptMyself{lang::None})},
      {some(K::UnisonParty{redGroup}), some(K::UnisonParty{redGroup})},
      {some(K::TriggerPuller{}), some(K::TriggerPuller{})},
      {some(K::Party{lang::None}), lang::None},
      {some(K::Party{lang::Some(redGroup)}), some(K::Party{lang::Some(redGroup)})},
      {some(K::Member{0}), lang::None},
      {some(K::Member{1}), some(K::Member{1})},
      {some(K::Member{2}), some(K::Member{2})},
      {some(K::Multiball{}), lang::None},
      {some(K::MinHpAbsolute{}), lang::None},
      {some(K::MinHpRelative{}), lang::None},
      {some(K::MinHpAbsoluteExceptMyself{}), lang::None},
      {some(K::MinHpRelativeExceptMyself{}), lang::None},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(AbilityTargetKindTools::simplifyForGrouping(in), out) << lang::show(in);
}

TEST(AbilityTriggerPullerKindTools, ResolvesEveryMasterPuller) {
  auto assets = vztest::groupAssets();
  // Pullers follow the same group rules as targets: None stays None and an empty list stays an
  // empty group, both for the OneOf and the TotalOf kinds. The three named positions become slots
  // 0 to 2.
  const std::pair<PM, PK> cases[] = {
      {PM::Myself{}, PK::Myself{}},
      {PM::OneOfExceptMyself{groups(red)}, PK::OneOfExceptMyself{lang::Some(redGroup)}},
      {PM::Leader{}, PK::Member{0}},
      {PM::Second{}, PK::Member{1}},
      {PM::Third{}, PK::Member{2}},
      {PM::OneOfParty{groups(none)}, PK::OneOfParty{lang::None}},
      {PM::TotalOfExceptMyself{groups(empty)}, PK::TotalOfExceptMyself{lang::Some(OrCharacterGroup{})}},
      {PM::TotalOfParty{groups(red)}, PK::TotalOfParty{lang::Some(redGroup)}},
  };
  for (const auto& [master, kind] : cases) {
    EXPECT_EQ(AbilityTriggerPullerKindTools::resolve(master, *assets), kind) << lang::show(master);
  }
}

TEST(AdditionalDirectAttackContentTools, PrefersMoreTimesThenGreaterOrEqualDamage) {
  using C = AdditionalDirectAttackContent;
  using O = lang::Option<C>;
  // The number of attacks decides first: a wins over b with 3 against 2, although b has far more
  // damage (2 x 9.0 against 3 x 0.1). Only c and d tie on times, so there 0.5 beats 0.4.
  const O a = lang::Some(C{3, 0.1}), b = lang::Some(C{2, 9.0}), c = lang::Some(C{2, 0.5}), d = lang::Some(C{2, 0.4});
  // Each pair is asked in both orders, so a result that merely returned its first or second
  // argument would fail.
  EXPECT_EQ(AdditionalDirectAttackContentTools::getBetter(a, b), a);
  EXPECT_EQ(AdditionalDirectAttackContentTools::getBetter(b, a), a);
  EXPECT_EQ(AdditionalDirectAttackContentTools::getBetter(c, d), c);
  EXPECT_EQ(AdditionalDirectAttackContentTools::getBetter(d, c), c);
  // A missing content loses to any present one from either side; only two missing ones give None.
  EXPECT_EQ(AdditionalDirectAttackContentTools::getBetter(O(lang::None), d), d);
  EXPECT_EQ(AdditionalDirectAttackContentTools::getBetter(d, O(lang::None)), d);
  EXPECT_TRUE(AdditionalDirectAttackContentTools::getBetter(O(lang::None), O(lang::None)).isNone());
  // Equal values: the second counts as better, so it is the one kept.
  EXPECT_TRUE(AdditionalDirectAttackContentTools::isBetterThan(c.get(), c.get()));
  // A default-made content must start at zero, not hold indeterminate values.
  EXPECT_EQ(C{}.directAttackTimes, 0);
  EXPECT_EQ(C{}.directAttackDamage, 0.0);
}

}  // namespace

}  // namespace abilityTargetKindToolsTest
