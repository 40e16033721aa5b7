// The roster: packed filters and their failures, the list order with its
// three tie-breaks (element ascending, rarity descending, id ascending)
// under either direction, times compared three-way, the two party
// proposals with their top-ups, and the characters that can be
// over-limited now.
//
// The roster: 1001 green rarity 5 speciality 2; 2001 red rarity 5; 2002
// and 2003 blue rarity 5; 2004 blue rarity 4 speciality 1 (specialities 0
// otherwise). Recommended values (HP + 5 x attack at level 1): 1001 725,
// 2001 6006, 2002 23, 2003 19, 2004 1000.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/character/repository/OwnedCharacterRepository.hpp"
#include "vavuzav/common/data/character/support/OwnedFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::character;
using repository::OwnedCharacterRepository;
using vavuzav::common::time::AppTime;
using vavuzav::error::ClientError;
using Ids = std::vector<lang::Int>;

// A filter packs its kind into the high byte and its value into the rest. A bare number such as 5
// has kind 0 and filters by rarity.
constexpr lang::Int kElement = 0x01000000;
constexpr lang::Int kSpeciality = 0x02000000;

// Adds the characters from the highest id to the lowest, so a list that merely kept the order of
// adding would not pass as sorted by id.
struct Roster : vztest::OwnedWorld {
  Roster() {
    for (const lang::Int id : {2004, 2003, 2002, 2001, 1001}) add(id);
  }
  std::shared_ptr<OwnedCharacterRepository> repo() const { return player->getCharacterRepository(); }
};

// Reduces a list to its ids in the order given, so the comparisons below check order as well as
// membership.
Ids ids(const OwnedCharacterRepository::Characters& list) {
  Ids out;
  for (const auto& c : list) out.push_back(c->get_id().value);
  return out;
}

