/*
 * Fills in the settings a fake server starts with: the socket endpoint it is given and a default
 * set of attention weights.
 */
#include "vavuzav/context/remote/dummy/DummyRemoteConfig.hpp"

namespace vavuzav::context::remote::dummy {

DummyRemoteConfig::DummyRemoteConfig(online::socket::SocketConfig socket_) : socket(std::move(socket_)) {
  setDefaultAttentionActionWeights();
}

void DummyRemoteConfig::setDefaultAttentionActionWeights() {
  Weights weights = Weights::createWithExtraInfo("attentionActionWeights");
  weights.set(DummyAttentionRandomizerAction::ReceiveMulti, 1);
  weights.set(DummyAttentionRandomizerAction::NotReceive, 4);
  // Stored before sorting, because sortWeight reads the member and not the local map.
  attentionActionWeights = std::move(weights);
  attentionActionWeights.sort(
      [this](DummyAttentionRandomizerAction a, DummyAttentionRandomizerAction b) { return sortWeight(a, b); });
}

lang::Int DummyRemoteConfig::sortWeight(DummyAttentionRandomizerAction a, DummyAttentionRandomizerAction b) const {
  // ReceiveMulti against NotReceive gives 1 - 4 = -3, so ReceiveMulti comes first.
  return attentionActionWeights.get(a) - attentionActionWeights.get(b);
}

}  // namespace vavuzav::context::remote::dummy
