// Guide dialogs: which one comes next given the records of those shown
// before: a PerDay dialog returns on the next game day (the day turns at
// 05:00 server time), a Once dialog never; Once first, then no period,
// then the later start; only an id's first record counts.
#include "vavuzav/common/data/banner/feature/FeatureGuideDialogRepository.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/banner/feature/FeatureBannerTables.hpp"
#include "vavuzav/common/data/banner/feature/support/FeatureGlobalLogic.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::banner::feature {
namespace {

using L = FeatureBannerLinkKind;
using P = FeatureBannerPopKind;
using F = FeatureGuideDialogFrequencyKind;
using Record = localStore::StoredFeatureGuideDialogData;
using vztest::serverAt;

// The News link has no time range of its own, so a dialog built with it takes its period from the
// pop kind. Pairing it with Session makes a row that cannot be built, which the last test relies
// on.
FeatureGuideDialogValues dialog(F frequency, P pop, L link = L::News{{1}}) {
  FeatureGuideDialogValues v;
  v.frequency = frequency;
  v.title = "title";
  v.text = "text";
  v.link = std::move(link);
  v.pop_kind = std::move(pop);
  return v;
}

// The end lies years after every time asked about here, so the start alone decides whether a
// dialog is viewable and how it ranks.
P since(const std::string& start) { return P::Period{serverAt(start), serverAt("2030-01-01 00:00:00")}; }

Record shown(lang::Int id, const std::string& at) { return {{id}, serverAt(at)}; }

struct Dialogs {
  void put(const std::vector<std::pair<lang::Int, FeatureGuideDialogValues>>& rows) {
    vztest::putKeyedRows<FeatureGuideDialogTable>(*g->assets, rows);
  }
  // The id of the dialog chosen at a server-zone time; 0 for none.
  lang::Int next(const std::string& at, const std::vector<Record>& records) const {
    g->now = serverAt(at);
    const auto chosen = FeatureGuideDialogRepository(g).getUncompletedFeatureGuide(records);
    return chosen.isSome() ? chosen.get().getId() : 0;
  }
  std::shared_ptr<vztest::FeatureGlobalLogic> g = std::make_shared<vztest::FeatureGlobalLogic>();
};

TEST(FeatureGuideDialogRepositoryTest, APerDayDialogReturnsOnTheNextGameDay) {
  Dialogs d;
  d.put({{1, dialog(F::PerDay, since("2025-01-01 00:00:00"))}});
  struct Case {
    const char* shownAt;
    const char* now;
    lang::Int next;
  };
  // The game day that begins on June 10 at 05:00 runs to 04:59:59 on June 11. A record at 05:00
  // therefore blocks the dialog for a full 24 hours, while one at 04:59 blocks it for less than a
  // minute more.
  const Case cases[] = {
      {"2025-06-10 04:59:00", "2025-06-10 04:59:59", 0},
      {"2025-06-10 04:59:00", "2025-06-10 05:00:00", 1},  // a new game day, the same calendar day
      {"2025-06-10 05:00:00", "2025-06-11 04:59:59", 0},
      {"2025-06-10 05:00:00", "2025-06-11 05:00:00", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(d.next(c.now, {shown(1, c.shownAt)}), c.next) << c.shownAt << " " << c.now;
}

TEST(FeatureGuideDialogRepositoryTest, TheChoiceAmongCandidates) {
  Dialogs d;
  // Row 6 has the latest start of the Once rows and would win if the choice ignored the period.
  // Rows 1 and 3 differ in start alone, which tests the last ordering step.
  d.put({{1, dialog(F::PerDay, since("2025-06-09 00:00:00"))},
         {2, dialog(F::PerDay, P::Session{}, L::GrowthFund{{1}})},  // no period
         {3, dialog(F::PerDay, since("2025-06-01 00:00:00"))},
         {4, dialog(F::Once, since("2025-06-01 00:00:00"))},
         {5, dialog(F::Once, since("2025-06-05 00:00:00"))},
         {6, dialog(F::Once, since("2025-07-01 00:00:00"))}});  // not viewable yet
  const std::string now = "2025-06-10 12:00:00";
  struct Case {
    const char* what;
    std::vector<Record> records;
    lang::Int next;
  };
  // With 4 and 5 used up, 2 wins for having no period. Once 2 was shown today at 06:00, 1 (June 9)
  // beats 3 (June 1). In the case that expects 0, dialog 1 has a record of today followed by one
  // of 2020; counting the later one would make it free again.
  const Case cases[] = {
      {"no records: Once first, the later start", {}, 5},
      {"a Once dialog with a record never returns", {shown(5, "2020-01-01 12:00:00")}, 4},
      {"only PerDay left: no period first", {shown(4, "2020-01-01 12:00:00"), shown(5, "2020-01-01 12:00:00")}, 2},
      {"then the later start",
       {shown(4, "2020-01-01 12:00:00"), shown(5, "2020-01-01 12:00:00"), shown(2, "2025-06-10 06:00:00")}, 1},
      {"only the first record of an id counts",
       {shown(4, "2020-01-01 12:00:00"), shown(5, "2020-01-01 12:00:00"), shown(2, "2025-06-10 06:00:00"),
        shown(1, "2025-06-10 06:00:00"), shown(1, "2020-01-01 12:00:00"), shown(3, "2025-06-10 06:00:00")},
       0},
      {"records of unknown dialogs are ignored",
       {shown(99, "2025-06-10 06:00:00"), shown(4, "2020-01-01 12:00:00"), shown(5, "2020-01-01 12:00:00")}, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(d.next(now, c.records), c.next) << c.what;
  // The clock still stands at noon on June 10 from the last next() call. Records play no part in
  // this list, so both Once dialogs are in it.
  std::vector<lang::Int> viewable;
  for (const auto& v : FeatureGuideDialogRepository(d.g).getViewableDialogs()) viewable.push_back(v.getId());
  EXPECT_EQ(viewable, (std::vector<lang::Int>{1, 2, 3, 4, 5}));  // table order
}

TEST(FeatureGuideDialogRepositoryTest, ARowThatCannotBeBuiltFailsTheChoice) {
  Dialogs d;
  // Row 1 alone would be a valid answer. The choice must still raise, because row 2 joins a News
  // link to Session and is not skipped.
  d.put({{1, dialog(F::Once, since("2025-06-01 00:00:00"))}, {2, dialog(F::Once, P::Session{})}});
  const auto e = vztest::raised<error::ClientError>([&] { d.next("2025-06-10 12:00:00", {}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2770);
}

}  // namespace
}  // namespace vavuzav::common::data::banner::feature
