// The party editor's moves: the decision for every pair of places (alike
// in either order), the writing of an exchange, and joining.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/item/support/ItemFixture.hpp"
#include "vavuzav/common/data/party/PartyPlaceTools.hpp"
#include "vavuzav/common/data/party/support/PartyFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::party;
using vavuzav::error::ClientError;
using vavuzav::master::generated::CharacterId;
using vztest::PartyWorld;
using Ids = std::vector<lang::Int>;

// A place in the party, by row and index: row 0 is the main row, row 1 the unison row, and slot(0,
// 0) is the leader.
PartyPlace slot(lang::Int kind, lang::Int index) { return PartyPlace::Party{{kind}, {index}}; }
// A character's cell in the inventory. It names a character and not a slot, so the same cell may
// stand for a member of the party or for somebody outside it.
PartyPlace cell(lang::Int character) { return PartyPlace::Inventory{InventoryPlaceKind::Character{{character}}}; }
const PartyPlace kRemaining = PartyPlace::Inventory{InventoryPlaceKind::Remaining{}};
// The two refusals of the table: Nonsense where the drop has no meaning or changes nothing,
// EmptyLeader where it would leave the leader slot without a character.
const PartySwapResult kNonsense = PartySwapResult::Nothing{PartySwapError::Nonsense};
const PartySwapResult kEmptyLeader = PartySwapResult::Nothing{PartySwapError::EmptyLeader};

// The expected exchange. The order of the two places matters to the comparison in the table test,
// so each row names them as the decision returns them.
PartySwapResult swap(PartyPlace a, PartyPlace b) { return PartySwapResult::Swap{std::move(a), std::move(b)}; }

// Main [hero, Red, -], unison [-, Blue, -].
std::shared_ptr<PartyLogic> party(PartyWorld& t) { return t.party({1001, 2001, 0}, {0, 2002, 0}); }

// Only the decision is tested; resolveSwap writes nothing here, so one party serves every row.
TEST(PartyMoves, EachDropIsDecidedByTheTable) {
  PartyWorld t;
  const auto p = party(t);
  struct Case {
    std::string what;
    PartyPlace first, second;
    PartySwapResult result;
  };
  // A cell of a party member is first turned into that member's slot: cell(2002) becomes slot(1,
  // 1), and the leader's cell becomes slot(0, 0) and falls under the leader rule. The cell of
  // 2003, who is outside the party, stays a cell in the result and comes first even when it was
  // given second. The leader may change places with an occupied slot, because someone then still
  // leads.
  const std::vector<Case> cases{
      {"a slot onto itself", slot(0, 1), slot(0, 1), kNonsense},
      {"an empty slot onto another", slot(0, 2), slot(1, 0), kNonsense},
      {"the leader onto an empty unison slot", slot(0, 0), slot(1, 2), kEmptyLeader},
      {"an empty main slot onto the leader", slot(0, 2), slot(0, 0), kEmptyLeader},
      {"the leader onto an occupied slot", slot(0, 0), slot(1, 1), swap(slot(0, 0), slot(1, 1))},
      {"into an empty slot", slot(0, 1), slot(0, 2), swap(slot(0, 1), slot(0, 2))},
      {"a cell onto its own slot", cell(2001), slot(0, 1), kNonsense},
      {"a party member's cell onto an empty slot", cell(2002), slot(0, 2), swap(slot(1, 1), slot(0, 2))},
      {"the leader's cell onto an empty slot", cell(1001), slot(1, 0), kEmptyLeader},
      {"the leader's cell onto an occupied slot", slot(0, 1), cell(1001), swap(slot(0, 0), slot(0, 1))},
      {"a new character onto the leader", cell(2003), slot(0, 0), swap(cell(2003), slot(0, 0))},
      {"a new character onto an empty slot", slot(1, 2), cell(2003), swap(cell(2003), slot(1, 2))},
      {"a slot and the remaining place", slot(0, 1), kRemaining, kNonsense},
      {"two inventory places", cell(2003), cell(2004), kNonsense},
      {"the remaining place and a cell", kRemaining, cell(2003), kNonsense},
  };
  for (const auto& c : cases) EXPECT_EQ(p->resolveSwap(c.first, c.second), c.result) << c.what;
}

