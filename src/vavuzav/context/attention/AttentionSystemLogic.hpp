#pragma once
// The co-op invitation system: polls the server for an invitation while the
// player is in a scene that may receive one, holds at most one invitation,
// pauses itself after each invitation's end and after server errors, and
// collects the invitation logs it sends in batches.
//
// It acts on every 20th logic step, and only while it is active (the
// developer switch on, the logic status and the global data loaded, no
// tutorial, the game system unlocked). Its lasting state lives in the
// logic status's invitation store, so a logic snapshot carries it; the
// tick counter, the display start and the log listeners are its own.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"
#include "jp/tenu/util/Note.hpp"
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeSpan.hpp"
#include "vavuzav/context/attention/AttentionSystemLogicForOperationLogic.hpp"
#include "vavuzav/context/attention/AttentionSystemLogicForOtherLogic.hpp"
#include "vavuzav/context/attention/AttentionSystemLogicForSubSystem.hpp"
#include "vavuzav/context/attention/data/AttentionPollingState.hpp"
#include "vavuzav/context/attention/data/AttentionSystemState.hpp"

namespace vavuzav::common::time {
class AppTimeProvider;
}
namespace vavuzav::common::data::attention::config {
class AttentionConfigLogic;
}
namespace vavuzav::common::data::quest::id {
struct QuestIdGroupKind;
}
namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::remote::common::config {
struct CommonResponseConfigInfo;
}
namespace vavuzav::context::remote {
class RemoteForAttentionLogic;
}
namespace vavuzav::context::attention::data {
struct AttentionStore;
}

