// The native extension layer: statuses reach listeners only when the
// queue is pumped, a disposed context delivers and answers nothing, and the
// host answers none for an extension the device lacks; the headless
// game-services kit and account sign-in answer by their scripts, and the
// publisher SDK from its settings.
#include "platform/extension/ExtensionContext.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lang/SecretText.hpp"
#include "lang/TextError.hpp"
#include "platform/EventQueue.hpp"
#include "platform/extension/ExtensionHost.hpp"
#include "platform/extension/GameServicesStandIn.hpp"
#include "platform/extension/GoogleIdStandIn.hpp"
#include "platform/extension/HeadlessExtensions.hpp"
#include "platform/extension/ScriptedExtensionContext.hpp"

namespace platform::extension {
namespace {

using Lines = std::vector<std::string>;

// A status raised inside a call or outside it waits in the queue until the pump, and both then
// arrive in the order they were raised.
TEST(ExtensionContextTest, StatusesArriveBetweenFramesInOrderNeverInsideTheCall) {
  EventQueue queue;
  ScriptedExtensionContext c("ext", "", queue);
  Lines heard;
  // Declared before the first listener so that its lambda can refer to it. It gets its value when
  // the second listener is added, well before any status is delivered.
  std::uint64_t second = 0;
  c.addStatusListener([&](const StatusEvent& s) {
    heard.push_back("1:" + s.code + "/" + s.level);
    c.removeStatusListener(second);  // removed while the status runs: not called
  });
  second = c.addStatusListener([&](const StatusEvent& s) { heard.push_back("2:" + s.code); });
  // The status is raised before the call returns, which is the case where a listener could be run
  // too early.
  c.answerWith("start", [&](const std::vector<ExtensionValue>&) {
    c.raiseStatus("done", "ok");
    return ExtensionValue::boolean(true);
  });
  EXPECT_TRUE(c.call("start", {ExtensionValue::text("x")}).asBoolean());
  c.raiseStatus("more", "");
  EXPECT_TRUE(heard.empty());
  queue.pump();
  // No line starts with "2:", since the first listener removed the second during "done". The empty
  // level leaves "1:more/" with nothing after the slash.
  EXPECT_EQ(heard, (Lines{"1:done/ok", "1:more/"}));
  ASSERT_EQ(c.calls().size(), 1u);
  EXPECT_EQ(c.calls()[0].arguments, std::vector<ExtensionValue>{ExtensionValue::text("x")});
  // A call without a script answers none instead of throwing. It comes after the check of the call
  // count, which expects just the one scripted call.
  EXPECT_TRUE(c.call("unscripted").isNone());
}

// The status is raised before dispose() and pumped after the last reference here is gone, so
// delivery has to check the state of the context at the time of the pump.
TEST(ExtensionContextTest, ADisposedContextDeliversNothingAndRefusesCalls) {
  EventQueue queue;
  Lines heard;
  {
    auto c = std::make_shared<ScriptedExtensionContext>("ext.id", "", queue);
    c->addStatusListener([&](const StatusEvent& s) { heard.push_back(s.code); });
    c->raiseStatus("late", "");
    c->dispose();
    // A try block instead of EXPECT_THROW, because the message is checked too: it must name the
    // extension's id.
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
  // The host's set of extensions is reached through static calls and outlives a test, so each test
  // that uses it clears it at the start and at the end.
  ExtensionHost::clear();
  EXPECT_EQ(ExtensionHost::create("vavuzav.ane.getbuild", ""), nullptr);
  HeadlessExtensions::install(queue, {.model = "Model X", .release = "2.5"});
  auto build = ExtensionHost::create("vavuzav.ane.getbuild", "");
  ASSERT_NE(build, nullptr);
  EXPECT_EQ(build->call("getModel").asText(), "Model X");
  EXPECT_EQ(build->call("getVersionRelease").asText(), "2.5");
  // Installing the headless set does not make the host answer for every id: one outside the set
  // still gives null.
  EXPECT_EQ(ExtensionHost::create("jp.halvern.LumoraANE", "Push"), nullptr);
  auto services = ExtensionHost::create(HeadlessExtensions::kVendorGameServices, "");
  // Here the context exists and the answer is false, which differs from an extension the device
  // lacks, where create() itself gives null.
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

TEST(ExtensionContextTest, TheHeadlessGameServicesKitIsUnavailableUntilScriptedAndRecordsWhatItWasAsked) {
  EventQueue queue;
  ExtensionHost::clear();
  const auto installed = HeadlessExtensions::install(queue, {});
  auto kit = ExtensionHost::create(GameServicesStandIn::kId, "");
  ASSERT_NE(kit, nullptr);
  std::vector<StatusEvent> heard;
  kit->addStatusListener([&](const StatusEvent& s) { heard.push_back(s); });
  const ExtensionValue googlePlayGames = ExtensionValue::text(GameServicesStandIn::kGooglePlayGames);
  EXPECT_FALSE(kit->call("isSupported").asBoolean());
  EXPECT_FALSE(kit->call("isServiceSupported", {googlePlayGames}).asBoolean());
  kit->call("signIn");
  queue.drain();
  // An unavailable kit raises no status for a sign-in, not even a failure.
  EXPECT_TRUE(heard.empty());

  auto& script = installed.gameServices->script;
  script.available = true;
  script.signIn = GameServicesStandIn::Answer::Fail;
  script.signInFailureMessage = "cancelled";
  // One achievement already unlocked and one only revealed, so the two must be told apart in the
  // listing below.
  script.achievements = {{"g1", GameServicesStandIn::kStateUnlocked}, {"g2", GameServicesStandIn::kStateRevealed}};
  EXPECT_TRUE(kit->call("isSupported").asBoolean());
  EXPECT_TRUE(kit->call("isServiceSupported", {googlePlayGames}).asBoolean());
  EXPECT_FALSE(kit->call("isServiceSupported", {ExtensionValue::text("gameCenter")}).asBoolean());
  EXPECT_TRUE(kit->call("getCurrentPlayer").isNone());
  kit->call("signIn");
  kit->call("loadAchievements");
  kit->call("unlockAchievement", {ExtensionValue::text("g2")});
  kit->call("unlockAchievement", {ExtensionValue::text("g1")});
  EXPECT_TRUE(heard.empty());
  queue.pump();
  // Four requests but two statuses: the sign-in and the load are reported, while the unlocks raise
  // nothing and are seen only in the asked record.
  ASSERT_EQ(heard.size(), 2U);
  EXPECT_EQ(heard[0].code, "signInFailed");
  EXPECT_EQ(heard[0].level, GameServicesStandIn::kSignInFailedType);
  EXPECT_EQ(kit->call("getSignInFailureMessage").asText(), "cancelled");
  EXPECT_EQ(heard[1].code, "achievementsLoaded");
  // The listing gives g1 and g2 different states, although an unlock of g2 was asked for after the
  // load.
  EXPECT_EQ(kit->call("getAchievements").toString(), "[{id:\"g1\",state:0},{id:\"g2\",state:1}]");
  script.currentPlayerId = "p-1";
  // The player is read from the script at the time of the call. No status or pump is needed, and
  // the failed sign-in does not stand in the way.
  EXPECT_EQ(kit->call("getCurrentPlayer").member("id")->asText(), "p-1");
  const auto& asked = installed.gameServices->asked;
  // Sign-in was called twice, but the one made while the kit was unavailable is not counted.
  EXPECT_EQ(asked.signIns, 1);
  EXPECT_EQ(asked.loads, 1);
  // Kept in the order of the calls, and g1 is recorded even though the script has it unlocked
  // already.
  EXPECT_EQ(asked.reported, (Lines{"g2", "g1"}));

  // The account sign-in answers by its statuses.
  auto google = ExtensionHost::create(GoogleIdStandIn::kId, "");
  ASSERT_NE(google, nullptr);
  std::vector<StatusEvent> googleHeard;
  google->addStatusListener([&](const StatusEvent& s) { googleHeard.push_back(s); });
  installed.googleId->script.token = lang::SecretText("tok-9");
  google->call("initialize", {ExtensionValue::text("client-1")});
  // Giving the client id does not sign anyone in.
  EXPECT_FALSE(google->call("isSignIn").asBoolean());
  google->call("signIn");
  // Asked before the sign-in has been reported. The two answers still arrive in the order of the
  // calls, and the second carries the scripted token as its level.
  google->call("getIdToken");
  queue.pump();
  ASSERT_EQ(googleHeard.size(), 2U);
  EXPECT_EQ(googleHeard[0].code, "signInSuccess");
  EXPECT_EQ(googleHeard[1].code, "getIdTokenSuccess");
  EXPECT_EQ(googleHeard[1].level, "tok-9");
  EXPECT_TRUE(google->call("isSignIn").asBoolean());
  EXPECT_EQ(installed.googleId->asked.clientIds, Lines{"client-1"});
  EXPECT_EQ(installed.googleId->asked.tokenRequests, 1);
  ExtensionHost::clear();
}

// Each setting is given a value that can be recognised in the answers, so the test shows which
// setting feeds which field.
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
  // One status for each of the five calls, in the order they were made.
  ASSERT_EQ(heard.size(), 5u);
  EXPECT_EQ(heard[0].code, "INITCALLBACK");
  EXPECT_EQ(heard[0].level, "true");
  EXPECT_EQ(heard[1].code, "RECEIVECLIENTID");
  EXPECT_EQ(heard[1].level, "push-7");
  EXPECT_EQ(heard[2].code, "LOGINCALLBACK");
  // The game and channelNo fields come from the properties "game" and "channelType", the rest from
  // the user id and login token settings.
  EXPECT_EQ(heard[2].level, R"({"status":"1","userId":"user\"1","game":"vt","channelNo":"110006","token":"tok"})");
  EXPECT_EQ(heard[3].code, "LOGOUTCALLBACK");
  EXPECT_EQ(heard[4].code, "QUITCALLBACK");
  // The one device id fills all four identifier fields, and osVer is the release setting.
  EXPECT_EQ(sdk->call("getDeviceInfo", {ExtensionValue::text("1")}).asText(),
            R"({"imei":"dev","androidId":"dev","oaid":"dev","mac":"dev","terminInfo":"Headless","osVer":"9"})");
  EXPECT_TRUE(sdk->call("getDeviceInfo", {ExtensionValue::text("2")}).isNone());
  EXPECT_EQ(sdk->call("getPropertiesValue", {ExtensionValue::text("media")}).asText(), "m1");
  // An entry without a value reads as empty text, not as none.
  EXPECT_EQ(sdk->call("getPropertiesValue", {ExtensionValue::text("broken")}).asText(), "");
  ExtensionHost::clear();
}

}  // namespace
}  // namespace platform::extension
