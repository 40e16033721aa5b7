#pragma once
// The input gateway in a small component tree: the record/replay
// controller, the real gateway, and a root logic stand-in that owns a
// dispatcher provider, records every delivery as (frame, phase, record
// text), hands dispatcher records back to its provider and can be given a
// reaction per delivery. Driven the way the frame loop drives them.
//
//   vztest::HookHarness h;
//   h.begin();                                     // out-frame phase open, empty log
//   h.hook().dispatcher()->instant(backButton(0));
//   h.frames(3);
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/reproduce/OperationHookForReproduce.hpp"
#include "support/ReproduceHarness.hpp"
#include "vavuzav/TopDiffuseKey.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/Hook.hpp"
#include "vavuzav/context/LogicForHook.hpp"
#include "vavuzav/context/SectionCommandRecordTools.hpp"
#include "vavuzav/context/crash/CrashUtil.hpp"
#include "vavuzav/context/input/HookDispatcherProvider.hpp"
#include "vavuzav/context/reproduce/AdvancedReproduce.hpp"

namespace vztest {

inline vavuzav::context::SectionCommand backButton(lang::Int value) {
  using vavuzav::context::SectionCommand;
  return SectionCommand{SectionCommand::BackButton{vavuzav::context::BackButtonInput{value}}};
}

class FakeCrashUtil : public vavuzav::context::crash::CrashUtil {
 public:
  struct Written {
    std::string message, code, detail, recordLog;
    lang::Int logType;
  };
  void saveServerError(std::shared_ptr<const vavuzav::common::error::DisplayableError> e) override {
    serverError = std::move(e);
  }
  std::shared_ptr<const vavuzav::common::error::DisplayableError> getServerError() const override {
    return serverError;
  }
  vavuzav::context::crash::FormattedError formatError(
      const vavuzav::common::error::DisplayableError& e) const override {
    return {e.description, "A209"};
  }
  void writeLog(const std::string& message, const std::string& code, const std::string& detail,
                const std::string& recordLog, lang::Int logType) override {
    written.push_back({message, code, detail, recordLog, logType});
    calls.push_back("writeLog");
  }
  void reportToServer() override { calls.push_back("reportToServer"); }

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
    Logic(HookHarness& h, std::vector<std::shared_ptr<jp::tenu::kabo::core::GearHolder>> children)
        : h_(h), children_(std::move(children)) {
      gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool& tool) {
        provider = tool.bookChild(std::make_shared<Provider>());
        tool.diffuse<Provider>(provider);
        for (auto& c : children_) tool.bookChild(c);
        children_.clear();
      });
    }
    void notifyEvent(const Record& record, const lang::SourcePos&) override {
      h_.deliveries.push_back(
          {h_.r().frame(), h_.r().phase(), vavuzav::context::SectionCommandRecordTools::toString(record)});
      if (record.i.value >= 0 && provider->isTarget(record.c)) provider->notifyEvent(record);
      if (h_.onDeliver) h_.onDeliver(record);
    }
    void setSnapshot(const vavuzav::context::reproduce::SnapshotImpl& snapshot, const lang::SourcePos&) override {
      h_.snapshots.push_back(lang::show(snapshot.kind));
      if (h_.finishSnapshotAtOnce) h_.hook().finishSnapshotSetup();
    }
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

  class Top : public jp::tenu::kabo::core::GearHolderImpl {
   public:
    explicit Top(HookHarness& h) : h_(h) {
      gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool& tool) {
        tool.diffuseWithKey<vavuzav::context::reproduce::AdvancedReproduce>(h_.reproduce,
                                                                            vavuzav::TopDiffuseKey::ReproduceKey);
        tool.diffuse<jp::tenu::kabo::reproduce::Reproduce>(h_.reproduce);
        tool.diffuse<jp::tenu::kabo::reproduce::HookForReproduce>(h_.hook_);
        tool.diffuse<jp::tenu::kabo::reproduce::OperationHookForReproduce>(h_.overlay_);
        tool.diffuse<vavuzav::context::LogicForHook>(h_.logic_);
        tool.diffuse<vavuzav::config::core::DevConfig>(h_.config);
        tool.diffuse<vavuzav::context::crash::CrashUtil>(h_.crash);
        tool.diffuse<vavuzav::context::HookForSection>(h_.hook_);
        tool.diffuse<vavuzav::context::HookForDispatcher>(h_.hook_);
        tool.diffuse<vavuzav::context::HookForLogic>(h_.hook_);
        tool.bookChild(h_.reproduce);
        tool.bookChild(h_.logic_);
        tool.bookChild(h_.hook_);
      });
    }

   private:
    HookHarness& h_;
  };

  class Overlay : public jp::tenu::kabo::reproduce::OperationHookForReproduce {
   public:
    explicit Overlay(HookHarness& h) : h_(h) {}
    void notifyReproduceEvent(const jp::tenu::kabo::reproduce::ReproduceEvent&) override {}
    void finishReproduceReplay() override {
      ++finished;
      h_.deliveriesAtFinish = h_.deliveries.size();
    }
    int finished = 0;

   private:
    HookHarness& h_;
  };

  // Children are booked below the logic, after its provider.
  explicit HookHarness(std::shared_ptr<vavuzav::context::reproduce::AdvancedReproduce> controller = nullptr,
                       std::vector<std::shared_ptr<jp::tenu::kabo::core::GearHolder>> children = {})
      : reproduce(controller ? std::move(controller)
                             : std::make_shared<vavuzav::context::reproduce::AdvancedReproduce>(true)),
        config(std::make_shared<vavuzav::config::core::DevConfig>()),
        crash(std::make_shared<FakeCrashUtil>()),
        hook_(std::make_shared<Hook>()),
        logic_(std::make_shared<Logic>(*this, std::move(children))),
        overlay_(std::make_shared<Overlay>(*this)),
        top_(std::make_shared<Top>(*this)) {
    top_->gearOutside().initializeTop();
  }
  ~HookHarness() { top_->gearOutside().disposeTop(); }
  HookHarness(const HookHarness&) = delete;
  HookHarness& operator=(const HookHarness&) = delete;

  vavuzav::context::reproduce::AdvancedReproduce& r() const { return *reproduce; }
  Hook& hook() const { return *hook_; }
  Provider& provider() const { return *logic_->provider; }
  Logic& logic() const { return *logic_; }
  int replayFinished() const { return overlay_->finished; }

  // The out-frame phase opens and an empty log begins.
  void begin() {
    r().startOutFramePhase();
    r().clear();
  }

  // One displayed frame, as the frame loop runs it: the per-frame work and
  // the gateway's async update at its start and before every further logic
  // step, the view's early
  // update in the in-frame phase, the logic's update with no phase open.
  void frame(int steps = 1) {
    ++displayedFrame;
    runFrame(
        r(), steps,
        [&] {
          if (perFrame) perFrame();
          hook().asyncUpdate();
        },
        [&] { if (earlyUpdate) earlyUpdate(); }, [&] { if (logicUpdate) logicUpdate(); });
  }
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

 private:
  std::shared_ptr<Hook> hook_;
  std::shared_ptr<Logic> logic_;
  std::shared_ptr<Overlay> overlay_;
  std::shared_ptr<Top> top_;
};

}  // namespace vztest
