// The device sections in the booted composition root: the application's
// events stop and resume the frames and reach the log as Activity inputs,
// the battery's first report and the links handed to the top object reach
// it as Battery and Invoke inputs; the achievement section takes Google
// Play Games only where the kit offers it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/kabo/reproduce/RecordLog.hpp"
#include "jp/tenu/util/Delay.hpp"
#include "platform/EventQueue.hpp"
#include "platform/display/DisplayContainer.hpp"
#include "platform/extension/ExtensionHost.hpp"
#include "platform/extension/HeadlessExtensions.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "platform/runtime/ApplicationEvents.hpp"
#include "vavuzav/ane/GetBuild.hpp"
#include "vavuzav/common/data/invoke/InvokeUrlTools.hpp"
#include "support/ScopedSettings.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/achievement/GooglePlayGamesAchievement.hpp"
#include "vavuzav/context/native/NativeExtensionInitializer.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/reproduce/AdvancedReproduce.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/invokeObserver/InvokeInput.hpp"

namespace vavuzav::context {
namespace {

struct DeviceBooted {
  std::shared_ptr<platform::display::HeadlessDisplayContainer> root =
      std::make_shared<platform::display::HeadlessDisplayContainer>();
  platform::EventQueue events;
  platform::runtime::HeadlessApplicationEvents application;
  double now = 0;
  std::shared_ptr<Top> top;

  platform::extension::HeadlessExtensions::Installed extensions;

  // `gameServices`: the kit offers Google Play Games, and the process has
  // started it.
  explicit DeviceBooted(bool gameServices = false) {
    extensions = platform::extension::HeadlessExtensions::install(events, {.batteryPercent = 80, .batteryState = 2});
    if (gameServices) {
      extensions.gameServices->script.available = true;
      native::NativeExtensionInitializer::get_instance().execute();
    }
    TopPlatform p{root, [this] { return now; }, &events};
    p.files = std::make_shared<platform::file::MemoryFileSystem>();
    p.application = &application;
    top = std::make_shared<Top>(std::move(p), std::make_shared<config::core::DevConfig>(), nullptr);
    top->initialize();
    frame();
  }
  ~DeviceBooted() {
    if (top) top->dispose();
    native::NativeExtensionInitializer::get_instance().reset();
    achievement::GooglePlayGamesAchievement::resetClassState();
    platform::extension::ExtensionHost::clear();
    ane::GetBuild::reset();
  }
  void frame() {
    now += 1000.0 / 60;
    root->dispatchEnterFrame();
    jp::tenu::util::Delay::step();
    events.pump();
  }
  std::vector<std::string> logged(std::string_view constructor) const {
    std::vector<std::string> out;
    for (const auto& part : *top->reproduce().getRecordLog()->list) {
      const std::string text = part->toString();
      if (text.find(constructor) != std::string::npos) out.push_back(text);
    }
    return out;
  }
};

TEST(DeviceSectionsTest, WhileDeactivatedNoLogicStepIsTakenAndBothEventsAreLogged) {
  DeviceBooted b;
  for (int i = 0; i < 5; ++i) b.frame();
  b.application.deactivate();
  EXPECT_FALSE(b.top->applicationActive());
  const auto steps = b.top->logic().steps();
  for (int i = 0; i < 30; ++i) b.frame();
  EXPECT_EQ(b.top->logic().steps(), steps);
  b.application.activate();
  b.frame();
  EXPECT_GT(b.top->logic().steps(), steps);
  const auto inputs = b.logged("Activity");
  ASSERT_EQ(inputs.size(), 2u);
  EXPECT_NE(inputs[0].find("Deactivate"), std::string::npos) << inputs[0];
  EXPECT_NE(inputs[1].find("Activate"), std::string::npos) << inputs[1];
  // The activation asked the clock to verify its time, before its input.
  EXPECT_FALSE(b.logged("SetStatusServerTimeVerifying").empty());
}

TEST(DeviceSectionsTest, TheBatteryReportsOnceAtTheStartAndLinksBecomeInvokeInputs) {
  DeviceBooted b;
  const auto battery = b.logged("Battery(");
  ASSERT_EQ(battery.size(), 1u);
  EXPECT_NE(battery[0].find("UpdateBatteryInfo(0.8,2)"), std::string::npos) << battery[0];

  const auto link = common::data::invoke::InvokeUrlTools::parse("vantorel://profile?id=77");
  b.top->notifyInvoke(invokeObserver::InvokeInput{invokeObserver::InvokeInput::OpenUrl{link.get()}});
  const auto invoke = b.logged("Invoke");
  ASSERT_EQ(invoke.size(), 1u);
  EXPECT_NE(invoke[0].find("OpenUrl(PlayerProfile(77))"), std::string::npos) << invoke[0];
}

TEST(DeviceSectionsTest, DisposalTakesTheTopObjectsListenersOff) {
  DeviceBooted b;
  EXPECT_GT(b.application.listenerCount(), 0u);
  b.top->dispose();
  b.top.reset();
  EXPECT_EQ(b.application.listenerCount(), 0u);
}

TEST(DeviceSectionsTest, TheAchievementSectionSignsInWithTheConfiguredClientIdOnlyWhereTheKitOffersIt) {
  const testsupport::ScopedSettings settings({{config::setting::SettingKey::GoogleClientId, "cid-7.apps.example"}});
  {
    // The headless kit is unavailable: the empty platform, and no sign-in
    // extension is started.
    DeviceBooted b;
    EXPECT_TRUE(b.extensions.googleId->asked.clientIds.empty());
  }
  DeviceBooted b(true);
  EXPECT_EQ(b.extensions.googleId->asked.clientIds, std::vector<std::string>{"cid-7.apps.example"});
}

}  // namespace
}  // namespace vavuzav::context