// Tries every ordered pair of eleven places: the remaining place, six slots and four cells, three
// of them for party members and one for a character outside.
TEST(PartyMoves, TheDecisionDoesNotDependOnTheOrderOfThePlaces) {
  PartyWorld t;
  const auto p = party(t);
  std::vector<PartyPlace> places{kRemaining};
  for (const lang::Int kind : {0, 1}) {
    for (const lang::Int index : {0, 1, 2}) places.push_back(slot(kind, index));
  }
  for (const lang::Int c : {1001, 2001, 2002, 2003}) places.push_back(cell(c));
  int pairs = 0;
  for (const auto& x : places) {
    for (const auto& y : places) {
      const auto xy = p->resolveSwap(x, y), yx = p->resolveSwap(y, x);
      // Both orders must give the same alternative; the test stops here otherwise, because the
      // branch below reads yx as a Swap on the strength of xy being one.
      ASSERT_EQ(xy.index(), yx.index()) << x.toString() << " " << y.toString();
      if (const auto* s = xy.getIf<PartySwapResult::Swap>()) {
        const auto& r = yx.as<PartySwapResult::Swap>();
        // The two places of an exchange may come back in either order, so they are compared as an
        // unordered pair. A refusal has no such freedom and must match in its error as well.
        EXPECT_TRUE((s->p0 == r.p0 && s->p1 == r.p1) || (s->p0 == r.p1 && s->p1 == r.p0))
            << x.toString() << " " << y.toString();
      } else {
        EXPECT_EQ(xy, yx) << x.toString() << " " << y.toString();
      }
      ++pairs;
    }
  }
  // Makes sure that the loops really covered the whole table, 121 pairs, and did not pass on a
  // shorter list.
  EXPECT_EQ(pairs, 11 * 11);
}

