// Ability souls: their elements and text, and whether one can be set on an
// owned character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/AbilitySoulIdTools.hpp"
#include "vavuzav/common/data/character/support/OwnedFixture.hpp"
#include "vavuzav/common/data/item/AwakingCrystalItemIdTools.hpp"
#include "vavuzav/common/data/item/EquipmentEffect.hpp"
#include "vavuzav/common/data/item/EquipmentEffectRange.hpp"
#include "vavuzav/common/data/item/GeneralAbilitySoulPeek.hpp"
#include "vavuzav/common/data/item/OwnedCharacterAbilitySoulLogic.hpp"
#include "vavuzav/common/data/item/OwnedItemLogic.hpp"
#include "vavuzav/common/data/item/OwnedItemPeek.hpp"
#include "vavuzav/common/data/item/support/ItemFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::item;
using vavuzav::common::data::ability::AbilitySoulId;
using vavuzav::error::ClientError;
using R = UnusableAbilitySoulReason;

// Each case builds an owned character with a given slot and compares the whole answer, reasons
// included. The element is judged before the same soul, and the first failure does not end the
// check: character 2002 with soul 300 already set fails both tests, so both reasons come back, the
// element's first. A change that returned at the first failure would break that case alone.
TEST(OwnedCharacterAbilitySoulLogic, TheElementThenTheSameSoulBothTested) {
  struct Case {
    std::string what;
    lang::Int character, soul;
    // None stands for an empty slot, which can never count as holding the same soul.
    lang::Option<lang::Int> slot;
    UseAbilitySoulState state;
  };
  // Souls 300 [Red, Green], 301 [] and 302 [Blue]; the hero is Green, Red
  // red and Blue blue.
  const std::vector<Case> cases{
      {"fits, empty slot", 1001, 300, lang::None, UseAbilitySoulState::Possible{}},
      {"neither fits nor new", 2002, 300, lang::Some(300), UseAbilitySoulState::Impossible{{R::UnmatchedElement, R::UsedSameAbilitySoul}}},
      {"another soul in the slot", 1001, 300, lang::Some(302), UseAbilitySoulState::Possible{}},
      {"the same soul set", 2001, 300, lang::Some(300), UseAbilitySoulState::Impossible{{R::UsedSameAbilitySoul}}},
      {"a soul of no element", 1001, 301, lang::None, UseAbilitySoulState::Impossible{{R::UnmatchedElement}}},
  };
  // A new world for each case, so that the slot filled by one case cannot reach the next.
  for (const auto& c : cases) {
    vztest::OwnedWorld w;
    vztest::putItemTables(*w.assets);
    // The slot is written to the character's record before the logic is built on it. Mapping over
    // the option wraps a number as an AbilitySoulId and leaves None as None.
    w.add(c.character)->ability_soul_slot = c.slot.map([](lang::Int s) { return AbilitySoulId{s}; });
    const OwnedCharacterAbilitySoulLogic soul(w.owned(c.character), {c.soul}, w.assets);
    EXPECT_EQ(soul.getUseAbilitySoulState(), c.state) << c.what;
  }
}

