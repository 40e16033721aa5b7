// Why a member's rule is inactive in a party, read from an echo table of UI
// strings ("key" plain, "key name='v' ..." as a template over its context),
// over a party of fake characters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/description/AbilityDescriptionGenerator.hpp"
#include "vavuzav/common/data/ability/description/AbilityDisabledReasonResolver.hpp"
#include "vavuzav/common/data/ability/description/AbilitySummerizeTools.hpp"
#include "vavuzav/common/data/ability/description/support/DescriptionAssets.hpp"
#include "vavuzav/common/data/ability/support/PartyFixture.hpp"
#include "vavuzav/common/data/ability/support/TypedRules.hpp"

namespace {

namespace ab = vavuzav::common::data::ability;
using ab::AbilityTargetKind;
using ab::AbilityTriggerPullerKind;
using ab::CharacterGroup;
using ab::OrCharacterGroup;
using ab::description::AbilityDescriptionGenerator;
using ab::description::AbilityDisabledReasonResolver;
using ab::description::AbilitySummerizeTools;
using ab::instant::InitialAbilityTriggerKind;
using ab::instant::InstantAbilityContent;
using ab::instant::InstantAbilityTriggerKind;
using ab::instant::InstantBattleAbilityTriggerKind;
using ab::instant::PartyCharacterVarietyKind;
using vavuzav::common::data::general::ElementKind;
using vavuzav::error::ClientError;
using Reasons = std::vector<std::string>;
using Slots = std::vector<lang::Int>;

// The groups that the rules below ask for. character() makes a Fighter unless told otherwise, so a
// member meets kKnight only when a test names that speciality.
const OrCharacterGroup kRed{{CharacterGroup::Element{ElementKind::Red}}};
const OrCharacterGroup kKnight{{CharacterGroup::Speciality{ab::SpecialityType::Knight}}};

// The unison partner is a full character of its own, held by shared pointer. Null stands for a
// member without a partner, which gives another reason than a partner outside the wanted groups.
std::shared_ptr<const vztest::FakeCharacter> character(
    ElementKind element, ab::SpecialityType speciality = ab::SpecialityType::Fighter,
    std::shared_ptr<const vztest::FakeCharacter> unison = nullptr) {
  return std::make_shared<const vztest::FakeCharacter>(element, std::vector<std::string>{}, speciality,
                                                       std::move(unison));
}

// A one-shot rule set off at the start by the kind, with an effect that has
// no character target.
ab::AbilityTrigger initial(InitialAbilityTriggerKind kind) {
  // unmatched() hands the same 0 to the generator, so the expected phrase is built from the same
  // values as this rule. As the effect has no character target, a reason can only come from the
  // trigger.
  return vztest::instantRule(vztest::always(), InstantAbilityTriggerKind::Initial{0, std::move(kind)},
                             InstantAbilityContent::InstantBattle{ab::instant::InstantAbilityInstantBattleContent::AddCombo{5}});
}

// A one-shot heal of the target at the start.
ab::AbilityTrigger healing(AbilityTargetKind target) {
  // The trigger holds at all times, so a reason can only come from the target.
  return vztest::instantRule(
      vztest::always(), InstantAbilityTriggerKind::Initial{0, InitialAbilityTriggerKind::Always{}},
      InstantAbilityContent::InstantCharacter{std::move(target),
                                              ab::instant::InstantAbilityInstantCharacterContent::RatioHeal{0.1}});
}

// A lasting effect on the owner while the puller's HP is low.
ab::AbilityTrigger whileLow(AbilityTriggerPullerKind puller) {
  using namespace ab::during;
  // The effect goes to the owner, so with the owner's slot filled a reason can only come from the
  // puller.
  return vztest::duringRule(
      vztest::always(),
      DuringAbilityTriggerKind::Character{std::move(puller), DuringCharacterAbilityTriggerKind::Hp{0.5, true}},
      CommonAbilityContent::Character{AbilityTargetKind::Myself{}, CommonAbilityCharacterContent::AttackPoint{0.1}});
}

// A one-shot heal of the owner when the puller's HP falls low.
ab::AbilityTrigger onLow(AbilityTriggerPullerKind puller) {
  // The one-shot counterpart of whileLow(). It too heals only the owner, so the two show how the
  // puller phrase differs between lasting and one-shot rules.
  return vztest::instantRule(
      vztest::always(), InstantAbilityTriggerKind::Battle{InstantBattleAbilityTriggerKind::HpLow{std::move(puller), 0.3}, lang::None},
      InstantAbilityContent::InstantCharacter{AbilityTargetKind::Myself{},
                                              ab::instant::InstantAbilityInstantCharacterContent::RatioHeal{0.1}});
}

// Builds the expected texts with the same generator and assets, so the tests pin how the resolver
// frames a phrase and not how the phrase itself is worded. The struct keeps a reference, so the
// assets must outlive it, and assets must stay declared before g because g is initialised from it.
struct Texts {
  const vztest::DescriptionAssets& assets;
  AbilityDescriptionGenerator g{assets, nullptr};

