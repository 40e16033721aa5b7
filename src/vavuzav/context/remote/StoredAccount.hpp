#pragma once
// The player's account as the local store keeps it: the id on the server
// and the two device identifiers the server knows the device by. The
// identifiers are secrets: they go into request headers and the integrity
// hash, never into a log.
#include "lang/SecretText.hpp"

namespace vavuzav::context::remote {

struct StoredAccount {
  double viewerId = 0;
  lang::SecretText udid;
  lang::SecretText shortUdid;
};

}  // namespace vavuzav::context::remote
