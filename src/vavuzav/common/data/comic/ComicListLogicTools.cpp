/*
 * Fills and reads a ComicListLogic owned by the caller; these functions hold no state of their
 * own. Each server response goes through addCache, and the lookups then answer from the two maps,
 * with None meaning the data still has to be fetched.
 */
#include "vavuzav/common/data/comic/ComicListLogicTools.hpp"

#include "vavuzav/common/math/Tolerant.hpp"

namespace vavuzav::common::data::comic {

ComicListLogic ComicListLogicTools::create(ComicKind kind) {
  ComicListLogic list;
  list.kind = kind;
  list.totalCount = 0;
  return list;
}

void ComicListLogicTools::addCache(ComicListLogic& list, const ::vavuzav::remote::comic::getList::ComicGetListResponse& response) {
  // The pages must be dropped before the new one is stored, or the page just received would be
  // lost with them.
  if (response.total_count != list.totalCount) {
    list.totalCount = response.total_count;
    list.comicListMapByPageIndex.clear();
  }
  list.comicListMapByPageIndex[response.current_page_index] = response.comic_list;
  // Overwrites an episode seen before, so the latest response wins.
  for (const auto& comic : response.comic_list) list.comicMapByEpisode[comic.episode] = comic;
}

lang::Int ComicListLogicTools::getPageIndexByEpisode(const ComicListLogic& list, lang::Int episode) {
  // The cast keeps the fraction for the floor. With a total of 20, episode 12 gives 8 / 9, page 0,
  // and episode 11 gives 9 / 9, page 1. An episode above the total gives a negative page.
  return math::tolerantFloor(static_cast<double>(lang::wrapSub(list.totalCount, episode)) / PAGE_SIZE);
}

lang::Option<std::vector<::vavuzav::remote::comic::ComicInfo>> ComicListLogicTools::getListByPageIndex(const ComicListLogic& list,
                                                                                             lang::Int pageIndex) {
  const auto it = list.comicListMapByPageIndex.find(pageIndex);
  if (it == list.comicListMapByPageIndex.end()) return lang::None;
  return lang::Some(it->second);
}

lang::Option<::vavuzav::remote::comic::ComicInfo> ComicListLogicTools::getByEpisode(const ComicListLogic& list, lang::Int episode) {
  // Can still find an episode whose page has been dropped, because addCache never clears this map.
  const auto it = list.comicMapByEpisode.find(episode);
  if (it == list.comicMapByEpisode.end()) return lang::None;
  return lang::Some(it->second);
}

}  // namespace vavuzav::common::data::comic