  // The echo table returns a plain key as its own text, so the two quote keys stand in the result
  // where quote marks would.
  static std::string q(const std::string& s) {
    return "ability_disabled_reason_open_quote" + s + "ability_disabled_reason_close_quote";
  }
  std::string groups(const OrCharacterGroup& groups) const { return q(g.stringfyCharacterGroups(groups.value, false)); }
  // The tests pass None as the target because the effect in initial() has no character target.
  // Another value could change the trigger phrase inside the quotes.
  std::string unmatched(const InitialAbilityTriggerKind& kind, const lang::Option<AbilityTargetKind>& target) const {
    return "ability_disabled_reason_unmatched_trigger trigger='" +
           q(g.stringfyInstantTriggerInitial(0, kind, true, target)) + "'";
  }
  // Takes a finished phrase because pullers and targets are phrased by different generator
  // methods.
  static std::string noTarget(const std::string& phrase) {
    return "ability_disabled_reason_no_target target='" + q(phrase) + "'";
  }
  // The groups are quoted here but the characters are not: they arrive as ready labels, possibly
  // several joined by separators.
  std::string notIn(const std::string& characters, const OrCharacterGroup& wanted) const {
    return "ability_disabled_reason_not_in_group characters='" + characters + "' groups='" + groups(wanted) + "'";
  }
  // The index in the text counts from one while slots count from zero: the member in slot 2 is
  // member(3). The leader in slot 0 has a label of its own, as the unison check further down
  // shows.
  static std::string member(lang::Int index, bool unison = false) {
    return std::string(unison ? "ability_disabled_reason_member_unison" : "ability_disabled_reason_member_main") +
           " index=" + std::to_string(index);
  }
  static std::string separator(bool last) {
    return std::string("ability_disabled_reason_neither_separator is_last=") + (last ? "true" : "false");
  }
};

// Each call starts with a new resolver and an empty list, so reasons of one case cannot leak into
// the next. resolve() itself adds to the list it is given.
Reasons resolve(const vztest::DescriptionAssets& assets, const vztest::FakeParty& party, const ab::AbilityTrigger& rule,
                lang::Int position) {
  Reasons reasons;
  AbilityDisabledReasonResolver(assets, party).resolve(rule, position, reasons);
  return reasons;
}

TEST(AbilityDisabledReasonResolver, ExplainsUnmetPartyMakeUp) {
  vztest::DescriptionAssets assets;
  const Texts t{assets};
  vztest::FakeParty party;
  // The only red character in this party is the partner in slot 1; all three mains are blue. Both
  // shortage cases and both partner cases depend on that.
  const auto blueWithRed = character(ElementKind::Blue, ab::SpecialityType::Fighter, character(ElementKind::Red));
  party.main = {character(ElementKind::Blue), blueWithRed, character(ElementKind::Blue)};

  const InitialAbilityTriggerKind twoRed = InitialAbilityTriggerKind::Member{kRed, 2, lang::None};
  // Two elements are present, blue from the mains and red from the one partner, so three is one
  // too many.
  const InitialAbilityTriggerKind threeElements =
      InitialAbilityTriggerKind::Variety{PartyCharacterVarietyKind::Element, 3, lang::None};
  const InitialAbilityTriggerKind myselfRed = InitialAbilityTriggerKind::MySelf{kRed};
  const InitialAbilityTriggerKind unisonRed = InitialAbilityTriggerKind::UnisonMyself{kRed};
  const InitialAbilityTriggerKind leader = InitialAbilityTriggerKind::Leader{};
  // want is compared as a whole list, so an empty one means that the rule must give no reason at
  // all.
  struct Case {
    const char* what;
    InitialAbilityTriggerKind kind;
    lang::Int position;
    Reasons want;
  };
  // The variety case shows which number the text carries: three elements are wanted, blue and red
  // are found, and count is the 2 found, not the 1 that is lacking. Where the owner has no partner
  // the whole trigger is quoted as unmatched, while a member of the wrong groups is named by its
  // label.
  const Case cases[] = {
      {"leader-only rule off the leader's slot", leader, 1, {"ability_disabled_reason_not_leader"}},
      {"leader-only rule on the leader", leader, 0, {}},
      // The unison partner counts among the party's members.
      {"member shortage counts mains and partners", twoRed, 0,
       {"ability_disabled_reason_member_shortage target='" + t.groups(kRed) + "' count=1"}},
      {"variety shortage", threeElements, 0,
       {"ability_disabled_reason_variety_shortage target='" + Texts::q(t.g.stringfyVarietyKind(PartyCharacterVarietyKind::Element)) +
        "' count=2"}},
      {"owner outside its groups", myselfRed, 2, {t.notIn(Texts::member(3), kRed)}},
      {"owner without a unison partner", unisonRed, 2, {t.unmatched(unisonRed, lang::None)}},
      {"owner whose partner matches", unisonRed, 1, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(resolve(assets, party, initial(c.kind), c.position), c.want) << c.what;

  // A blue partner on the leader: labelled as the leader's partner.
  party.main[0] = character(ElementKind::Blue, ab::SpecialityType::Fighter, character(ElementKind::Blue));
  // Slot 2 had no partner and gave the unmatched text. Here a partner exists but is blue, so the
  // reason names the partner and the groups instead.
  EXPECT_EQ(resolve(assets, party, initial(unisonRed), 0),
            (Reasons{t.notIn("ability_disabled_reason_leader_unison", kRed)}));
  // Slots 0 and 1 are emptied and slot 2 stays filled. The first check then has an empty owner
  // slot, and the ones after it have a present owner at 2 whose rule points at another slot.
  party.main[0] = nullptr;
  party.main[1] = nullptr;
  // A rule on an empty slot is unmet as a whole.
  EXPECT_EQ(resolve(assets, party, initial(leader), 1), (Reasons{t.unmatched(leader, lang::None)}));
  // The index counts from zero, so this rule asks for a red character in the slot just emptied.
  const InitialAbilityTriggerKind atSecond = InitialAbilityTriggerKind::CharacterAt{1, kRed};
  EXPECT_EQ(resolve(assets, party, initial(atSecond), 2), (Reasons{t.unmatched(atSecond, lang::None)}));
  // A position past the three slots is an empty slot, never a read past them.
  const InitialAbilityTriggerKind atFourth = InitialAbilityTriggerKind::CharacterAt{3, kRed};
  EXPECT_EQ(resolve(assets, party, initial(atFourth), 2), (Reasons{t.unmatched(atFourth, lang::None)}));
  // Two red members: enough.
  party.main = {character(ElementKind::Red), character(ElementKind::Red), nullptr};
  // The empty third slot does no harm: the two red mains alone reach the wanted 2.
  EXPECT_EQ(resolve(assets, party, initial(twoRed), 0), Reasons{});
}

TEST(AbilityDisabledReasonResolver, ExplainsMissingPullersAndTargets) {
  vztest::DescriptionAssets assets;
  const Texts t{assets};
  vztest::FakeParty party;
  // The owner stands alone, so every rule that needs somebody else finds nobody.
  party.main = {character(ElementKind::Red, ab::SpecialityType::Knight), nullptr, nullptr};
  // With None for the groups, any other member would do, so only empty slots can make this puller
  // fail.
  const AbilityTriggerPullerKind others = AbilityTriggerPullerKind::OneOfExceptMyself{lang::None};

  // The puller phrase says whether the rule is lasting or one-shot.
  EXPECT_EQ(resolve(assets, party, whileLow(others), 0), (Reasons{Texts::noTarget(t.g.stringfyTriggerPuller(others, true))}));
  EXPECT_EQ(resolve(assets, party, onLow(others), 0), (Reasons{Texts::noTarget(t.g.stringfyTriggerPuller(others, false))}));
  // The owner's own filled slot is among the whole party.
  EXPECT_EQ(resolve(assets, party, whileLow(AbilityTriggerPullerKind::TotalOfParty{lang::None}), 0), Reasons{});
  // Slot 2 is empty for now and is filled further down, where the same rule gives no reason any
  // more.
  const AbilityTargetKind third = AbilityTargetKind::Member{2};
  EXPECT_EQ(resolve(assets, party, healing(third), 0), (Reasons{Texts::noTarget(t.g.stringfyAbilityTarget(third))}));
  EXPECT_EQ(resolve(assets, party, healing(AbilityTargetKind::Myself{}), 0), Reasons{});
  // An index past the last slot gives the same kind of reason as an empty slot within the party.
  const AbilityTargetKind sixth = AbilityTargetKind::Member{5};
  EXPECT_EQ(resolve(assets, party, healing(sixth), 0), (Reasons{Texts::noTarget(t.g.stringfyAbilityTarget(sixth))}));

  // One filled slot is enough for both rules: slot 1 is still empty, yet the puller that takes any
  // other member is content.
  party.main[2] = character(ElementKind::Blue);
  EXPECT_EQ(resolve(assets, party, whileLow(others), 0), Reasons{});
  EXPECT_EQ(resolve(assets, party, healing(third), 0), Reasons{});

  // Every referred member outside the groups, labels joined with the last
  // separator before the last label.
  party.main[1] = character(ElementKind::Blue);
  // The leader is a knight but is the owner and so left out. That leaves slots 1 and 2, both
  // fighters.
  const AbilityTriggerPullerKind knights = AbilityTriggerPullerKind::OneOfExceptMyself{lang::Some(kKnight)};
  // Slots 1 and 2 appear as members 2 and 3. With two labels the one separator between them is
  // already the last.
  EXPECT_EQ(resolve(assets, party, onLow(knights), 0),
            (Reasons{t.notIn(Texts::member(2) + Texts::separator(true) + Texts::member(3), kKnight)}));

  // An opening rule and a rule without a target add nothing.
  EXPECT_EQ(resolve(assets, party, vztest::openingRule(ab::OpeningAbilityKind::ManaBoost{0.1}), 1), Reasons{});
  EXPECT_EQ(resolve(assets, party, initial(InitialAbilityTriggerKind::Always{}), 1), Reasons{});
}

TEST(AbilityDisabledReasonResolver, QuotesOnceJoinsLabelsAndListsEqualTextsOnce) {
  vztest::DescriptionAssets assets;
  vztest::FakeParty party;
  // The resolver is made before the assets are changed below. The check after the blanking passes
  // only if it looks the quote up at each call instead of keeping an early copy.
  const AbilityDisabledReasonResolver resolver(assets, party);
  EXPECT_EQ(resolver.quoteIfNeed("x"), Texts::q("x"));
  // A quoted part anywhere in the text is enough to leave it alone; it need not stand at the
  // start.
  EXPECT_EQ(resolver.quoteIfNeed("a" + Texts::q("x")), "a" + Texts::q("x"));
  EXPECT_EQ(resolver.stringfyCharacterIndexes({"A"}), "A");
  // A single label gets no separator. With three, is_last is false between A and B and true only
  // before C.
  EXPECT_EQ(resolver.stringfyCharacterIndexes({"A", "B", "C"}),
            "A" + Texts::separator(false) + "B" + Texts::separator(true) + "C");
  // Only the opening quote is blanked, yet the text comes back without the closing one as well, so
  // the pair is added together or not at all.
  assets.blank = {"ability_disabled_reason_open_quote"};
  EXPECT_EQ(resolver.quoteIfNeed("x"), "x");

  // Two rules with the same reason leave it once; the order is that of
  // first addition.
  party.main = {character(ElementKind::Red), nullptr, nullptr};
  // One list is shared by three calls. The repeated rule comes after a different one, so a check
  // against the latest entry alone would let the duplicate in.
  Reasons reasons;
  const auto third = healing(AbilityTargetKind::Member{2});
  const auto second = healing(AbilityTargetKind::Member{1});
  resolver.resolve(third, 0, reasons);
  resolver.resolve(second, 0, reasons);
  resolver.resolve(third, 0, reasons);
  // Must stop the test on failure, since the next line reads both entries.
  ASSERT_EQ(reasons.size(), 2U);
  EXPECT_NE(reasons[0], reasons[1]);
}

// The getReffered and getReferred calls work from the rule and the owner's slot alone, so groups
// cannot narrow their result. The getIndexList calls also get the members and can match groups
// against them.
TEST(AbilitySummerizeTools, ListsTheSlotsAPullerOrTargetNames) {
  using T = AbilityTargetKind;
  const AbilityTriggerPullerKind others = AbilityTriggerPullerKind::OneOfExceptMyself{lang::None};
  // Slots count from zero and are listed in rising order.
  EXPECT_EQ(AbilitySummerizeTools::getIndexiesExcept(1), (Slots{0, 2}));
  EXPECT_EQ(AbilitySummerizeTools::getRefferedIndexListFromAbilityTriggerPullerKind(1, others), (Slots{0, 2}));
  EXPECT_EQ(AbilitySummerizeTools::getRefferedIndexListFromAbilityTriggerPullerKind(
                1, AbilityTriggerPullerKind::TotalOfParty{lang::None}),
            (Slots{0, 1, 2}));
  // A Member puller gives the owner's slot 1 and not the 0 it carries. A Member target, checked
  // below, gives the slot it carries.
  EXPECT_EQ(AbilitySummerizeTools::getRefferedIndexListFromAbilityTriggerPullerKind(1, AbilityTriggerPullerKind::Member{0}),
            (Slots{1}));
  EXPECT_EQ(AbilitySummerizeTools::getReferredIndexListFromAbilityTargetKind(2, T::UnisonParty{kRed}, nullptr),
            (Slots{0, 1}));
  EXPECT_EQ(AbilitySummerizeTools::getReferredIndexListFromAbilityTargetKind(2, T::Member{0}, nullptr), (Slots{0}));
  // This target has no slots of its own and takes those of the puller passed in: everyone except
  // owner 2.
  EXPECT_EQ(AbilitySummerizeTools::getReferredIndexListFromAbilityTargetKind(2, T::TriggerPuller{}, &others),
            (Slots{0, 1}));
  // This target names no party member, so the list is empty and nothing is raised.
  EXPECT_EQ(AbilitySummerizeTools::getReferredIndexListFromAbilityTargetKind(2, T::Multiball{}, nullptr), Slots{});

  // In a party: the red leader and a blue third member whose partner is red.
  const AbilitySummerizeTools::Members members{
      character(ElementKind::Red), nullptr,
      character(ElementKind::Blue, ab::SpecialityType::Fighter, character(ElementKind::Red))};
  // Only main characters are matched here: the red partner in slot 2 does not bring that slot in.
  EXPECT_EQ(AbilitySummerizeTools::getIndexListFromAbilityTargetKind(2, members, T::Party{lang::Some(kRed)}, nullptr),
            (Slots{0}));
  // The asking slot matters: owner 2 has a red partner and gets its own slot, while the leader,
  // asked next in the same party, has none and gets an empty list.
  EXPECT_EQ(AbilitySummerizeTools::getIndexListFromAbilityTargetKind(2, members, T::UnisonParty{kRed}, nullptr),
            (Slots{2}));
  EXPECT_EQ(AbilitySummerizeTools::getIndexListFromAbilityTargetKind(0, members, T::UnisonParty{kRed}, nullptr),
            Slots{});
  // Slot 1 is empty in members and is listed all the same, as it is for the puller below. A caller
  // that looks up the listed slots must expect null there.
  EXPECT_EQ(AbilitySummerizeTools::getIndexListFromAbilityTargetKind(0, members, T::MinHpAbsoluteExceptMyself{}, nullptr),
            (Slots{1, 2}));
  EXPECT_EQ(AbilitySummerizeTools::getIndexListFromAbilityTriggerPullerKind(0, members, others), (Slots{1, 2}));

  // A TriggerPuller target needs the puller pointer. Both the lookup without members and the one
  // with them must raise the same error when it is null.
  for (const bool reached : {false, true}) {
    const auto e = vztest::raised<ClientError>([&] {
      if (reached) {
        (void)AbilitySummerizeTools::getIndexListFromAbilityTargetKind(0, members, T::TriggerPuller{}, nullptr);
      } else {
        (void)AbilitySummerizeTools::getReferredIndexListFromAbilityTargetKind(0, T::TriggerPuller{}, nullptr);
      }
    });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 7100);
    EXPECT_EQ(e->messageText(), "master data invalid. triggerPuller is none.");
  }
}

}  // namespace