TEST(PartyMoves, ApplyingWritesTheExchangeAndLeavesEquipmentInPlace) {
  PartyWorld t;
  vztest::holdEquipment(*t.w.save, 1, 1);
  {
    // The leader and main slot 2 are both filled, so the exchange is allowed, and equipment 1 lies
    // in slot 0 to show that it does not travel with the hero.
    const auto p = t.party({1001, 0, 2001}, {0, 0, 0}, {1, 0, 0});
    const auto r = p->resolveSwap(slot(0, 0), slot(0, 2)).as<PartySwapResult::Swap>();
    p->applySwap(r.p0, r.p1);
    EXPECT_EQ(PartyWorld::slots(*p), (Ids{2001, 0, 1001, 0, 0, 0}));
    EXPECT_EQ(p->getEquipment(0)->id.value, 1);  // equipment stays with slot 0
  }
  {
    const auto p = t.party({1001, 2001, 0}, {0, 2002, 0});
    // The cell of 2002 resolves to unison slot 1, so applying the result moves the character: main
    // slot 2 gains 2002 and unison slot 1 is left empty, with no copy in both.
    const auto r = p->resolveSwap(cell(2002), slot(0, 2)).as<PartySwapResult::Swap>();
    p->applySwap(r.p0, r.p1);
    EXPECT_EQ(PartyWorld::slots(*p), (Ids{1001, 2001, 2002, 0, 0, 0}));
    // Here one side remains an inventory cell, so nothing is written back for it and 2003 simply
    // overwrites slot 0.
    const auto n = p->resolveSwap(cell(2003), slot(0, 0)).as<PartySwapResult::Swap>();
    p->applySwap(n.p0, n.p1);
    EXPECT_EQ(PartyWorld::slots(*p), (Ids{2003, 2001, 2002, 0, 0, 0}));  // the old leader left
  }
  {
    const auto p = t.party({1001, 2001, 0}, {0, 2002, 0});
    // Gives the error code of an exchange applied without asking resolveSwap first, or 0 if it
    // went through.
    const auto code = [&](const PartyPlace& a, const PartyPlace& b) {
      const auto e = vztest::raised<ClientError>([&] { p->applySwap(a, b); });
      return e ? e->code() : 0;
    };
    // An exchange that does not come down to party slots and at most one cell is refused with
    // 2331, whichever side the remaining place is on.
    EXPECT_EQ(code(slot(0, 1), kRemaining), 2331);
    EXPECT_EQ(code(kRemaining, slot(0, 1)), 2331);
    EXPECT_EQ(code(cell(2003), cell(2004)), 2331);
    // Places no resolution gives: an exchange emptying the leader slot is
    // refused before it writes.
    EXPECT_EQ(code(slot(0, 0), slot(1, 0)), 2330);
    // The arguments are row, index and character. The hero is already the leader, so putting 1001
    // into the empty unison slot 0 would be an exchange that empties slot 0, and it is refused
    // like the one above.
    const auto e = vztest::raised<ClientError>([&] { p->applySwapById({1}, {0}, {1001}); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->messageText(), "队长不能为空栏");
    // None of the refused calls has touched a slot.
    EXPECT_EQ(PartyWorld::slots(*p), (Ids{1001, 2001, 0, 0, 2002, 0}));
    p->applySwapById({1}, {2}, {2001});  // an exchange of two party slots
    EXPECT_EQ(PartyWorld::slots(*p), (Ids{1001, 0, 0, 0, 2002, 2001}));
    p->applySwapById({0}, {1}, {2004});  // a new character takes the slot
    EXPECT_EQ(PartyWorld::slots(*p), (Ids{1001, 2004, 0, 0, 2002, 2001}));
  }
}

// Begins with a full main row and a gap on each side of the unison row, so that only the flag
// decides whether there is room.
TEST(PartyMoves, JoiningFillsTheFirstEmptySlotAndTheUnisonRowOnlyWhenAsked) {
  PartyWorld t;
  const auto p = t.party({1001, 2001, 2002}, {0, 2003, 0});
  EXPECT_EQ(p->getNextEmptyPlace(false), lang::Option<PartyPlace>());
  // Without the unison row there is no empty slot, and joining then does nothing and raises no
  // error.
  p->joinCharacter({2004}, false);
  EXPECT_EQ(PartyWorld::slots(*p), (Ids{1001, 2001, 2002, 0, 2003, 0}));
  p->joinCharacter({2004}, true);
  EXPECT_EQ(PartyWorld::slots(*p), (Ids{1001, 2001, 2002, 2004, 2003, 0}));
  p->joinCharacter({2001}, true);  // already in the party
  EXPECT_EQ(PartyWorld::slots(*p), (Ids{1001, 2001, 2002, 2004, 2003, 0}));
  // Asking for the next place gives the slot that the next join will fill: 9 goes there, after
  // which no place is left even with the unison row.
  EXPECT_EQ(p->getNextEmptyPlace(true), lang::Some(slot(1, 2)));
  p->joinCharacter({9}, true);
  EXPECT_EQ(p->getNextEmptyPlace(true), lang::Option<PartyPlace>());
  // A member resolves to the slot it stands in and anyone else to an inventory cell; 77 needs no
  // owned character for this.
  EXPECT_EQ(p->resolveCharacterPlace({2003}), slot(1, 1));
  EXPECT_EQ(p->resolveCharacterPlace({77}), cell(77));

  EXPECT_EQ(PartyPlaceTools::getCharacterCellPlaceKind(slot(1, 1), *p), CharacterCellPlaceKind::Character{{2003}});
  EXPECT_EQ(PartyPlaceTools::getCharacterCellPlaceKind(cell(5), *p), CharacterCellPlaceKind::Character{{5}});
  EXPECT_EQ(PartyPlaceTools::getCharacterCellPlaceKind(kRemaining, *p), CharacterCellPlaceKind::Remaining{});
  const auto gap = t.party({1001, 0, 0});
  // An empty party slot gives None, which is kept apart from the Remaining kind of the inventory.
  EXPECT_EQ(PartyPlaceTools::getCharacterCellPlaceKind(slot(0, 2), *gap), CharacterCellPlaceKind::None{});
  EXPECT_TRUE(PartyPlaceTools::isPartyUnison(slot(1, 0)));
  EXPECT_FALSE(PartyPlaceTools::isPartyUnison(slot(0, 1)));
  // The test looks at the place and not at the character, so no inventory cell counts as a unison
  // slot.
  EXPECT_FALSE(PartyPlaceTools::isPartyUnison(cell(1001)));
}

}  // namespace
