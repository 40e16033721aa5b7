// Feature announcements: the display order, the period through the second
// of its end, and the seen ids (unknown ones ignored).
#include "vavuzav/common/data/banner/feature/FeatureAnnouncementRepository.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/banner/feature/FeatureBannerTables.hpp"
#include "vavuzav/common/data/quest/event/support/EventAssets.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::banner::feature {
namespace {

using vztest::serverAt;

// Every announcement starts on 1 June, so the cases differ in their end and order alone. The order
// is repeated in the image path, which lets a test recognise a row by its path.
FeatureAnnouncementValues announcement(lang::Int order, const std::string& end = "2025-06-30 00:00:00") {
  FeatureAnnouncementValues v;
  v.start_time = serverAt("2025-06-01 00:00:00");
  v.end_time = serverAt(end);
  v.image_path = "announce/" + std::to_string(order);
  v.display_order = order;
  return v;
}

struct Announcements {
  void put(const std::vector<std::pair<lang::Int, FeatureAnnouncementValues>>& rows) {
    vztest::putKeyedRows<FeatureAnnouncementTable>(*assets, rows);
  }
  // Wraps the plain numbers as ids, asks a new repository, and gives back the ids in the order it
  // returned them, so one comparison checks both the choice and the order.
  std::vector<lang::Int> uncompleted(const std::string& at, double ms, std::vector<lang::Int> completed) const {
    std::vector<master::generated::FeatureAnnouncementId> ids;
    for (const auto id : completed) ids.push_back({id});
    std::vector<lang::Int> out;
    for (const auto& a : FeatureAnnouncementRepository(assets).getUncompletedAnnouncements(serverAt(at, ms), ids)) {
      out.push_back(a.get_id());
    }
    return out;
  }
  std::shared_ptr<vztest::AbilityAssets> assets = std::make_shared<vztest::AbilityAssets>();
};

TEST(FeatureAnnouncementRepositoryTest, UnseenAnnouncementsWithinTheirPeriodInDisplayOrder) {
  Announcements a;
  // A higher display order comes first: id 2 with 9, then ids 3 and 1 with 5 each, then id 4 with
  // 1. Id 4 also ends on 10 June, ahead of the others, to test the end of a period.
  a.put({{1, announcement(5)}, {2, announcement(9)}, {3, announcement(5)}, {4, announcement(1, "2025-06-10 00:00:00")}});
  struct Case {
    const char* at;
    double ms;
    std::vector<lang::Int> completed;
    std::vector<lang::Int> shown;
  };
  const Case cases[] = {
      {"2025-06-05 00:00:00", 0, {}, {2, 3, 1, 4}},          // equal orders: the larger id first
      {"2025-06-05 00:00:00", 0, {3, 77, 2}, {1, 4}},        // 77 is no longer in the table
      {"2025-06-10 00:00:00", 999, {}, {2, 3, 1, 4}},        // through the second of the end
      {"2025-06-10 00:00:01", 0, {}, {2, 3, 1}},
      {"2025-05-31 23:59:59", 0, {}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(a.uncompleted(c.at, c.ms, c.completed), c.shown) << c.at;
  const auto all = FeatureAnnouncementRepository(a.assets).getAnnouncements();
  // This form takes neither a time nor seen ids, so all four rows come back, still sorted: the
  // order 9 is at the front although its row is the second.
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].get_imagePath(), "announce/9");
}

TEST(FeatureAnnouncementRepositoryTest, ARowEndingBeforeItStartsFailsTheListing) {
  Announcements a;
  // Row 2 starts on 1 June but ends on 1 May. Row 1 is valid and would be shown on 5 June, yet the
  // whole call has to fail instead of leaving out the bad row.
  a.put({{1, announcement(5)}, {2, announcement(9, "2025-05-01 00:00:00")}});
  const auto e = vztest::raised<error::ClientError>([&] { a.uncompleted("2025-06-05 00:00:00", 0, {}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2044);
}

}  // namespace
}  // namespace vavuzav::common::data::banner::feature
