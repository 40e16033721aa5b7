// The gateway's per-frame flush over many providers and dispatchers
// allocates nothing once running.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/HookHarness.hpp"
#include "vavuzav/context/SectionCommand_/BackButton.hpp"
#include "vavuzav/context/input/HookDispatcher.hpp"
#include "support/CountingAllocator.hpp"

namespace {

namespace SectionCommand_ = vavuzav::context::SectionCommand_;
using vavuzav::context::input::HookDispatcher;
using vavuzav::context::input::HookDispatcherProvider;

// The thousand providers, one dispatcher each, are built and updated once before counting starts,
// so storage that grows on first use is not charged to the frames measured.
TEST(FlushAllocation, AFrameFlushOfAThousandProvidersAllocatesNothing) {
  vztest::HookHarness h;
  h.begin();
  std::vector<std::shared_ptr<HookDispatcher<SectionCommand_::BackButton>>> dispatchers;
  for (int i = 0; i < 1000; ++i) {
    auto provider = h.logic().add(std::make_shared<HookDispatcherProvider>());
    dispatchers.push_back(provider->gearOutside().getImplement().addChild(
        provider->createHookDispatcher<SectionCommand_::BackButton>(nullptr)));
  }
  // One stopped dispatcher among the live ones makes the measured flushes pass over a closed
  // entrance too.
  dispatchers[3]->stop();
  h.hook().asyncUpdate();
  {
    vztest::AllocationWindow window;
    // Fifty frames share one count, so even a single allocation in a single frame fails the test.
    for (int frame = 0; frame < 50; ++frame) h.hook().asyncUpdate();
    EXPECT_EQ(window.allocations(), 0u);
  }
}

}  // namespace
