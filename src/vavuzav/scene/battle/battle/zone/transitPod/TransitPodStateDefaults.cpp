/*
 * Builds the four shared pod states in one step and hands them out by reference. Each accessor
 * dereferences the same optional without a check, so initStatic must run before the first of them
 * is called.
 */
#include "vavuzav/scene/battle/battle/zone/transitPod/TransitPodStateDefaults.hpp"

#include <optional>

namespace vavuzav::scene::battle::battle::zone::transitPod {

namespace {
struct States {
  TransitPodState closed, opening, opened, invalid;
};
// One optional holds the whole set, so the four states become available together and no accessor
// can be ready before another.
std::optional<States> states;
}  // namespace

const TransitPodState& TransitPodStateDefaults::TRANSIT_POD_STATE_CLOSED() noexcept { return states->closed; }
const TransitPodState& TransitPodStateDefaults::TRANSIT_POD_STATE_OPENING() noexcept { return states->opening; }
const TransitPodState& TransitPodStateDefaults::TRANSIT_POD_STATE_OPENED() noexcept { return states->opened; }
const TransitPodState& TransitPodStateDefaults::TRANSIT_POD_STATE_INVALID() noexcept { return states->invalid; }

void TransitPodStateDefaults::initStatic() {
  states.emplace(States{TransitPodState::Closed{}, TransitPodState::Opening{0}, TransitPodState::Opened{},
                        TransitPodState::Invalid{}});
}

}  // namespace vavuzav::scene::battle::battle::zone::transitPod
