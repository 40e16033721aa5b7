#pragma once
// The client's cache of one comic list (ComicListLogic), which the comic
// scenes hand on to each other: the pages fetched and every episode seen.
// Pages hold 9 episodes counted from the newest: page 0 holds the total
// count down to the total minus 8. A new total count shifts the pages, so
// it drops them; the episodes stay.
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/comic/ComicKind.hpp"
#include "vavuzav/common/data/comic/ComicListLogic.hpp"
#include "vavuzav/remote/comic/ComicInfo.hpp"
#include "vavuzav/remote/comic/getList/ComicGetListResponse.hpp"

namespace vavuzav::common::data::comic {

struct ComicListLogicTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.comic.ComicListLogicTools";
  static constexpr lang::Int PAGE_SIZE = 9;

  // Empty, with a total count of 0.
  static ComicListLogic create(ComicKind kind);
  static void addCache(ComicListLogic& list, const ::vavuzav::remote::comic::getList::ComicGetListResponse& response);
  static lang::Int getPageIndexByEpisode(const ComicListLogic& list, lang::Int episode);
  static lang::Option<std::vector<::vavuzav::remote::comic::ComicInfo>> getListByPageIndex(const ComicListLogic& list,
                                                                                 lang::Int pageIndex);
  static lang::Option<::vavuzav::remote::comic::ComicInfo> getByEpisode(const ComicListLogic& list, lang::Int episode);
};

}  // namespace vavuzav::common::data::comic
