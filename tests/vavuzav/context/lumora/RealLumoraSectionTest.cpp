// The push section over a scripted publisher SDK: the push switch at the
// global load and at every option change, the activation reports only
// after the load and with the stamina option, and the section that does
// nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "com/tovax/kestrunaar/KestrunSDKExtension.hpp"
#include "platform/EventQueue.hpp"
#include "platform/extension/ExtensionHost.hpp"
#include "platform/extension/ScriptedExtensionContext.hpp"
#include "vavuzav/context/global/ApplicationOptionPeek.hpp"
#include "vavuzav/context/lumora/DummyLumoraSection.hpp"
#include "vavuzav/context/lumora/RealLumoraSection.hpp"

namespace vavuzav::context::lumora {
namespace {

using Lines = std::vector<std::string>;

// Drives the section through two callbacks and a scripted SDK context, all held by one fixture. A
// test changes the fixture's flags, calls a notification and compares the records it leaves: SDK
// function names, reported active states and option reads. Options are built afresh from the flags
// at each read, so a flag changed between two notifications is seen by the next one. The callbacks
// and the SDK factory point back at the fixture, so it has to outlive the section.
struct Options final : global::ApplicationOptionPeek {
  bool stamina = true;
  bool serverPush = true;
  bool shouldNotifyStamina() const override { return stamina; }
  bool shouldNotifyServerPush() const override { return serverPush; }
  lang::Int getWeightSavingMode() const override { return 0; }
};

struct Fixture {
  platform::EventQueue queue;
  std::shared_ptr<platform::extension::ScriptedExtensionContext> sdk;
  bool stamina = true;
  bool serverPush = true;
  int optionReads = 0;
  std::vector<bool> activeStates;

  Fixture() {
    // The factory keeps the context it makes, so sdk stays null until something asks for the
    // extension; the last test relies on that.
    platform::extension::ExtensionHost::registerExtension("com.tovax.kestrunaar", [this](const std::string& type) {
      sdk = std::make_shared<platform::extension::ScriptedExtensionContext>("com.tovax.kestrunaar", type, queue);
      return sdk;
    });
  }
  ~Fixture() {
    // The instance and the registration are global, and the factory captures this fixture. Left in
    // place, they would carry one test's context into the next.
    com::tovax::kestrunaar::KestrunSDKExtension::releaseInstance();
    platform::extension::ExtensionHost::clear();
  }
  RealLumoraSection::Wiring wiring() {
    return {[this]() -> std::unique_ptr<global::ApplicationOptionPeek> {
              ++optionReads;
              auto o = std::make_unique<Options>();
              o->stamina = stamina;
              o->serverPush = serverPush;
              return o;
            },
            [this](bool active) { activeStates.push_back(active); }};
  }
  // Gives an empty list while no context exists, so callers need no null check.
  Lines sdkCalls() const { return sdk ? sdk->functions() : Lines{}; }
};

TEST(RealLumoraSectionTest, ActivationBeforeTheGlobalLoadSendsNothingAndReadsNoOption) {
  Fixture f;
  RealLumoraSection section(1, f.wiring());
  section.notifyActivated();
  section.notifyUnActivated();
  EXPECT_TRUE(f.activeStates.empty());
  // Stamina is on here, so it is the missing load that blocks the reports, and zero reads show
  // that this is checked before the options are fetched.
  EXPECT_EQ(f.optionReads, 0);
  EXPECT_FALSE(section.canSenderToServe());
  // An option change still switches the SDK's push before the load.
  f.serverPush = false;
  section.notifyNotificationApplicationOptionChanged();
  EXPECT_EQ(f.sdkCalls(), Lines{"getuiTurnOffPush"});
  EXPECT_TRUE(f.activeStates.empty());
}

TEST(RealLumoraSectionTest, TheSwitchFollowsServerPushEveryTimeAndReportsFollowStamina) {
  Fixture f;
  RealLumoraSection section(0, f.wiring());
  section.notifyGlobalLoaded();
  section.notifyNotificationApplicationOptionChanged();
  f.serverPush = false;
  section.notifyNotificationApplicationOptionChanged();
  // The repeated turn-on shows that the section sends the switch again even when the option has
  // not changed.
  EXPECT_EQ(f.sdkCalls(), (Lines{"getuiTurnOnPush", "getuiTurnOnPush", "getuiTurnOffPush"}));
  section.notifyActivated();
  section.notifyUnActivated();
  EXPECT_EQ(f.activeStates, (std::vector<bool>{true, false}));
  f.stamina = false;
  section.notifyActivated();
  section.notifyUnActivated();
  // Still the two entries from before: with stamina off, neither the true nor the false report is
  // added.
  EXPECT_EQ(f.activeStates, (std::vector<bool>{true, false}));
  EXPECT_EQ(f.sdkCalls().size(), 3u);  // activation never touches the SDK
}

TEST(RealLumoraSectionTest, TheSectionWithoutPushDoesNothing) {
  Fixture f;
  DummyLumoraSection section;
  section.notifyGlobalLoaded();
  section.notifyNotificationApplicationOptionChanged();
  section.notifyActivated();
  section.asyncUpdate();
  EXPECT_EQ(f.sdk, nullptr);  // the SDK wrapper was never even made
}

}  // namespace
}  // namespace vavuzav::context::lumora
