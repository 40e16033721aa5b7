/*
 * Supplies the two lists of news tabs and maps a tab to its category number.
 */
#include "vavuzav/common/data/news/NewsTabKindTools.hpp"

namespace vavuzav::common::data::news {

std::vector<NewsTabKind> NewsTabKindTools::createAll() {
  return {NewsTabKind::Topics, NewsTabKind::HeldInfo, NewsTabKind::BugInfo, NewsTabKind::SystemInfo};
}

std::vector<NewsTabKind> NewsTabKindTools::createNormal() {
  return {NewsTabKind::Topics, NewsTabKind::HeldInfo, NewsTabKind::BugInfo};
}

// Works from the tab's value, not its place in a list: reordering the lists changes no category,
// but renumbering NewsTabKind does.
lang::Int NewsTabKindTools::getNewsCategoryKind(NewsTabKind tab) { return tab.value + 1; }

}  // namespace vavuzav::common::data::news
