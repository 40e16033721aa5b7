// A member's lists filled from its holders in order, with their origins;
// leader rules for the leader only; the party's mana rate.
#include <gtest/gtest.h>

#include "vavuzav/common/data/ability/AbilityLogic.hpp"
#include "vavuzav/common/data/ability/AbilitySoulAbilityLogic.hpp"
#include "vavuzav/common/data/ability/BattleAbilityListTools.hpp"
#include "vavuzav/common/data/ability/support/AbilityTablesFixture.hpp"
#include "vavuzav/common/data/ability/support/TypedRules.hpp"

namespace battleAbilityListToolsTest {

namespace {

using namespace vavuzav::common::data::ability;
using CC = during::CommonAbilityCharacterContent;

class Nobody final : public BattleCharacterForAbility {
 public:
  std::string get_stringId() const override { return "nobody"; }
  bool matchCharacterGroup(const OrCharacterGroup&) const override { return false; }
  void getVariety(std::set<std::string>&, instant::PartyCharacterVarietyKind) const override {}
  std::shared_ptr<const BattleCharacterForAbility> get_unisonCharacter() const override { return nullptr; }
};
class NoParty final : public BattlePartyForAbility {
 public:
  Characters get_allCharacters() const override { return {}; }
};

// A holder of two lasting rules.
class Holder final : public BattleAbilityPeek {
 public:
  Holder(lang::Int number, bool unisonable) : number_{number}, unisonable_(unisonable) {
    rules_ = {vztest::duringOnMyself(CC::AttackPoint{0.1}), vztest::duringOnMyself(CC::SkillDamage{0.2})};
  }
  AbilityNumber get_number() const override { return number_; }
  const std::vector<AbilityTrigger>& get_triggers() const override { return rules_; }
  bool get_unisonable() const override { return unisonable_; }

 private:
  AbilityNumber number_;
  bool unisonable_;
  std::vector<AbilityTrigger> rules_;
};

std::vector<lang::Int> origins(const BattleAbilitySource& s) {
  std::vector<lang::Int> out;
  for (const auto& d : s.duringAbilities) out.push_back(d.origin.value);
  return out;
}

TEST(BattleAbilityListTools, NumbersRulesByHolderAndLeavesOutWhatIsNotLent) {
  auto assets = std::make_shared<vztest::AbilityAssets>();
  vztest::putAbilityTables(*assets);
  const LeaderAbilityLogic leader(LeaderAbilityReference{LeaderAbilityId{400}, lang::None}, 0, assets);
  const std::vector<std::shared_ptr<const BattleAbilityPeek>> holders{
      std::make_shared<Holder>(1, false),     // own skills need not be lendable
      std::make_shared<Holder>(1002, false),  // the partner's skill that is not lent
      std::make_shared<Holder>(1003, true), std::make_shared<Holder>(31, false), std::make_shared<Holder>(41, true)};
  const auto leaderList = BattleAbilityListTools::build(holders, &leader, Nobody(), NoParty(), 0);
  EXPECT_EQ(origins(leaderList), (std::vector<lang::Int>{1000, 1001, 1003000, 1003001, 31000, 31001, 41000, 41001}));
  EXPECT_EQ(leaderList.openingAbilities, std::vector<OpeningAbilityKind>{OpeningAbilityKind::AllyExpBoost{0.1}});
  const auto second = BattleAbilityListTools::build(holders, &leader, Nobody(), NoParty(), 1);
  EXPECT_EQ(origins(second), origins(leaderList));
  EXPECT_TRUE(second.openingAbilities.empty());
}

TEST(BattleAbilityListTools, AddsTheMembersManaBoostsToTheRate) {
  auto assets = std::make_shared<vztest::AbilityAssets>();
  vztest::putAbilityTables(*assets);
  // ManaBoost (0.1, 0.3) at power 2 of first max 3 is 0.2.
  const auto own = std::make_shared<AbilityLogic>(AbilityNumber::SkillSlot1, AbilityId{100}, AbilityPowerValue(2, 3), assets);
  EXPECT_EQ(own->get_triggers().front(), AbilityTrigger(AbilityTrigger::Opening{OpeningAbilityKind::ManaBoost{0.2}}));
  const auto list = BattleAbilityListTools::build({own}, nullptr, Nobody(), NoParty(), 0);
  EXPECT_DOUBLE_EQ(BattleAbilityListTools::getSkillManaRate({list}), 1.2);
  EXPECT_EQ(BattleAbilityListTools::getSkillManaRate({}), 1.0);
}

}  // namespace

}  // namespace battleAbilityListToolsTest
