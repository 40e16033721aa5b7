#pragma once
// The fake invitation check: draws one outcome with the relative weights
// of the configuration, in the weights' key order (the default order puts
// ReceiveMulti, weight 1, before NotReceive, weight 4). An outcome with a
// weight of 0 or less is never drawn; with no positive weight at all the
// check answers NotReceive. The draw takes one number from the fake
// server's generator, so one seed gives one sequence of outcomes.
#include "vavuzav/common/random/RandomNumberGenerator.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteConfig.hpp"

namespace vavuzav::context::remote::dummy {

struct DummyAttentionRandomizer {
  static DummyAttentionRandomizerAction draw(const DummyRemoteConfig::Weights& weights,
                                             common::random::RandomNumberGenerator& random);
};

}  // namespace vavuzav::context::remote::dummy