TEST(GeneralAbilitySoulLogic, ASoulShowsItsAbilitysTextAndOtherItemsAreNoSouls) {
  vztest::OwnedWorld w;
  vztest::putItemTables(*w.assets);
  const GeneralAbilitySoulLogic soul({300}, w.assets);
  // The kinds come in the order of the soul's own list, and the comparison is by order too: {3, 0}
  // would fail here.
  EXPECT_EQ(soul.elements(), (std::vector<vavuzav::common::data::general::ElementKind>{{0}, {3}}));
  EXPECT_TRUE(soul.isAvailableForCharacterElement({3}));
  EXPECT_FALSE(soul.isAvailableForCharacterElement({1}));
  const auto ability = soul.getAbility();
  EXPECT_EQ(ability->get_number().value, 31);
  // Each call to getAbility makes a new object. The first is still held in ability, so the two
  // pointers differ; callers must compare abilities by what they hold and not by pointer.
  EXPECT_NE(ability, soul.getAbility());
  // Seen as an item, too, the soul shows its ability's text.
  const ItemPeek& asItem = soul;
  // The call goes through the base reference, so it passes only if the soul's own description is
  // reached from the item's interface as well.
  EXPECT_EQ(asItem.get_description(), ability->getDescription(false));
  EXPECT_NE(asItem.get_description(), "plain");

  w.add(1001);
  // Item 303 is no soul, yet building either logic on it succeeds. The error comes with the first
  // question about the soul, which is why only the calls stand inside raised.
  const GeneralAbilitySoulLogic plain({303}, w.assets);
  const OwnedCharacterAbilitySoulLogic forHero(w.owned(1001), {303}, w.assets);
  // Two ways lead to the same error: asking the soul for its elements, and asking whether the
  // character can use it. Both calls are made before the loop starts.
  for (const auto& e : {vztest::raised<ClientError>([&] { plain.elements(); }),
                        vztest::raised<ClientError>([&] { forHero.getUseAbilitySoulState(); })}) {
    // The assertion ends the test when nothing was raised, since the next two lines read the error
    // out of the option.
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 3064);
    EXPECT_EQ(e->messageText(), "道具不是能力魂珠");
  }
}

// The soul's view, and a held item's view, answer as the objects do.
TEST(ItemPeeks, EachViewAnswersAsTheItemDoes) {
  vztest::OwnedWorld w;
  vztest::putItemTables(*w.assets);
  const GeneralAbilitySoulLogic soul({300}, w.assets);
  // The views are references to the same objects, so a row of the table can differ only by the
  // interface through which the question is put.
  const GeneralAbilitySoulPeek& soulView = soul;
  const ItemPeek& asItem = soul;
  const OwnedItemLogic held({300}, 2, w.assets);
  const OwnedItemPeek& heldView = held.getPeek();
  struct Case {
    std::string what, direct, viewed;
  };
  // Numbers and lists become text so that one Case type holds all the rows. Ids are passed by
  // their value, because to_string takes numbers only.
  const auto str = [](auto v) { return std::to_string(v); };
  // The comma after each kind keeps the borders between kinds visible, so two different lists do
  // not run together into the same text.
  const auto elements = [](const std::vector<vavuzav::common::data::general::ElementKind>& list) {
    std::string out;
    for (const auto e : list) out += e.toString() + ",";
    return out;
  };
  const std::vector<Case> cases{
      {"soul get_thumbnailId", soul.get_thumbnailId(), soulView.get_thumbnailId()},
      {"soul get_rarity", str(soul.get_rarity()), str(soulView.get_rarity())},
      {"soul elements", elements(soul.elements()), elements(soulView.elements())},
      {"soul get_description", soul.get_description(), soulView.get_description()},
      {"soul as an item shows its ability", soul.get_description(), asItem.get_description()},
      {"held get_id", str(held.get_id().value), str(heldView.get_id().value)},
      {"held get_name", held.get_name(), heldView.get_name()},
      {"held get_rarity", str(held.get_rarity()), str(heldView.get_rarity())},
      {"held get_maxCount", str(held.get_maxCount()), str(heldView.get_maxCount())},
  };
  for (const auto& c : cases) EXPECT_EQ(c.viewed, c.direct) << c.what;
}

// A soul's and an awakening crystal's ids are their items' ids; the
// equipment effect kinds keep their declared order.
TEST(ItemIds, SoulsAndCrystalsAreTheirItems) {
  EXPECT_EQ(vavuzav::common::data::ability::AbilitySoulIdTools::toItemId(AbilitySoulId{300}).value, 300);
  EXPECT_EQ(AwakingCrystalItemIdTools::toItemId(AwakingCrystalItemId{44}).value, 44);
  // Indexes count from zero, so HpUp is the third kind of the effect and AttackUp the second of
  // the range. A kind inserted before them would shift these numbers and fail here.
  EXPECT_EQ(EquipmentEffect(EquipmentEffect::HpUp{5}).index(), 2u);
  EXPECT_EQ(EquipmentEffectRange(EquipmentEffectRange::AttackUp{}).index(), 1u);
  EXPECT_EQ(EquipmentEffectRange::kConstructors[2], "HpUp");
}

}  // namespace
