/*
 * Abstract face of the invitation system for its callers: a tick, switches for recruiting and
 * display, notices of scene changes and remote errors, and ways to reach the held invitation. It
 * keeps no state of its own. The types declared ahead instead of included are used only by
 * reference or pointer, so a caller that builds or reads one includes its header itself.
 */
#pragma once
// What the root logic and the other logic components ask of the invitation
// system.
#include <string>
#include <string_view>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/context/attention/AttentionState.hpp"
#include "vavuzav/context/attention/data/AttentionLogKind.hpp"
#include "vavuzav/context/attention/data/AttentionScoreActionKind.hpp"

namespace vavuzav::remote::multiBattleQuest {
struct SelectedRoom;
}
namespace vavuzav::online::room {
struct CooperationRoomConnectionConfig;
}
namespace vavuzav::context::remote {
class RemoteError;
}

namespace vavuzav::context::attention {

struct AttentionInput;
namespace multi {
class MultiAttentionLogic;
}

class AttentionSystemLogicForOtherLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.attention.AttentionSystemLogicForOtherLogic";

  virtual ~AttentionSystemLogicForOtherLogic() = default;
  virtual void update() = 0;
  // AttentionSystemLogic copies the quest, room number and key into its entry, so neither argument
  // has to outlive the call.
  virtual void storeAttentionLog(data::AttentionLogKind kind, const ::vavuzav::remote::multiBattleQuest::SelectedRoom& room,
                                 const std::string& key) = 0;
  virtual void stopRecruit() = 0;
  virtual void startRecruit(const ::vavuzav::common::data::quest::id::MultiQuestIdKind& questId,
                            const std::string& roomNumber) = 0;
  virtual void startDisplay() = 0;
  virtual void sendScoreAction(data::AttentionScoreActionKind kind) = 0;
  virtual void restoreRoom(const ::vavuzav::online::room::CooperationRoomConnectionConfig& settings) = 0;
  virtual void processInput(const AttentionInput& input) = 0;
  virtual void notifyTransitionStarting(const lang::Option<::vavuzav::common::data::scene::SceneKind>& next) = 0;
  virtual void notifyTransitionFinished(const ::vavuzav::common::data::scene::SceneKind& scene) = 0;
  virtual void notifyRemoteError(const ::vavuzav::context::remote::RemoteError& error) = 0;
  virtual void notifyAttentionEnableInBattleOptionChanged(bool enabled) = 0;
  // AttentionSystemLogic divides ownScore by the sum of all scores and compares strictly with the
  // configured rate: 10 against 40 and 50 gives 0.1, a leech at a rate of 0.2 but not at 0.1.
  // Scores that are not finite give false.
  virtual bool isParasite(double ownScore, const std::vector<double>& otherScores) = 0;
  // A pointer can be null, so check it before use; the reference form below has no way to say that
  // nothing matched.
  virtual multi::MultiAttentionLogic* getMultiAttentionOptionByKey(const std::string& key) = 0;
  virtual multi::MultiAttentionLogic& getMultiAttentionByKey(const std::string& key) = 0;
  virtual AttentionState getAttentionState() = 0;
  virtual multi::MultiAttentionLogic* getAttention() = 0;

 protected:
  AttentionSystemLogicForOtherLogic() = default;
  AttentionSystemLogicForOtherLogic(const AttentionSystemLogicForOtherLogic&) = default;
  AttentionSystemLogicForOtherLogic& operator=(const AttentionSystemLogicForOtherLogic&) = default;
};

}  // namespace vavuzav::context::attention
