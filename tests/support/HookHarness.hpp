#pragma once
// The input gateway in a small component tree: the record/replay
// controller, the real gateway, and a root logic stand-in that owns a
// dispatcher provider, records every delivery as (frame, phase, record
// text), hands dispatcher records back to its provider and can be given a
// reaction per delivery. Driven the way the frame loop drives them.
//
//   vztest::HookHarness h;
//   h.begin();                                     // out-frame phase open, empty log
//   h.hook().dispatcher()->instant(vztest::backButton(0));   // HookInputs.hpp
//   h.frames(3);
//
// The inputs and records stay declared here: the tree's bodies are in
// HookHarness.cpp, compiled once.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "lang/Int.hpp"
#include "support/HarnessFrame.hpp"
#include "vavuzav/context/Hook.hpp"
#include "vavuzav/context/LogicForHook.hpp"
#include "vavuzav/context/SectionCommandFwd.hpp"
#include "vavuzav/context/SectionCommandRecordFwd.hpp"
#include "vavuzav/context/crash/CrashUtil.hpp"
#include "vavuzav/context/input/HookDispatcherProvider.hpp"
#include "vavuzav/context/reproduce/AdvancedReproduce.hpp"

namespace vavuzav::config::core {
class DevConfig;
}

namespace vztest {

class FakeCrashUtil : public vavuzav::context::crash::CrashUtil {
 public:
  struct Written {
    std::string message, code, detail, recordLog;
    lang::Int logType;
  };
  void saveServerError(std::shared_ptr<const vavuzav::common::error::DisplayableError> e) override;
  std::shared_ptr<const vavuzav::common::error::DisplayableError> getServerError() const override;
  vavuzav::context::crash::FormattedError formatError(
      const vavuzav::common::error::DisplayableError& e) const override;
  void writeLog(const std::string& message, const std::string& code, const std::string& detail,
                const std::string& recordLog, lang::Int logType) override;
  void reportToServer() override;

  std::shared_ptr<const vavuzav::common::error::DisplayableError> serverError;
  std::vector<Written> written;
  std::vector<std::string> calls;
};

class HookHarness {
 public:
  using Hook = vavuzav::context::Hook;
  using Provider = vavuzav::context::input::HookDispatcherProvider;
  using Record = vavuzav::context::SectionCommandRecord;

  class Logic : public jp::tenu::kabo::core::GearHolderImpl, public vavuzav::context::LogicForHook {
   public:
    Logic(HookHarness& h, std::vector<std::shared_ptr<jp::tenu::kabo::core::GearHolder>> children);
    void notifyEvent(const Record& record, const lang::SourcePos&) override;
    void setSnapshot(const vavuzav::context::reproduce::SnapshotImpl& snapshot, const lang::SourcePos&) override;
    std::shared_ptr<Provider> provider;

    // Adds a holder below the logic (and so below its provider) while running.
    template <class H>
    std::shared_ptr<H> add(std::shared_ptr<H> holder) {
      return gear.addChild(std::move(holder));
    }

   private:
    HookHarness& h_;
    std::vector<std::shared_ptr<jp::tenu::kabo::core::GearHolder>> children_;
  };

  // Children are booked below the logic, after its provider.
  explicit HookHarness(std::shared_ptr<vavuzav::context::reproduce::AdvancedReproduce> controller = nullptr,
                       std::vector<std::shared_ptr<jp::tenu::kabo::core::GearHolder>> children = {});
  ~HookHarness();
  HookHarness(const HookHarness&) = delete;
  HookHarness& operator=(const HookHarness&) = delete;

  vavuzav::context::reproduce::AdvancedReproduce& r() const { return *reproduce; }
  Hook& hook() const { return *hook_; }
  Provider& provider() const { return *logic_->provider; }
  Logic& logic() const { return *logic_; }
  int replayFinished() const;

  // The out-frame phase opens and an empty log begins.
  void begin();

  // One displayed frame, as the frame loop runs it: the per-frame work and
  // the gateway's async update at its start and before every further logic
  // step, the view's early
  // update in the in-frame phase, the logic's update with no phase open.
  void frame(int steps = 1);
  void frames(int n, int steps = 1) {
    for (int i = 0; i < n; ++i) frame(steps);
  }

  std::shared_ptr<vavuzav::context::reproduce::AdvancedReproduce> reproduce;
  std::shared_ptr<vavuzav::config::core::DevConfig> config;
  std::shared_ptr<FakeCrashUtil> crash;
  std::vector<Delivery> deliveries;
  std::vector<std::string> snapshots;
  bool finishSnapshotAtOnce = true;
  int displayedFrame = 0;
  std::size_t deliveriesAtFinish = 0;  // when the last replay ended
  std::function<void()> perFrame;
  std::function<void()> earlyUpdate;
  std::function<void()> logicUpdate;
  std::function<void(const Record&)> onDeliver;
  // The same delivery's command, for a file that reads one constructor by
  // its own header and so never has the whole record.
  std::function<void(const vavuzav::context::SectionCommand&)> onDeliverCommand;

 private:
  class Top;
  class Overlay;

  std::shared_ptr<Hook> hook_;
  std::shared_ptr<Logic> logic_;
  std::shared_ptr<Overlay> overlay_;
  std::shared_ptr<Top> top_;
};

}  // namespace vztest