namespace vavuzav::context::attention {

class AttentionRecruitmentRedeliverTimer;
class AttentionSystemHost;
class CooperationRoomSocketContact;
namespace multi {
class MultiAttentionLogicImpl;
}

class AttentionSystemLogic final : public jp::tenu::kabo::core::GearHolderImpl,
                                   public AttentionSystemLogicForOperationLogic,
                                   public AttentionSystemLogicForOtherLogic,
                                   public AttentionSystemLogicForSubSystem {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.attention.AttentionSystemLogic";
  // The tick acts on every this many logic steps.
  static constexpr lang::Int TICK_STEPS = 20;
  // The last multiple of TICK_STEPS below the 32-bit maximum: the counter
  // starts again there, so that its wrap never shifts the tick.
  static constexpr lang::Int FRAME_RESTART = 2147483640;
  // The ClientError codes: no held invitation with the key; the end time
  // of the working state.
  static constexpr lang::Int NO_ATTENTION_WITH_KEY = 6903;
  static constexpr lang::Int NO_DISABLE_EXPIRE_TIME = 2920;
  // The newest log entries kept while none can be sent (the system
  // inactive or the server unreachable): the store travels in every
  // snapshot and must not grow without bound.
  static constexpr std::size_t MAX_STORED_LOGS = 1000;

  // The configuration is made at once, so that a server block handed over
  // before the component runs is not lost; the held invitation and the
  // re-send timer when it runs, with the room connection found on the
  // component's own node.
  AttentionSystemLogic(AttentionSystemHost& host, ::vavuzav::common::time::AppTimeProvider& globalLogic,
                       data::AttentionStore& store, ::vavuzav::context::remote::RemoteForAttentionLogic& remote,
                       const ::vavuzav::master::runtime::ILogicAssetContainer& logicAssets);
  ~AttentionSystemLogic() override;

  // --- For the other logic.
  void update() override;
  void storeAttentionLog(data::AttentionLogKind kind, const ::vavuzav::remote::multiBattleQuest::SelectedRoom& room,
                         const std::string& key) override;
  void stopRecruit() override;
  void startRecruit(const ::vavuzav::common::data::quest::id::MultiQuestIdKind& questId,
                    const std::string& roomNumber) override;
  void startDisplay() override;
  void sendScoreAction(data::AttentionScoreActionKind kind) override;
  void restoreRoom(const ::vavuzav::online::room::CooperationRoomConnectionConfig& settings) override;
  void processInput(const AttentionInput& input) override;
  void notifyTransitionStarting(const lang::Option<::vavuzav::common::data::scene::SceneKind>& next) override;
  void notifyTransitionFinished(const ::vavuzav::common::data::scene::SceneKind& scene) override;
  void notifyRemoteError(const ::vavuzav::context::remote::RemoteError& error) override;
  void notifyAttentionEnableInBattleOptionChanged(bool enabled) override;
  bool isParasite(double ownScore, const std::vector<double>& otherScores) override;
  multi::MultiAttentionLogic* getMultiAttentionOptionByKey(const std::string& key) override;
  multi::MultiAttentionLogic& getMultiAttentionByKey(const std::string& key) override;
  AttentionState getAttentionState() override;
  multi::MultiAttentionLogic* getAttention() override;

  // --- For the held invitation.
  ::vavuzav::common::time::AppTime getTime() override;
  bool canReciveAttentionByPolling() override;
  void checkExpireLimit() override;
  void checkDeclineLimit() override;
  void resetCountExpire() override;
  void startFinishAttentionCooldown() override;
  void startDisconnectCooldown(bool intentional) override;
  void log(const std::string& text) override;
  bool logging() override;

  // --- For the developer tools.
  void logAttentionPriorityScore() override;
  std::string getMultiAttentionStateName() override;
  std::string getCurrentSystemStateName() override;
  std::string getCurrentPollingStateName() override;
  void forceEnable() override;
  void addLogUntilDisposeGear(jp::tenu::kabo::core::GearOutside& node,
                              std::function<void(const std::string&)> listener) override;

  // --- For the root logic.
  void applyConfig(const ::vavuzav::remote::common::config::CommonResponseConfigInfo& block);
  lang::Option<std::string> getKeyIfTargetQuest(const ::vavuzav::common::data::quest::id::QuestIdGroupKind& quest);
  void startPolling(const ::vavuzav::common::data::scene::SceneKind& scene);
  void stopPolling();
  void changeSystemState(const data::AttentionSystemState& state);
  static ::vavuzav::common::time::AppTime getDisableExpireTime(const data::AttentionSystemState& state);
  const data::AttentionPollingState& getPollingState() const;
  bool isActive();

  lang::Int get_frame() const { return frame; }
  // Tests place the counter near its wrap.
  void set_frame(lang::Int value) { frame = value; }
  const lang::Option<::vavuzav::common::time::AppTime>& get_displayStartTime() const { return displayStartTime; }
  ::vavuzav::common::data::attention::config::AttentionConfigLogic& get_config() const { return *config; }
  // Null until the component runs.
  multi::MultiAttentionLogicImpl* get_multi() const { return heldInvitation.get(); }

 private:
  void run();
  // The acting tick, apart from update(): the other nineteen steps of
  // twenty only count, and stay a few instructions.
  [[gnu::noinline]] void tick();
  // The tick's steps, at the tick's time.
  void polling(::vavuzav::common::time::AppTime now);
  void doCheckIfNeeded(std::string_view text, ::vavuzav::common::time::TimeSpan interval,
                       ::vavuzav::common::time::AppTime now);
  void sendLogsIfNeeded(::vavuzav::common::time::AppTime now);
  double getRandomPollingDelayTime(bool battle);
  bool isBattleScene();
  void pauseForRemoteError();
  std::function<void(const std::string&)> loggerForServer();

  AttentionSystemHost& host;
  ::vavuzav::common::time::AppTimeProvider& globalLogic;
  data::AttentionStore& store;
  ::vavuzav::context::remote::RemoteForAttentionLogic& remote;
  std::unique_ptr<::vavuzav::common::data::attention::config::AttentionConfigLogic> config;
  // Kept for the re-send timer, which reads it.
  std::shared_ptr<CooperationRoomSocketContact> roomContact;
  // The held invitation, over the store's record.
  std::unique_ptr<multi::MultiAttentionLogicImpl> heldInvitation;
  std::unique_ptr<AttentionRecruitmentRedeliverTimer> redeliverTimer;
  lang::Int frame = 0;
  lang::Option<::vavuzav::common::time::AppTime> displayStartTime;
  jp::tenu::util::Note note;
  jp::tenu::kabo::core::handler::GenericGearDispatcher<const std::string&> logDispatcher;
};

}  // namespace vavuzav::context::attention
