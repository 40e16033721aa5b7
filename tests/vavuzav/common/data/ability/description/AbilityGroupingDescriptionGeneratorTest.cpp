// The text of a whole ability: rules grouped by occasion and target, the
// occasion said once, the delimiters, the difference text, and the holders'
// difference texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/AbilityLogic.hpp"
#include "vavuzav/common/data/ability/description/AbilityDescriptionEntryTools.hpp"
#include "vavuzav/common/data/ability/description/AbilityGroupingDescriptionGenerator.hpp"
#include "vavuzav/common/data/ability/description/support/DescriptionAssets.hpp"
#include "vavuzav/common/data/ability/support/AbilityTablesFixture.hpp"
#include "vavuzav/common/data/ability/support/TypedRules.hpp"

namespace abilityGroupingDescriptionGeneratorTest {

namespace {

namespace ab = vavuzav::common::data::ability;
using namespace ab::instant;
using namespace ab::during;
using ab::AbilityTargetKind;
using ab::AbilityTrigger;
using ab::description::AbilityDescriptionEntry;
using ab::description::AbilityGroupingDescriptionGenerator;
using vavuzav::error::ClientError;
using vztest::always;
using L = lang::Option<lang::Int>;

const L kNone;
using IC = InstantAbilityInstantCharacterContent;

AbilityTrigger onFever(IC content, AbilityTargetKind target = AbilityTargetKind::Myself{}, lang::Int threshold = 1) {
  return vztest::instantRule(always(),
                             InstantAbilityTriggerKind::Battle{InstantBattleAbilityTriggerKind::Count{3, threshold, false, 0}, kNone},
                             InstantAbilityContent::InstantCharacter{std::move(target), std::move(content)});
}
AbilityTrigger lasting(CommonAbilityCharacterContent content) { return vztest::duringOnMyself(std::move(content)); }
AbilityTrigger opening(double r) { return vztest::openingRule(ab::OpeningAbilityKind::ManaBoost{r}); }

// The texts in the echo table's words, shortened: the fever trigger, the
// heal and barrier effects of the first and later rules, the opening.
const std::string kFever = "ability_description_instant_trigger_kind_fever once=false"
                           "ability_description_instant_conjunction_trigger_limit_no_limit";
std::string effect(const std::string& name, const std::string& percent, bool later,
                   const std::string& target = "ability_description_target_myself") {
  const std::string ratio = percent == "10" ? "0.1" : percent == "20" ? "0.2" : "0.3";
  return "ability_description_instant_content_" + name + (later ? "_minimal" : " target='" + target + "'") +
         " percent='ability_description_percent percent='" + percent + "'' percent_up_down='"
         "ability_description_percent_up percent='" + percent + "'' times='ability_description_times strength='" +
         ratio + "''";
}

std::string text(const std::vector<AbilityDescriptionEntry>& entries, bool newline = false) {
  vztest::DescriptionAssets assets;
  return AbilityGroupingDescriptionGenerator(assets).stringfy(entries, newline);
}

TEST(AbilityGroupingDescriptionGenerator, GroupsRulesByOccasionInTheOrderOfTheirFirstRules) {
  EXPECT_EQ(text({}), "");
  const auto during = lasting(CommonAbilityCharacterContent::Stunify{0.1});
  const std::string duringText = "ability_description_during_trigger_kind_fever"
                                 "ability_description_common_content_stunify target='ability_description_target_"
                                 "myself' percent='ability_description_percent percent='10'' percent_up_down='"
                                 "ability_description_percent_up percent='10'' times='ability_description_times "
                                 "strength='0.1''";
  const std::string openingText =
      "ability_description_opening_kind_mana_boost percent='ability_description_percent percent='10'' "
      "percent_up_down='ability_description_percent_up percent='10'' times='ability_description_times strength='0.1''";
  // A and C share an occasion and come before B and D.
  const std::vector<AbilityDescriptionEntry> entries{
      {onFever(IC::RatioHeal{0.1}), true, nullptr},
      {during, true, nullptr},
      {onFever(IC::Barrier{0.2}), true, nullptr},
      {opening(0.1), true, nullptr}};
  const std::string group = kFever + effect("ratio_heal", "10", false) + "ability_description_delimiter_content" +
                            effect("barrier", "20", true);
  EXPECT_EQ(text(entries), group + "ability_description_delimiter" + duringText + "ability_description_delimiter" +
                               openingText);
  EXPECT_EQ(text(entries, true), group + "ability_description_delimiter_newline" + duringText +
                                     "ability_description_delimiter_newline" + openingText);
  // Two equal opening rules are two groups.
  EXPECT_EQ(text({{opening(0.1), true, nullptr}, {opening(0.1), true, nullptr}}),
            openingText + "ability_description_delimiter" + openingText);
}

TEST(AbilityGroupingDescriptionGenerator, GroupsByTargetWithinAnOccasionAndPhrasesThePrefixOnce) {
  const AbilityTargetKind party = AbilityTargetKind::Party{};
  // Myself, the party, Myself again: two content groups; the later-content
  // flag is set only for the second Myself rule; the prefix is phrased with
  // the party target (here the same text); the not-unisonable mark once.
  const std::vector<AbilityDescriptionEntry> entries{
      {onFever(IC::RatioHeal{0.1}), false, nullptr},
      {onFever(IC::RatioHeal{0.2}, party), false, nullptr},
      {onFever(IC::Barrier{0.3}), false, nullptr}};
  EXPECT_EQ(text(entries), "ability_description_not_unisonable_full" + kFever + effect("ratio_heal", "10", false) +
                               "ability_description_delimiter_content" + effect("barrier", "30", true) +
                               "ability_description_delimiter_content" +
                               effect("ratio_heal", "20", false, "ability_description_target_ally_all"));
}

TEST(AbilityGroupingDescriptionGenerator, AnEmptyPrefixLeavesEachContentGroupItsOwnPlaceAndEmptyTextsStay) {
  // Initial always-on rules whose effects last: no prefix, no first-flip
  // phrase; each target group is a text of its own.
  const auto initialHp = [](AbilityTargetKind target) {
    return vztest::instantRule(always(), InstantAbilityTriggerKind::Initial{0, InitialAbilityTriggerKind::Always{}},
                               InstantAbilityContent::InstantCharacter{std::move(target), IC::Hp{0.1}});
  };
  const std::vector<AbilityDescriptionEntry> entries{{initialHp(AbilityTargetKind::Myself{}), true, nullptr},
                                                     {initialHp(AbilityTargetKind::Party{}), true, nullptr}};
  EXPECT_EQ(text(entries), effect("hp", "10", false) + "ability_description_delimiter" +
                               effect("hp", "10", false, "ability_description_target_ally_all"));
  // Empty texts keep their place.
  vztest::DescriptionAssets blank;
  blank.blank = {"ability_description_instant_content_hp"};
  EXPECT_EQ(AbilityGroupingDescriptionGenerator(blank).stringfy(entries, false), "ability_description_delimiter");
  // An initial trigger with one effect that does not last gets the first-flip
  // phrase after the trigger phrase.
  const auto initialHeal = vztest::instantRule(
      always(), InstantAbilityTriggerKind::Initial{0, InitialAbilityTriggerKind::Always{}},
      InstantAbilityContent::InstantCharacter{AbilityTargetKind::Myself{}, IC::RatioHeal{0.1}});
  const std::string got = text({{initialHp(AbilityTargetKind::Myself{}), true, nullptr}, {initialHeal, true, nullptr}});
  EXPECT_EQ(got.rfind("ability_description_instant_trigger_kind_first_flip once=true" + effect("hp", "10", false), 0), 0u)
      << got;
}

TEST(AbilityGroupingDescriptionGenerator, HighlightsEachRuleWithItsOwnDifference) {
  vztest::DescriptionAssets assets;
  const std::vector<AbilityTrigger> low{onFever(IC::RatioHeal{0.1}), onFever(IC::Barrier{0.3}, AbilityTargetKind::Myself{}, 5)};
  const std::vector<AbilityTrigger> high{onFever(IC::RatioHeal{0.2}), onFever(IC::Barrier{0.3}, AbilityTargetKind::Myself{}, 5)};
  const auto entries = ab::description::AbilityDescriptionEntryTools::withDifferences(
      low, [](std::size_t) { return true; }, high, assets);
  const std::string mark = "mana_board_learn_window_ability_additional_learned_description_difference content=";
  const std::string got = AbilityGroupingDescriptionGenerator(assets).stringfy(entries, false);
  // The heal is highlighted; the barrier (another occasion: its count is 5)
  // and its equal count are not.
  EXPECT_NE(got.find("ratio_heal target='ability_description_target_myself' percent='" + mark), std::string::npos) << got;
  EXPECT_NE(got.find("delimiterability_description_n_times count=5"), std::string::npos) << got;
  EXPECT_NE(got.find("barrier target='ability_description_target_myself' percent='ability_description_percent "
                     "percent='30''"),
            std::string::npos)
      << got;

  // An other ability with fewer rules is a shape fault, never a read past its end.
  const auto e = vztest::raised<ClientError>([&] {
    ab::description::AbilityDescriptionEntryTools::withDifferences(low, [](std::size_t) { return true; },
                                                                   {high[0]}, assets);
  });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2327);
}

TEST(AbilityLogic, HighlightsTheNumbersThatDifferFromAnotherPower) {
  auto a = std::make_shared<vztest::AbilityAssets>();
  vztest::putAbilityTables(*a);
  const ab::AbilityLogic low(ab::AbilityNumber::SkillSlot1, ab::AbilityId{100}, ab::AbilityPowerValue(1, 3), lang::None, a);
  const ab::AbilityLogic high(ab::AbilityNumber::SkillSlot1, ab::AbilityId{100}, ab::AbilityPowerValue(3, 3), lang::None, a);
  const std::string plain = low.getDescription(false);
  const std::string diff = low.getDiffDescription(high, false);
  EXPECT_EQ(plain.find("mana_board_learn_window"), std::string::npos) << plain;
  // The mana boost differs (0.1 against 0.3), the ally experience boost not.
  EXPECT_NE(diff.find("mana_boost percent='mana_board_learn_window"), std::string::npos) << diff;
  EXPECT_NE(diff.find("ally_exp_boost percent='ability_description_percent"), std::string::npos) << diff;
  const ab::AbilityLogic other(ab::AbilityNumber::SkillSlot1, ab::AbilityId{200}, ab::AbilityPowerValue(1, 3), lang::None, a);
  const auto e = vztest::raised<ClientError>([&] { low.getDiffDescription(other, false); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2327);
}

}  // namespace

}  // namespace abilityGroupingDescriptionGeneratorTest
