// The draw vocabulary: each kind's count and payment class, the free draw
// mapping, the ticket pages and the drawn characters of a result.
#include <gtest/gtest.h>

#include <vector>

#include "vavuzav/common/data/gacha/GachaDrawKindTools.hpp"
#include "vavuzav/common/data/gacha/GachaPageKind.hpp"
#include "vavuzav/common/data/gacha/GachaPageKindTools.hpp"
#include "vavuzav/common/data/gacha/GachaResult.hpp"
#include "vavuzav/common/data/gacha/GachaResultTools.hpp"

namespace {

using namespace vavuzav::common::data::gacha;

// Kind 6 has no row in this table. The payment numbers read, by the checks below: 1 for any money,
// 2 for paid only, 3 for a ticket and 4 for free.
TEST(GachaDrawKindTools, EveryKindHasItsCountAndExactlyOnePaymentClass) {
  struct Row {
    lang::Int kind;
    lang::Int count;
    lang::Int payment;
  };
  const Row rows[] = {{1, 1, 1},  {2, 10, 1}, {3, 1, 3},   {4, 10, 3},  {5, 1, 2},  {7, 10, 2},  {8, 10, 4},
                      {9, 10, 3}, {10, 1, 3}, {11, 1, 4},  {12, 1, 3},  {13, 10, 3}, {14, 10, 3}};
  for (const Row& r : rows) {
    const GachaDrawKind k{r.kind};
    EXPECT_EQ(GachaDrawKindTools::drawCount(k), r.count) << r.kind;
    // A single draw is defined by its count, so this must hold for free, ticket and paid kinds
    // alike.
    EXPECT_EQ(GachaDrawKindTools::isOnce(k), r.count == 1) << r.kind;
    EXPECT_EQ(GachaDrawKindTools::paymentType(k).value, r.payment) << r.kind;
    // The classes do not overlap: a kind is at most one of free, ticket and
    // paid-only, and none of them when paid in any money.
    const int classes = int(GachaDrawKindTools::isFree(k)) + int(GachaDrawKindTools::isTicket(k)) +
                        int(GachaDrawKindTools::isPaidOnly(k));
    // Adding the three answers catches an overlap that the separate checks would report less
    // directly: payment 1 must give 0, the others exactly 1.
    EXPECT_EQ(classes, r.payment == 1 ? 0 : 1) << r.kind;
    EXPECT_EQ(GachaDrawKindTools::isFree(k), r.payment == 4) << r.kind;
    EXPECT_EQ(GachaDrawKindTools::isTicket(k), r.payment == 3) << r.kind;
    EXPECT_EQ(GachaDrawKindTools::isPaidOnly(k), r.payment == 2) << r.kind;
  }
}

TEST(GachaFreeDrawKindTools, TheSingleFreeDrawIsElevenAndTheTenDrawEight) {
  // These two are the only kinds with payment 4 in the table above, 11 with a count of 1 and 8
  // with a count of 10.
  EXPECT_EQ(GachaFreeDrawKindTools::getGachaDrawKind(GachaFreeDrawKind::Once), GachaDrawKind{11});
  EXPECT_EQ(GachaFreeDrawKindTools::getGachaDrawKind(GachaFreeDrawKind::TenTimes), GachaDrawKind{8});
}

TEST(GachaPageKindTools, TicketPagesIncludeTheRulelessTicketOnlyButNotOneTimeOrTenTimes) {
  // The page kinds are built with default costs and contents, since only the alternative held
  // matters to the answer. A failure prints its index within the variant.
  const std::vector<std::pair<GachaPageKind, bool>> cases = {
      {GachaPageKind::Normal{}, false},
      {GachaPageKind::TenTimesPerAccount{}, false},
      {GachaPageKind::TicketOnly{}, true},
      {GachaPageKind::OneTimeTicketOnly{}, true},
      {GachaPageKind::TenTimesTicketOnly{}, true},
      {GachaPageKind::CrazyTenTimesTicketOnly{}, true},
      {GachaPageKind::OneTime{}, false},
      {GachaPageKind::TenTimes{}, false},
  };
  for (const auto& [kind, ticket] : cases) EXPECT_EQ(GachaPageKindTools::isTicketOnly(kind), ticket) << kind.index();
}

TEST(GachaResultTools, DrawnCharactersKeepTheirOrderAndRepetitions) {
  GachaResult result;
  EXPECT_TRUE(GachaResultTools::extractCharacterIds(result).empty());
  // 7 comes back after 3 and then twice in a row, so dropping duplicates, merging neighbours or
  // sorting would each change the list.
  for (const lang::Int id : {7, 3, 7, 7}) {
    GachaResultCharacterInfo c;
    c.characterId = {id};
    result.characters.push_back(c);
  }
  const auto ids = GachaResultTools::extractCharacterIds(result);
  // Ends the test on a wrong size, before the lines below index into the list.
  ASSERT_EQ(ids.size(), 4u);
  EXPECT_EQ(ids[0].value, 7);
  EXPECT_EQ(ids[1].value, 3);
  EXPECT_EQ(ids[2].value, 7);
  EXPECT_EQ(ids[3].value, 7);
}

}  // namespace