// Values of one kind are alternatives and different kinds must all match: red or blue gives four
// characters, and adding rarity 5 drops 2004, which has rarity 4. A kind the filter does not know,
// here 0x03, lets everyone through.
TEST(OwnedCharacterRepository, FiltersCombineKindsAndAcceptAnyValueWithinOne) {
  const Roster r;
  struct Case {
    std::vector<lang::Int> filters;
    Ids found;
  };
  const std::vector<Case> cases{
      {{}, {2001, 2002, 2003, 2004, 1001}},
      {{kElement + 0, kElement + 1}, {2001, 2002, 2003, 2004}},
      {{kElement + 0, kElement + 1, 5}, {2001, 2002, 2003}},
      {{4, 5}, {2001, 2002, 2003, 2004, 1001}},
      {{kSpeciality + 1}, {2004}},
      {{kSpeciality + 2, kElement + 3}, {1001}},
      {{0x03000000 + 1}, {2001, 2002, 2003, 2004, 1001}},
      {{kElement + 5}, {}},
  };
  for (const auto& k : cases) {
    std::vector<CharacterFilter> filters;
    for (const auto f : k.filters) filters.push_back({f});
    // Criterion 7 with direction 1 sorts by element from red on, which fixes the order of the
    // expected lists.
    EXPECT_EQ(ids(r.repo()->find(filters, {7}, {1})), k.found) << k.filters.size();
  }
  // A rarity outside 1 to 5 is an error and not an empty result, even beside a valid element
  // filter.
  for (const lang::Int rarity : {0, 6}) {
    const auto e = vztest::raised<ClientError>([&] { r.repo()->find({{kElement + 1}, {rarity}}, {7}, {1}); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 2352);
    EXPECT_EQ(e->messageText(), "稀有度有效数值是从1到5");
  }
}

// By level, 1001 comes first in direction 1 and last in direction 0, while 2001, 2002, 2003 and
// 2004 are tied at level 1 and keep the same order both times. Reversing the finished list would
// flip the tied ones too.
TEST(OwnedCharacterRepository, TheDirectionReversesOnlyTheCriterionNeverTheTieBreaks) {
  Roster r;
  r.save->characters.at({1001})->exp = {250};  // level 3, the others level 1
  // The two use dates differ by 1e13, far more than a 32-bit result can hold, so an order based on
  // a narrowed difference could come out wrong.
  r.save->characters.at({2001})->use_date = AppTime::make(5e12);
  r.save->characters.at({2002})->use_date = AppTime::make(-5e12);
  r.save->characters.at({2003})->join_date = AppTime::make(9e15);
  struct Case {
    lang::Int criterion, direction;
    Ids order;
  };
  const std::vector<Case> cases{
      {7, 1, {2001, 2002, 2003, 2004, 1001}},  // red first
      {7, 0, {1001, 2002, 2003, 2004, 2001}},  // black first
      {2, 1, {1001, 2001, 2002, 2003, 2004}},
      {2, 0, {2001, 2002, 2003, 2004, 1001}},
      {1, 0, {2004, 2001, 2002, 2003, 1001}},
      {0, 0, {2002, 2003, 2004, 1001, 2001}},  // times far beyond 32 bits apart
      {0, 1, {2001, 2003, 2004, 1001, 2002}},
      {6, 1, {2003, 2001, 2002, 2004, 1001}},
      {3, 1, {2001, 2004, 1001, 2003, 2002}},
      {8, 0, {2001, 2002, 2003, 2004, 1001}},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(ids(r.repo()->find({}, {k.criterion}, {k.direction})), k.order) << k.criterion << "/" << k.direction;
  }
}

// Blue members come first by recommended value (1000, 23, 19), then the others (6006, 725), so
// 2001 stays behind weaker blue characters. For red, 2001 stands alone and 2004 and 1001 fill up
// to three.
TEST(OwnedCharacterRepository, TheRecommendedPartyIsTheStrongestOfTheElementToppedUpFromTheOthers) {
  const Roster r;
  struct Case {
    lang::Int element;
    bool six;
    Ids party;
  };
  // Element 0 means no chosen element and differs from kElement + 0, which is red. With the flag
  // set the party takes more than three, and it simply ends at five when the roster has no more.
  const std::vector<Case> cases{
      {kElement + 1, true, {2004, 2002, 2003, 2001, 1001}},
      {kElement + 1, false, {2004, 2002, 2003}},
      {kElement + 0, false, {2001, 2004, 1001}},
      {0, true, {2001, 2004, 1001, 2002, 2003}},
      {0, false, {2001, 2004, 1001}},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(ids(r.repo()->getRecommendedPartyMembers({k.element}, k.six)), k.party) << k.element << k.six;
  }
}

// A character is a near candidate if its own level reaches the given one and it is not at its cap.
// These are ordered by the distance between corrected level and target; the rest follow from the
// highest level down.
TEST(OwnedCharacterRepository, TheModeratePartyIsNearestTheCorrectedTargetThenTheHighestOfTheRest) {
  Roster r;  // corrections: 5 for the chosen element, 1 on the target
  r.save->characters.at({1001})->exp = {250};    // level 3
  r.save->characters.at({2001})->exp = {100};    // level 2
  r.save->characters.at({2003})->exp = {50000};  // level 50: at its cap
  r.save->characters.at({2004})->exp = {250};    // level 3
  struct Case {
    lang::Int level, element;
    bool six;
    Ids party;
  };
  // For level 2 and blue the target is 3: 1001 is at 3, 2001 at 2 and 2004 at 3 + 5 = 8. 2002
  // corrects to 6, which would be nearer than 2004, but its level 1 is below 2, so it falls to the
  // rest. For level 51 nobody qualifies and the whole party comes from the rest.
  const std::vector<Case> cases{
      {2, kElement + 1, false, {1001, 2001, 2004}},  // distances 0, 1, 5
      {2, kElement + 1, true, {1001, 2001, 2004, 2003, 2002}},
      {2, 0, false, {1001, 2004, 2001}},
      {3, 0, false, {1001, 2004, 2003}},
      {51, 0, true, {2003, 1001, 2004, 2001, 2002}},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(ids(r.repo()->getModerateLevelPartyMembers(k.level, {k.element}, k.six)), k.party)
        << k.level << "/" << k.element << "/" << k.six;
  }
  const auto repo = r.repo();
  EXPECT_EQ(repo->getCorrectedLevel(*r.owned(2004), {kElement + 1}), 8);
  EXPECT_EQ(repo->getCorrectedLevel(*r.owned(2004), {0}), 3);
  // The result is the first distance minus the second: |8 - 3| - |3 - 3| = 5. A positive value
  // puts the first character behind the second.
  EXPECT_EQ(repo->compareByCorrectedLevel(2, {kElement + 1}, *r.owned(2004), *r.owned(1001)), 5);
  // 2003 does reach level 50 but is at its cap; 1001 has level 3 and misses level 4.
  EXPECT_FALSE(OwnedCharacterRepository::isModerateCharacter(50, *r.owned(2003)));
  EXPECT_TRUE(OwnedCharacterRepository::isImmoderateCharacter(4, *r.owned(1001)));
}

// Distances here need more than 32 bits, and their difference is held at the ends of the integer
// range. Wrapping would turn 2147483650 into a negative number and reverse the order.
TEST(OwnedCharacterRepository, CorrectedLevelsFarApartCompareByTheHeldDifference) {
  Roster r;
  r.save->characters.at({1001})->exp = {250};  // level 3, green
  // 2004 (blue, level 1) corrected by the smallest integer: -2147483647.
  const OwnedCharacterRepository ends(r.player, r.assets, -2147483647 - 1, 0);
  constexpr lang::Int kMax = 2147483647, kMin = -2147483647 - 1;
  struct Case {
    lang::Int level, a, b, compared;
  };
  // For level kMax, 2004 is 4294967294 away and 1001 is 2147483644 away, so the difference
  // 2147483650 is held at kMax. Swapping the two characters must give the opposite end, or a sort
  // using this comparison would contradict itself.
  const Case cases[] = {
      {0, 2004, 1001, 2147483644},  // distances 2147483647 and 3
      {kMax, 2004, 1001, kMax},     // 4294967294 - 2147483644 is past the top
      {kMax, 1001, 2004, kMin},
      {kMin, 2004, 1001, kMin},  // 1 - 2147483651
      {kMin, 1001, 2004, kMax},
      {kMax, 2004, 2003, 0},  // 2003 is blue too: both corrected
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ends.compareByCorrectedLevel(c.level, {kElement + 1}, *r.owned(c.a), *r.owned(c.b)), c.compared)
        << c.level << ": " << c.a << " against " << c.b;
  }
}

