// The comic list cache: pages of 9 counted from the newest episode, a new
// total count dropping the pages but not the episodes, and the kinds.
#include "vavuzav/common/data/comic/ComicListLogicTools.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/comic/ComicKindTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::comic {
namespace {

using Response = ::vavuzav::remote::comic::getList::ComicGetListResponse;
using Info = ::vavuzav::remote::comic::ComicInfo;

// The title records the total of the response it came in, so a test can tell which response a
// cached episode was taken from.
Response page(lang::Int total, lang::Int pageIndex, std::vector<lang::Int> episodes) {
  Response r;
  r.total_count = total;
  r.current_page_index = pageIndex;
  for (const auto e : episodes) {
    Info info;
    info.episode = e;
    info.title = "episode " + std::to_string(e) + " of " + std::to_string(total);
    r.comic_list.push_back(info);
  }
  return r;
}

TEST(ComicListLogicToolsTest, PagesOfNineFromTheNewestEpisode) {
  auto list = ComicListLogicTools::create(ComicKind::Help);
  // Before a response is cached the total is 0, so episode 0 is at distance 0 and falls on page 0.
  EXPECT_EQ(ComicListLogicTools::getPageIndexByEpisode(list, 0), 0);
  ComicListLogicTools::addCache(list, page(20, 0, {20, 19}));
  struct Case {
    lang::Int episode;
    lang::Int page;
  };
  // The page is the total minus the episode, over 9. With 20 episodes, 12 is 8 from the newest and
  // still on page 0, 11 is 9 away and opens page 1, and 2 is 18 away and opens page 2.
  for (const auto& c : {Case{20, 0}, Case{12, 0}, Case{11, 1}, Case{3, 1}, Case{2, 2}, Case{1, 2}}) {
    EXPECT_EQ(ComicListLogicTools::getPageIndexByEpisode(list, c.episode), c.page) << c.episode;
  }
}

// The episodes counted from the newest at the limits of 32 bits: the count
// wraps, and the page is its floor over 9.
TEST(ComicListLogicToolsTest, TheCountFromTheNewestWrapsAtTheLimits) {
  auto list = ComicListLogicTools::create(ComicKind::Normal);
  struct Case {
    lang::Int total, episode, page;
  };
  // INT32_MIN - 1 wraps to 2147483647, and over 9 that is 238609294. INT32_MAX + 1 wraps to
  // -2147483648, whose floor is -238609295. For total 0 and episode 1 the distance is -1, giving
  // page -1 where a truncating division would give 0.
  for (const auto& c :
       {Case{INT32_MIN, 1, 238609294}, Case{INT32_MAX, -1, -238609295}, Case{-1, INT32_MAX, -238609295},
        Case{0, INT32_MIN, -238609295}, Case{INT32_MAX, INT32_MIN, -1}, Case{INT32_MIN, INT32_MIN + 1, -1},
        Case{INT32_MAX, INT32_MAX, 0}, Case{0, 0, 0}, Case{0, 1, -1}}) {
    // The total is set directly, not through addCache, so no page or episode takes part.
    list.totalCount = c.total;
    EXPECT_EQ(ComicListLogicTools::getPageIndexByEpisode(list, c.episode), c.page) << c.total << " - " << c.episode;
  }
}

TEST(ComicListLogicToolsTest, ANewTotalDropsThePagesAndKeepsTheEpisodes) {
  auto list = ComicListLogicTools::create(ComicKind::Normal);
  EXPECT_TRUE(ComicListLogicTools::getListByPageIndex(list, 0).isNone());
  EXPECT_TRUE(ComicListLogicTools::getByEpisode(list, 1).isNone());
  ComicListLogicTools::addCache(list, page(20, 0, {20, 19}));
  ComicListLogicTools::addCache(list, page(20, 1, {11}));
  ComicListLogicTools::addCache(list, page(20, 1, {10}));  // a page is replaced whole
  ASSERT_TRUE(ComicListLogicTools::getListByPageIndex(list, 1).isSome());
  EXPECT_EQ(ComicListLogicTools::getListByPageIndex(list, 1).get().size(), 1u);
  EXPECT_EQ(ComicListLogicTools::getListByPageIndex(list, 1).get()[0].episode, 10);
  EXPECT_TRUE(ComicListLogicTools::getListByPageIndex(list, 0).isSome());
  // The total moves from 20 to 21, which shifts episodes between pages, so page 1 must go although
  // this response brings page 0 alone.
  ComicListLogicTools::addCache(list, page(21, 0, {21, 20}));
  EXPECT_EQ(list.totalCount, 21);
  EXPECT_TRUE(ComicListLogicTools::getListByPageIndex(list, 1).isNone());
  EXPECT_EQ(ComicListLogicTools::getListByPageIndex(list, 0).get().size(), 2u);
  // Episode 11 had already lost its place when page 1 was replaced, yet it is still found by
  // number with its first title.
  EXPECT_EQ(ComicListLogicTools::getByEpisode(list, 11).get().title, "episode 11 of 20");  // kept
  EXPECT_EQ(ComicListLogicTools::getByEpisode(list, 20).get().title, "episode 20 of 21");  // replaced
}

TEST(ComicListLogicToolsTest, OnlyTheTwoKindsReadFromANumber) {
  EXPECT_EQ(ComicKindTools::fromInt(0), ComicKind::Normal);
  EXPECT_EQ(ComicKindTools::fromInt(1), ComicKind::Help);
  // These are the nearest numbers on either side of the valid 0 and 1.
  for (const lang::Int bad : {2, -1}) {
    const auto e = vztest::raised<error::ClientError>([&] { ComicKindTools::fromInt(bad); });
    ASSERT_TRUE(e) << bad;
    EXPECT_EQ(e->code(), 2034);
    EXPECT_EQ(e->internalMessage().get(), "ComicKind " + std::to_string(bad) + " 不存在。");
  }
}

}  // namespace
}  // namespace vavuzav::common::data::comic
