#pragma once
// The read-only face of the follow lists' holder (FollowFollowerUserInfo).
// It has no operations: what only passes the holder on names this face, and
// nothing reached through it can change the lists.

namespace vavuzav::common::data::follow {

class FollowFollowerUserInfoPeek {
 public:
  virtual ~FollowFollowerUserInfoPeek() = default;
};

}  // namespace vavuzav::common::data::follow
