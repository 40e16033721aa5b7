// The news tabs and the server's news category of each.
#include "vavuzav/common/data/news/NewsTabKindTools.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace vavuzav::common::data::news {
namespace {

TEST(NewsTabKindToolsTest, TabsAndTheirCategories) {
  using T = NewsTabKind;
  EXPECT_EQ(NewsTabKindTools::createAll(), (std::vector<T>{T::Topics, T::HeldInfo, T::BugInfo, T::SystemInfo}));
  // The normal list is the full one without SystemInfo. Comparing vectors checks the order of the
  // tabs too, not just which ones are present.
  EXPECT_EQ(NewsTabKindTools::createNormal(), (std::vector<T>{T::Topics, T::HeldInfo, T::BugInfo}));
  struct Case {
    T tab;
    lang::Int category;
  };
  // The expected category is the tab's place in the full list, counted from 1.
  for (const auto& c : {Case{T::Topics, 1}, Case{T::HeldInfo, 2}, Case{T::BugInfo, 3}, Case{T::SystemInfo, 4}}) {
    EXPECT_EQ(NewsTabKindTools::getNewsCategoryKind(c.tab), c.category) << c.tab.value;
  }
}

}  // namespace
}  // namespace vavuzav::common::data::news
