#pragma once
// The input gateway: the one door through which every input reaches the
// root logic. Entrances hand it records; it writes each into the
// record/replay log, which delivers it at once (live) or at its recorded
// frame (replaying). While a snapshot is being put in place it bypasses the
// log and delivers at once.
//
// Injected: the controller (AdvancedReproduce, under TopDiffuseKey::
// ReproduceKey), the root logic (LogicForHook), the configuration (its
// normalReport) and the crash-report facility (CrashUtil). Its root entrance
// is made when its gear runs.
//
// asyncUpdate (the frame loop, with the out-frame phase open, at the start
// of every active frame and before every further logic step): the
// providers' update steps in the order they started, then the root
// entrance's flush, then a snapshot request made outside any phase.
//
// A delivery inside a delivery is refused with TenuError 3000; entrances
// never cause it, since they book while canNotifyEvent() is false.
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"
#include "jp/tenu/kabo/reproduce/HookForReproduce.hpp"
#include "vavuzav/TopDiffuseKey.hpp"
#include "vavuzav/context/HookForDispatcher.hpp"
#include "vavuzav/context/HookForLogic.hpp"
#include "vavuzav/context/LogicForHook.hpp"
#include "vavuzav/context/crash/CrashUtil.hpp"
#include "vavuzav/context/reproduce/AdvancedReproduce.hpp"

namespace vavuzav::config::core {
class DevConfig;
}

namespace vavuzav::context {

struct LogicSnapshotBook;

namespace input {
class RootHookDispatcherImpl;
}

class Hook final : public jp::tenu::kabo::core::GearHolderImpl,
                   public HookForDispatcher,
                   public HookForLogic,
                   public jp::tenu::kabo::reproduce::HookForReproduce {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.Hook";
  static constexpr std::string_view NOTIFY_IN_NOTIFY =
      "イベント通知実行中のイベントの通知は、ログの再現性を壊す場合があります record:";
  static constexpr std::string_view AUTO_REPORT = "系统自动发送";

  Hook();
  ~Hook() override;

  // --- HookForSection / HookForLogic.
  std::shared_ptr<input::HookEntrance<SectionCommand>> dispatcher() const override;
  // Straight to the root entrance: no copy of its pointer, no move into a
  // parameter taken by value.
  void instantWhole(SectionCommand&& command, lang::SourcePos pos) override;
  void logicSnapshot(const reproduce::SnapshotImpl& snapshot, lang::Int logType,
                     lang::SourcePos factorPos = lang::SourcePos::here()) override;
  void finishSnapshotSetup() override { isSnapshotLoading_ = false; }

  // --- HookForDispatcher.
  void readyWithDetail(SectionCommandRecord&& record, Handler&& handler, AliveCheck&& isDispatcherAlive,
                       lang::SourcePos&& factorPos) override;
  void instantWithDetail(SectionCommandRecord&& record, Handler&& handler, lang::SourcePos&& factorPos) override;
  void instantCommandWithDetail(SectionCommand&& command, lang::Int index, Handler&& handler,
                                lang::SourcePos&& factorPos) override;
  bool canNotifyEvent() const override { return reproduce->isInPhase() && !notifyingEvent_; }
  jp::tenu::kabo::core::handler::GenericGearDispatcher<>& asyncUpdateDispatcher() override {
    return asyncUpdateDispatcher_;
  }

  // --- HookForReproduce.
  void executeEvent(const jp::tenu::kabo::reproduce::Logway& logway, const lang::SourcePos& factorPos) override;

  // --- The frame loop's call.
  void asyncUpdate();

  // --- Queries.
  const std::shared_ptr<input::RootHookDispatcherImpl>& rootEntrance() const noexcept { return dispatcher_; }
  bool isSnapshotLoading() const noexcept { return isSnapshotLoading_; }
  bool isNotifyingEvent() const noexcept { return notifyingEvent_; }
  bool hasBookedSnapshot() const noexcept { return logicSnapshotBook_ != nullptr; }
  std::string toString() const override { return "[Hook]"; }

 private:
  void notifyEvent(const SectionCommandRecord& record, const lang::SourcePos& factorPos);
  void applyLogicSnapshot(const reproduce::SnapshotImpl& snapshot, const lang::SourcePos& factorPos,
                          lang::Int logType);

  jp::tenu::kabo::core::AbsorbWithKey<reproduce::AdvancedReproduce> reproduce{gear, TopDiffuseKey::ReproduceKey};
  jp::tenu::kabo::core::Absorb<LogicForHook> logic{gear};
  // Bound to the gear in the constructor, so that this header can name the
  // settings by declaration; a file that reads them includes their header.
  jp::tenu::kabo::core::Absorb<config::core::DevConfig> devConfig;
  jp::tenu::kabo::core::Absorb<crash::CrashUtil> crashUtil{gear};

  std::shared_ptr<input::RootHookDispatcherImpl> dispatcher_;
  jp::tenu::kabo::core::handler::GenericGearDispatcher<> asyncUpdateDispatcher_;
  bool notifyingEvent_ = false;
  bool isSnapshotLoading_ = false;
  // Held by pointer so that the gateway's users need not see every scene
  // kind a snapshot may name.
  std::unique_ptr<LogicSnapshotBook> logicSnapshotBook_;
};

}  // namespace vavuzav::context
