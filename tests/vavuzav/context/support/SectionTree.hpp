#pragma once
// A device section alone under a small root: the root registers the
// configuration, a gateway whose root entrance records every input it is
// sent (as the log's text form), and a server clock that records the calls
// the activity section makes.
//
//   vztest::SectionTree tree(std::make_shared<BatterySection>());
//   tree.start();
//   tree.sent;   // {"Battery(UpdateBatteryInfo(0.5,1))"}
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/kabo/core/Gear.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/core/GearPreparationTool.hpp"
#include "lang/Show.hpp"
#include "lang/SourcePos.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/SectionCommandFwd.hpp"
#include "vavuzav/context/clock/ClockForActivity.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"

namespace vztest {

class SectionTree {
 public:
  using SectionCommand = vavuzav::context::SectionCommand;

  class Entrance final : public vavuzav::context::input::HookEntrance<SectionCommand> {
   public:
    explicit Entrance(std::vector<std::string>& sent) : sent_(sent) {}
    // Out of line (SectionTree.cpp): taking the input by value needs its
    // whole vocabulary, which the sections' tests do not otherwise read.
    void ready(SectionCommand c, lang::SourcePos) override;
    void readyWithHandler(SectionCommand c, Handler, lang::SourcePos) override;
    void instant(SectionCommand c, lang::SourcePos) override;
    void instantWithHandler(SectionCommand c, Handler, lang::SourcePos) override;

   private:
    void record(const SectionCommand& c);
    std::vector<std::string>& sent_;
  };

  class Hook final : public vavuzav::context::HookForSection {
   public:
    explicit Hook(std::vector<std::string>& sent) : entrance_(std::make_shared<Entrance>(sent)) {}
    std::shared_ptr<vavuzav::context::input::HookEntrance<SectionCommand>> dispatcher() const override {
      return entrance_;
    }

   private:
    std::shared_ptr<Entrance> entrance_;
  };

  // Each call is written into the same list as the inputs, so that their
  // order shows.
  class Clock final : public vavuzav::context::clock::ClockForActivity {
   public:
    explicit Clock(std::vector<std::string>& sent) : sent_(sent) {}
    void verifyTime() override { sent_.push_back("clock.verifyTime"); }
    void setStatusServerTimeVerifying() override { sent_.push_back("clock.setStatusServerTimeVerifying"); }
    void adjustTime() override { sent_.push_back("clock.adjustTime"); }

   private:
    std::vector<std::string>& sent_;
  };

  class Root final : public jp::tenu::kabo::core::GearHolderImpl {
   public:
    Root(SectionTree& tree, std::shared_ptr<jp::tenu::kabo::core::GearHolder> section) {
      gear.addPreparationHandler([&tree, section](jp::tenu::kabo::core::GearPreparationTool& tool) {
        tool.diffuse<vavuzav::config::core::DevConfig>(tree.config);
        tool.diffuse<vavuzav::context::HookForSection>(tree.hook);
        tool.diffuse<vavuzav::context::clock::ClockForActivity>(tree.clock);
        tool.bookChild(section);
      });
    }
  };

  explicit SectionTree(std::shared_ptr<jp::tenu::kabo::core::GearHolder> section)
      : root_(std::make_shared<Root>(*this, std::move(section))) {}
  ~SectionTree() { stop(); }

  void start() { root_->gearOutside().initializeTop(); }
  void stop() {
    if (!root_->gearOutside().isDisposed()) root_->gearOutside().disposeTop();
  }

  std::vector<std::string> sent;
  std::shared_ptr<vavuzav::config::core::DevConfig> config = std::make_shared<vavuzav::config::core::DevConfig>();
  std::shared_ptr<Hook> hook = std::make_shared<Hook>(sent);
  std::shared_ptr<Clock> clock = std::make_shared<Clock>(sent);

 private:
  std::shared_ptr<Root> root_;
};

}  // namespace vztest
