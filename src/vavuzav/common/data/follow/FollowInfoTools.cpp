/*
 * Copies one follow entry over another and orders lists of them. The comparisons share one
 * descending rule on a time in seconds, with the viewer id as tie-break, and sort turns their
 * signed answer into the less-than test std::stable_sort needs. The follower order relies on a
 * time that an entry may lack, so it alone rejects entries.
 */
#include "vavuzav/common/data/follow/FollowInfoTools.hpp"

#include <algorithm>
#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::follow {

namespace {

// An empty source is skipped, so a value known before survives a partial entry; it also means that
// a value cannot be cleared this way.
template <class T>
void fillOptional(lang::Option<T>& target, const lang::Option<T>& source) {
  if (source.isSome()) target = source;
}

// Times 50 and 80 give 1, so the entry with 80 goes first. With equal times, viewer ids 7 and 9
// give -1, so 7 goes first. Zero means that both time and id are equal.
lang::Int descendingThenViewerId(double a, double b, const FollowInfo& x, const FollowInfo& y) {
  if (a != b) return a > b ? -1 : 1;
  if (x.viewer_id.value != y.viewer_id.value) return x.viewer_id.value < y.viewer_id.value ? -1 : 1;
  return 0;
}

double followedTime(const FollowInfo& entry) {
  if (entry.followed_time.isNone()) {
    throw error::ClientError(2820, "被关注日期不明: viewer_id=" + lang::numberToText(entry.viewer_id.value));
  }
  return entry.followed_time.get().seconds;
}

}  // namespace

void FollowInfoTools::fill(FollowInfo& target, const FollowInfo& source) {
  target.comment = source.comment;
  target.degree_id = source.degree_id;
  target.follow_state = source.follow_state;
  fillOptional(target.follow_time, source.follow_time);
  fillOptional(target.followed_time, source.followed_time);
  target.last_login_time = source.last_login_time;
  target.leader_character_evolution_img_level = source.leader_character_evolution_img_level;
  target.leader_character_id = source.leader_character_id;
  target.name = source.name;
  fillOptional(target.profile_image_url, source.profile_image_url);
  target.rank = source.rank;
  fillOptional(target.role, source.role);
  // The id is overwritten as well, so `target` stands for the source's user afterwards, whoever it
  // held before.
  target.viewer_id = source.viewer_id;
}

lang::Int FollowInfoTools::compareForFollowList(const FollowInfo& a, const FollowInfo& b) {
  return descendingThenViewerId(a.last_login_time.seconds, b.last_login_time.seconds, a, b);
}

lang::Int FollowInfoTools::compareForFollowerList(const FollowInfo& a, const FollowInfo& b) {
  // Two statements fix which entry is tested first; as arguments of one call, their order of
  // evaluation would be unspecified.
  const double ta = followedTime(a);
  const double tb = followedTime(b);
  return descendingThenViewerId(ta, tb, a, b);
}

lang::Int FollowInfoTools::compareForMutualFollowList(const FollowInfo& a, const FollowInfo& b) {
  return compareForFollowList(a, b);
}

void FollowInfoTools::sort(std::vector<FollowInfo>& list, Compare compare) {
  auto sorted = list;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [compare](const FollowInfo& a, const FollowInfo& b) { return compare(a, b) < 0; });
  list = std::move(sorted);
}

}  // namespace vavuzav::common::data::follow
