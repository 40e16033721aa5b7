// The push SDK's wrappers on a scripted extension: the native functions
// and their arguments, the status codes as events, and a device the SDK
// does not serve.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "jp/halvern/LumoraANE/LumoPluginBase.hpp"
#include "jp/halvern/LumoraANE/LumoPluginPush.hpp"
#include "platform/EventQueue.hpp"
#include "platform/extension/ExtensionHost.hpp"
#include "platform/extension/ScriptedExtensionContext.hpp"
#include "platform/runtime/ApplicationEvents.hpp"

namespace jp::halvern::LumoraANE {
namespace {

using platform::extension::ExtensionHost;
using platform::extension::ExtensionValue;
using platform::extension::ScriptedExtensionContext;
using Lines = std::vector<std::string>;

// Runs the push SDK's wrappers against scripted native contexts, with no device behind them. A
// wrapper asks the extension host for its context when it is built; the fixture's factory creates
// that context and keeps it, so a test can read the calls made, script answers and raise statuses.
// Going the other way, a status passes through the fixture's queue, the wrapper fetches any
// details with a native call, and listeners get a typed event. The device name given to the
// runtime decides whether native functions are reached at all. This helper builds the all-text
// records that such native calls answer with.
ExtensionValue record(std::vector<std::pair<std::string, std::string>> fields) {
  std::vector<std::pair<std::string, ExtensionValue>> out;
  for (auto& [k, v] : fields) out.emplace_back(k, ExtensionValue::text(v));
  return ExtensionValue::record(std::move(out));
}

// Sets up the host's registration for one test. The factory and the trace sink both capture this
// object, so it must stay where it was built and be declared before the wrappers that use it.
struct Fixture {
  platform::EventQueue queue;
  platform::runtime::HeadlessApplicationEvents runtime;
  std::vector<std::shared_ptr<ScriptedExtensionContext>> contexts;
  Lines trace;

