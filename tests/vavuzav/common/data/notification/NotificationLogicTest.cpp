// Local notification rows: the delay in whole milliseconds by the tolerant
// truncation, the texts, and a missing id.
#include "vavuzav/common/data/notification/NotificationLogic.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/notification/NotificationTables.hpp"
#include "vavuzav/common/data/quest/event/support/EventAssets.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::notification {
namespace {

// Only the delay varies between rows, so a wrong result can be traced to the minutes alone.
NotificationValues row(double minutes) {
  NotificationValues v;
  v.string_id = "stamina_full";
  v.message = "体力已回满";
  v.group_id = 3;
  v.delay_minute = minutes;
  return v;
}

TEST(NotificationLogicTest, DelaysInWholeMillisecondsAndTheRowsTexts) {
  const auto assets = std::make_shared<vztest::AbilityAssets>();
  // In doubles, 4.1 * 60000 comes out just below 246000, so plain truncation would lose a
  // millisecond and give 245999. The negative rows check that the sign is kept and the tolerance
  // works the same way below zero.
  const std::vector<std::pair<lang::Int, NotificationValues>> rows{
      {1, row(4.1)}, {2, row(0.57)}, {3, row(0)}, {4, row(-1)}, {5, row(-0.57)}};
  vztest::putKeyedRows<NotificationTable>(*assets, rows);
  struct Case {
    lang::Int id;
    lang::Int ms;
  };
  for (const auto& c : {Case{1, 246000}, Case{2, 34200}, Case{3, 0}, Case{4, -60000}, Case{5, -34200}}) {
    EXPECT_EQ(NotificationLogic(c.id, assets).get_delayMsec(), c.ms) << c.id;
  }
  const NotificationLogic first(1, assets);
  // The texts are read through the NotificationPeek interface, so the test covers what its users
  // see. The reference is valid only while first lives.
  const NotificationPeek& peek = first;
  EXPECT_EQ(peek.get_stringId(), "stamina_full");
  EXPECT_EQ(peek.get_message(), "体力已回满");
  EXPECT_EQ(peek.get_groupId(), 3);
  // Constructing the logic is enough to raise for an id without a row; no getter has to be called.
  const auto missing = vztest::raised<error::ClientError>([&] { NotificationLogic(9, assets); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
}

}  // namespace
}  // namespace vavuzav::common::data::notification
