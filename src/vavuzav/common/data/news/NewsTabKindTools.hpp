#pragma once
// The tabs of the news dialog and the server's news category of each.
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/news/NewsTabKind.hpp"

namespace vavuzav::common::data::news {

struct NewsTabKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.news.NewsTabKindTools";
  static std::vector<NewsTabKind> createAll();
  // Without the system information tab.
  static std::vector<NewsTabKind> createNormal();
  // The tab's value plus one.
  static lang::Int getNewsCategoryKind(NewsTabKind tab);
};

}  // namespace vavuzav::common::data::news
