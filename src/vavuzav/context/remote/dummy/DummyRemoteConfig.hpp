#pragma once
// The settings of the offline fake server. One settings object is shared by
// every build of the section tree (held by std::shared_ptr).
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"
#include "vavuzav/context/remote/dummy/DummyAttentionRandomizerAction.hpp"
#include "vavuzav/online/socket/SocketConfig.hpp"

namespace vavuzav::context::remote::dummy {

class DummyRemoteConfig {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.remote.dummy.DummyRemoteConfig";
  using Weights = common::ds::OrderedMap<DummyAttentionRandomizerAction, lang::Int>;

  // No fixed mission information, the default attention weights.
  explicit DummyRemoteConfig(online::socket::SocketConfig socket_);

  // Replaces the weights by ReceiveMulti 1 and NotReceive 4, ordered by
  // ascending weight.
  void setDefaultAttentionActionWeights();
  // Negative when a weighs less than b; ClientError 8601 when either has
  // no weight.
  lang::Int sortWeight(DummyAttentionRandomizerAction a, DummyAttentionRandomizerAction b) const;

  // The endpoint of the fake server's socket connections.
  online::socket::SocketConfig socket;
  // Fixed mission information for quest-finish answers, as its text; none
  // answers without fixed information.
  lang::Option<std::string> fixedQuestFinishMissionInfo;
  // Relative weights of the invitation check's outcomes.
  Weights attentionActionWeights;
  // How many of the fake's own co-op rooms an invitation may lead into
  // (a load test asks for many).
  lang::Int attentionRoomPool = 8;
  // The seed of the fake server's random generator (gacha draws, box
  // shuffles, the invitation check): one seed, one sequence of answers.
  lang::Int randomSeed = 1;
  // The requests and replies go over the fake's wire (DummyRemoteWire) in
  // the form a game server speaks; off, the fake answers in process.
  bool framed = false;
};

}  // namespace vavuzav::context::remote::dummy
