// The native extension layer: statuses reach listeners only when the
// queue is pumped, a disposed context delivers and answers nothing, and the
// host answers none for an extension the device lacks; the headless
// publisher SDK answers from its settings.
#include "platform/extension/ExtensionContext.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lang/SecretText.hpp"
#include "lang/TextError.hpp"
#include "platform/EventQueue.hpp"
#include "platform/extension/ExtensionHost.hpp"
#include "platform/extension/HeadlessExtensions.hpp"
#include "platform/extension/ScriptedExtensionContext.hpp"

namespace platform::extension {
namespace {

using Lines = std::vector<std::string>;

TEST(ExtensionContextTest, StatusesArriveBetweenFramesInOrderNeverInsideTheCall) {
  EventQueue queue;
  ScriptedExtensionContext c("ext", "", queue);
  Lines heard;
  std::uint64_t second = 0;
  c.addStatusListener([&](const StatusEvent& s) {
    heard.push_back("1:" + s.code + "/" + s.level);
    c.removeStatusListener(second);  // removed while the status runs: not called
  });
  second = c.addStatusListener([&](const StatusEvent& s) { heard.push_back("2:" + s.code); });
  c.answerWith("start", [&](const std::vector<ExtensionValue>&) {
    c.raiseStatus("done", "ok");
    return ExtensionValue::boolean(true);
  });
  EXPECT_TRUE(c.call("start", {ExtensionValue::text("x")}).asBoolean());
  c.raiseStatus("more", "");
  EXPECT_TRUE(heard.empty());
  queue.pump();
  EXPECT_EQ(heard, (Lines{"1:done/ok", "1:more/"}));
  ASSERT_EQ(c.calls().size(), 1u);
  EXPECT_EQ(c.calls()[0].arguments, std::vector<ExtensionValue>{ExtensionValue::text("x")});
  EXPECT_TRUE(c.call("unscripted").isNone());
}

TEST(ExtensionContextTest, ADisposedContextDeliversNothingAndRefusesCalls) {
  EventQueue queue;
  Lines heard;
  {
    auto c = std::make_shared<ScriptedExtensionContext>("ext.id", "", queue);
    c->addStatusListener([&](const StatusEvent& s) { heard.push_back(s.code); });
    c->raiseStatus("late", "");
    c->dispose();
    try {
      c->call("f");
      ADD_FAILURE() << "a disposed context answered";
    } catch (const lang::TextError& e) {
      EXPECT_NE(std::string(e.what()).find("ext.id"), std::string::npos) << e.what();
    }
  }
  // The posted status outlives the context and finds it disposed.
  queue.pump();
  EXPECT_TRUE(heard.empty());
}

TEST(ExtensionContextTest, TheHostAnswersNoneForAnExtensionTheDeviceLacks) {
  EventQueue queue;
  ExtensionHost::clear();
  EXPECT_EQ(ExtensionHost::create("vavuzav.ane.getbuild", ""), nullptr);
  HeadlessExtensions::install(queue, {.model = "Model X", .release = "2.5"});
  auto build = ExtensionHost::create("vavuzav.ane.getbuild", "");
  ASSERT_NE(build, nullptr);
  EXPECT_EQ(build->call("getModel").asText(), "Model X");
  EXPECT_EQ(build->call("getVersionRelease").asText(), "2.5");
  EXPECT_EQ(ExtensionHost::create("jp.halvern.LumoraANE", "Push"), nullptr);
  auto services = ExtensionHost::create(HeadlessExtensions::kVendorGameServices, "");
  EXPECT_FALSE(services->call("isSupported").asBoolean());

  // The headless battery reports after a request, between frames.
  auto battery = ExtensionHost::create(HeadlessExtensions::kVendorBattery, "");
  Lines heard;
  battery->addStatusListener([&](const StatusEvent& s) { heard.push_back(s.code); });
  battery->call("getBatteryInfo");
  EXPECT_TRUE(heard.empty());
  queue.pump();
  EXPECT_EQ(heard, Lines{HeadlessExtensions::kBatteryInfoStatus});
  EXPECT_EQ(battery->call("getBatteryLevel").asNumber(), 100);
  ExtensionHost::clear();
}

TEST(ExtensionContextTest, TheHeadlessPublisherSdkAnswersFromItsSettings) {
  EventQueue queue;
  ExtensionHost::clear();
  HeadlessExtensions::install(queue, {.release = "9",
                                      .publisherUserId = "user\"1",
                                      .publisherLoginToken = lang::SecretText("tok"),
                                      .publisherDeviceId = lang::SecretText("dev"),
                                      .publisherPushId = "push-7",
                                      .publisherProperties = "game=vt;channelType=110006\nmedia=m1\r\nbroken"});
  auto sdk = ExtensionHost::create(HeadlessExtensions::kPublisherSdk, "");
  ASSERT_NE(sdk, nullptr);
  std::vector<StatusEvent> heard;
  sdk->addStatusListener([&](const StatusEvent& s) { heard.push_back(s); });
  sdk->call("init", {ExtensionValue::text("x")});
  sdk->call("initGetui");
  sdk->call("login");
  sdk->call("logout");
  sdk->call("quit");
  EXPECT_TRUE(heard.empty());
  queue.pump();
  ASSERT_EQ(heard.size(), 5u);
  EXPECT_EQ(heard[0].code, "INITCALLBACK");
  EXPECT_EQ(heard[0].level, "true");
  EXPECT_EQ(heard[1].code, "RECEIVECLIENTID");
  EXPECT_EQ(heard[1].level, "push-7");
  EXPECT_EQ(heard[2].code, "LOGINCALLBACK");
  EXPECT_EQ(heard[2].level,
            R"({"status":"1","userId":"user\"1","game":"vt","channelNo":"110006","token":"tok"})");
  EXPECT_EQ(heard[3].code, "LOGOUTCALLBACK");
  EXPECT_EQ(heard[4].code, "QUITCALLBACK");
  EXPECT_EQ(sdk->call("getDeviceInfo", {ExtensionValue::text("1")}).asText(),
            R"({"imei":"dev","androidId":"dev","oaid":"dev","mac":"dev","terminInfo":"Headless","osVer":"9"})");
  EXPECT_TRUE(sdk->call("getDeviceInfo", {ExtensionValue::text("2")}).isNone());
  EXPECT_EQ(sdk->call("getPropertiesValue", {ExtensionValue::text("media")}).asText(), "m1");
  EXPECT_EQ(sdk->call("getPropertiesValue", {ExtensionValue::text("broken")}).asText(), "");
  ExtensionHost::clear();
}

}  // namespace
}  // namespace platform::extension