// Both 2001 and 1001 get a duplicate, but 1001 already stands at step 4 and cannot go further, so
// just 2001 is listed. Asking for an id that is not owned raises an error rather than returning
// null.
TEST(OwnedCharacterRepository, ListsByIdAndTheCharactersThatCanBeOverLimitedFromTheirDuplicates) {
  Roster r;
  r.add(2001);  // a duplicate
  r.add(1001);
  r.save->characters.at({1001})->over_limit_step = {4};  // at its top
  const auto repo = r.repo();
  EXPECT_EQ(ids(repo->getPossibleOverLimit({})), (Ids{2001}));
  EXPECT_EQ(ids(repo->getAll()), (Ids{1001, 2001, 2002, 2003, 2004}));
  EXPECT_EQ(repo->get({2002})->get_name(), "Blue");
  const auto e = vztest::raised<ClientError>([&] { repo->get({9}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2262);

  // Every call makes new objects over the same records.
  const auto first = r.player->getOwnedCharacters();
  const auto second = r.player->getOwnedCharacters();
  // The map has one entry per id, so the two duplicates do not add to the five.
  ASSERT_EQ(first.size(), 5u);
  EXPECT_NE(first.at(1001), second.at(1001));
  // Both objects point to the same save record, so a change made through one is seen through the
  // other, though the objects themselves must not be compared by address.
  EXPECT_EQ(first.at(1001)->characterSaveData, second.at(1001)->characterSaveData);
}

}  // namespace
