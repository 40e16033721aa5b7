#pragma once
// The follow screens' helpers over follow entries: the field copy and the
// display orders of the follow, follower and mutual-follow lists.
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/follow/FollowInfo.hpp"

namespace vavuzav::common::data::follow {

struct FollowInfoTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.follow.FollowInfoTools";
  using Compare = lang::Int (*)(const FollowInfo&, const FollowInfo&);

  // Every field `source` carries replaces the field of `target`; an
  // optional field `source` lacks keeps `target`'s value.
  static void fill(FollowInfo& target, const FollowInfo& source);

  // Negative: `a` first. Later last login first, then the smaller viewer id.
  static lang::Int compareForFollowList(const FollowInfo& a, const FollowInfo& b);
  // Later start of following first, then the smaller viewer id. An entry
  // without that time (`a` tested first) is ClientError 2820.
  static lang::Int compareForFollowerList(const FollowInfo& a, const FollowInfo& b);
  static lang::Int compareForMutualFollowList(const FollowInfo& a, const FollowInfo& b);

  // Sorts `list` by `compare`, equal entries in their order. The sorting
  // runs on a copy that replaces the list only once it is done, so a
  // comparison that fails leaves the list as it was.
  static void sort(std::vector<FollowInfo>& list, Compare compare);
};

}  // namespace vavuzav::common::data::follow