  // Despite its name, the parameter carries the system's name and version, such as "Android 14" or
  // "iOS 17".
  explicit Fixture(std::string manufacturer = "Android 14") : runtime(std::move(manufacturer)) {
    ExtensionHost::registerExtension("jp.halvern.LumoraANE", [this](const std::string& type) {
      // Contexts are kept in the order the wrappers are built, so a test's index into them follows
      // its declarations.
      contexts.push_back(std::make_shared<ScriptedExtensionContext>("jp.halvern.LumoraANE", type, queue));
      return contexts.back();
    });
  }
  // The registration is shared by the whole process and its factory points into this fixture, so
  // it must not outlive it.
  ~Fixture() { ExtensionHost::clear(); }
  LumoPluginCore::Trace traceSink() {
    return [this](const std::string& line) { trace.push_back(line); };
  }
};

TEST(LumoPluginTest, OperationsCallTheirNativeFunctionsWithTheirArguments) {
  Fixture f;
  LumoPluginBase base(f.runtime, f.traceSink());
  LumoPluginPush push(f.runtime, f.traceSink());
  // Asserted rather than expected, because the lines below index both contexts.
  ASSERT_EQ(f.contexts.size(), 2u);
  EXPECT_EQ(f.contexts[0]->type(), "Base");
  EXPECT_EQ(f.contexts[1]->type(), "Push");
  EXPECT_EQ(f.trace, (Lines{"LumoPlugin is running on iOS or Android.", "LumoPlugin is running on iOS or Android."}));
  base.sendConversion("c");
  base.setSandbox(true);
  push.scheduleLocalNotificationByMsec("id", 5000, "text", LocalPushPriority::HIGH, 7, "extra");
  push.scheduleLocalNotificationByMsec("id", 1, "t", LocalPushPriority::NORMAL, 2, "e");
  push.focus();
  EXPECT_EQ(f.contexts[0]->functions(), (Lines{"sendConversion", "setSandbox"}));
  EXPECT_EQ(f.contexts[1]->functions(),
            (Lines{"scheduleLocalNotificationByMsec", "scheduleLocalNotificationByMsec", "focus"}));
  // The delay and the label reach the native side as plain numbers in the order given, and the
  // priority becomes a code: HIGH is sent as 1 and NORMAL, checked below, as 2.
  const auto& args = f.contexts[1]->calls()[0].arguments;
  EXPECT_EQ(args, (std::vector<ExtensionValue>{ExtensionValue::text("id"), ExtensionValue::number(5000),
                                               ExtensionValue::text("text"), ExtensionValue::number(1),
                                               ExtensionValue::number(7), ExtensionValue::text("extra")}));
  EXPECT_EQ(f.contexts[1]->calls()[1].arguments[3], ExtensionValue::number(2));
  // The switch answers a truth value only when the native side gives one.
  EXPECT_FALSE(push.isNotificationsEnabled());
  f.contexts[1]->answer("isRemoteNotificationEnabled", ExtensionValue::boolean(true));
  EXPECT_TRUE(push.isNotificationsEnabled());
  // The text "true" is not a truth value, so the answer falls back to false, as it does with no
  // answer scripted.
  f.contexts[1]->answer("isRemoteNotificationEnabled", ExtensionValue::text("true"));
  EXPECT_FALSE(push.isNotificationsEnabled());
}

TEST(LumoPluginTest, StatusesBecomeTypedEventsForTheirListeners) {
  Fixture f;
  LumoPluginPush push(f.runtime, f.traceSink());
  auto& c = *f.contexts.at(0);
  // Answers are scripted before any status is raised: a status names only what happened, and the
  // wrapper asks for the token or the message itself.
  c.answer("getToken", record({{"token", "tok-123"}}));
  // The time is deliberately unreadable: the event must still arrive, just without a date.
  c.answer("getPushLocalDataModel", record({{"scheduleId", "s"}, {"messageTitle", "T"}, {"messageText", "m"},
                                            {"millis", "not a number"}, {"labelId", "l"}, {"imagePath", "i"},
                                            {"extraText", "x"}}));
  Lines heard;
  auto listen = [&](std::string_view type) {
    // The listener copies the view, not its text, so the type passed in must outlive the listener;
    // the event classes' constants serve for that.
    push.addEventListener(type, [&heard, type](const LumoPluginPush::Event& e) {
      std::string line(type);
      // Both forms are recorded to show that reveal gives the real token while toString, which may
      // end up in a log, hides it.
      if (const auto* t = std::get_if<TokenEvent>(&e)) line += " " + t->token.reveal() + " " + t->toString();
      if (const auto* l = std::get_if<LocalPushEvent>(&e)) line += " " + l->scheduleId + (l->scheduledAt ? " at" : " no date");
      if (const auto* p = std::get_if<PushEnableChangedEvent>(&e)) line += " " + p->result.toString();
      if (const auto* p = std::get_if<CountryChangedEvent>(&e)) line += " " + p->result.toString();
      heard.push_back(line);
    });
  };
  listen(TokenEvent::RECEIVED_TOKEN);
  listen(RemotePushEvent::RECEIVED_FOREGROUND);
  listen(LocalPushEvent::RECEIVED_BACKGROUND);
  listen(PushEnableChangedEvent::RECEIVED);
  listen(CountryChangedEvent::RECEIVED);
  c.raiseStatus("LumoTokenEvent", "LumoTokenReceived");
  c.raiseStatus("LumoRemotePushEvent", "LumoRemotePushEventForeground");  // no record: nothing
  c.raiseStatus("LumoLocalPushEvent", "LumoLocalPushEventBackground");
  c.raiseStatus("LumoPushEnableChangedEvent", "LumoCallbackOK");
  c.raiseStatus("LumoCountryChangedEvent", "LumoCallbackNG");
  // Result codes are matched by exact case: "LumoCallbackok" is not the success code and is
  // reported as a failure.
  c.raiseStatus("LumoPushEnableChangedEvent", "LumoCallbackok");
  c.raiseStatus("SomethingElse", "LumoTokenReceived");
  // Listeners are checked only after the queue has delivered the statuses.
  f.queue.pump();
  // Seven statuses give five lines. The remote push without a record and the unknown status reach
  // no listener; a remote event would have shown up as its bare type.
  EXPECT_EQ(heard, (Lines{"LumoTokenReceived tok-123 [TokenEvent type=LumoTokenReceived token=(secret)]",
                          "LumoLocalPushEventBackground s no date", "LumoPushEnableChangedReceived SUCCESS",
                          "LumoCountryChangedReceived FAILURE", "LumoPushEnableChangedReceived FAILURE"}));
  // The missing record is traced instead, and as this is still the last line, the later statuses,
  // even the unknown one, traced nothing.
  EXPECT_EQ(f.trace.back(), "ERROR!!! pushRemote == null");
}

TEST(LumoPluginTest, OnlyAnAndroidDeviceIsFocused) {
  Fixture f("iOS 17");
  LumoPluginPush push(f.runtime, f.traceSink());
  // Called first, yet absent from the native calls below: on iOS focus is dropped, while startPush
  // goes through.
  push.focus();
  push.startPush("p");
  EXPECT_EQ(f.contexts.at(0)->functions(), Lines{"startPush"});
}

TEST(LumoPluginTest, OnAnUnsupportedDeviceNothingNativeIsCalled) {
  // No fixture here, so no extension is registered; the wrappers must get by without a context.
  platform::runtime::HeadlessApplicationEvents headless;  // "Linux"
  Lines trace;
  LumoPluginPush push(headless, [&](const std::string& line) { trace.push_back(line); });
  LumoPluginBase base(headless, [&](const std::string& line) { trace.push_back(line); });
  push.startPush("p");
  base.initFirebase();
  // The question itself traces a refusal, so it has to come before the trace is compared: two
  // lines from building the wrappers, then one for each of the three calls.
  EXPECT_FALSE(push.isNotificationsEnabled());
  EXPECT_EQ(trace, (Lines{"LumoPlugin is running on Unsupported Device.", "LumoPlugin is running on Unsupported Device.",
                          "Platform Linux is not supported.", "Platform Linux is not supported.",
                          "Platform Linux is not supported."}));
}

}  // namespace
}  // namespace jp::halvern::LumoraANE
