// The publisher SDK's wrapper on a scripted extension: the native function
// and arguments of each operation, the statuses as CallBack events, the
// single instance and a device without the extension.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "com/tovax/kestrunaar/KestrunSDKExtension.hpp"
#include "lang/TextError.hpp"
#include "platform/EventQueue.hpp"
#include "platform/extension/ExtensionHost.hpp"
#include "platform/extension/ScriptedExtensionContext.hpp"
#include "vavuzav/channels/KestrunSDKExtension.hpp"
#include "vavuzav/channels/PublisherProperties.hpp"

namespace com::tovax::kestrunaar {
namespace {

using platform::extension::ExtensionHost;
using platform::extension::ExtensionValue;
using platform::extension::ScriptedExtensionContext;
using Call = ScriptedExtensionContext::Call;
using Lines = std::vector<std::string>;

// Plays the device: a factory under the extension's id hands out scripted contexts, and trace
// lines are collected. The queue is declared first, so it is destroyed after the contexts built on
// it.
struct Fixture {
  platform::EventQueue queue;
  std::vector<std::shared_ptr<ScriptedExtensionContext>> contexts;
  Lines trace;

  Fixture() {
    // Each request appends a context, so the size of contexts counts how often the host was asked
    // for one.
    ExtensionHost::registerExtension(std::string(KestrunSDKExtension::kExtensionId), [this](const std::string& type) {
      contexts.push_back(
          std::make_shared<ScriptedExtensionContext>(std::string(KestrunSDKExtension::kExtensionId), type, queue));
      return contexts.back();
    });
    KestrunSDKExtension::setTrace([this](const std::string& line) { trace.push_back(line); });
  }
  // The factory and the trace callback capture this fixture, so both must be gone before its
  // members are; the single instance is released first, while the queue and the contexts still
  // exist.
  ~Fixture() {
    KestrunSDKExtension::releaseInstance();
    KestrunSDKExtension::setTrace({});
    ExtensionHost::clear();
  }
  // The newest context. The vector must not be empty, so a test calls getInstance before using
  // this.
  ScriptedExtensionContext& context() { return *contexts.back(); }
};

ExtensionValue t(const char* s) { return ExtensionValue::text(s); }

TEST(KestrunSDKExtensionTest, EachOperationCallsItsNativeFunctionWithItsArguments) {
  Fixture f;
  auto& sdk = KestrunSDKExtension::getInstance();
  ASSERT_EQ(f.contexts.size(), 1u);
  EXPECT_EQ(f.context().type(), "");
  sdk.init("init text");
  sdk.initGetui();
  sdk.getuiTurnOnPush();
  sdk.getuiTurnOffPush();
  sdk.login();
  sdk.logout();
  sdk.quit();
  sdk.helper("a", "b", "c");
  sdk.helperIos("a");
  // These two calls reach different native functions: the first goes to showStoreReview without
  // arguments, the second hands its text to openMarketReview.
  sdk.showStoreReview("");
  sdk.showStoreReview("market");
  // The next three share the native function start and differ only in the arguments they give it.
  sdk.showPrivacyIos();
  sdk.showLicenseIos();
  sdk.showMicroCommunityIos("m");
  sdk.tapComment();
  sdk.channelStore();
  sdk.levelUpReport("{}");
  sdk.eventReport("x", "y", "z");
  const std::vector<Call> expected{
      {"init", {t("init text")}},
      {"initGetui", {}},
      {"getuiTurnOnPush", {}},
      {"getuiTurnOffPush", {}},
      {"login", {}},
      {"logout", {}},
      {"quit", {}},
      {"helper", {t("a"), t("b"), t("c")}},
      {"helper", {t("a")}},
      {"showStoreReview", {}},
      {"openMarketReview", {t("market")}},
      {"start", {t("Privacy"), t("")}},
      {"start", {t("License"), t("")}},
      {"start", {t("MicroCommunity"), t("m")}},
      {"tapComment", {}},
      {"channelStore", {}},
      {"levelUpReport", {t("{}")}},
      {"eventReport", {t("x"), t("y"), t("z")}},
  };
  // The whole log is compared, so a missing, extra or reordered native call fails, as would a call
  // made while the wrapper was being created.
  EXPECT_EQ(f.context().calls(), expected);
}

TEST(KestrunSDKExtensionTest, OneWrapperAndOneContextUntilReset) {
  Fixture f;
  auto* first = &KestrunSDKExtension::getInstance();
  EXPECT_EQ(&KestrunSDKExtension::getInstance(), first);
  EXPECT_EQ(f.contexts.size(), 1u);
  // The replacement takes its context at once: there are two before getInstance is called again.
  KestrunSDKExtension::resetInstance();
  EXPECT_EQ(f.contexts.size(), 2u);
  EXPECT_EQ(f.contexts[0]->statusListenerCount(), 0u);
  EXPECT_FALSE(KestrunSDKExtension::getInstance().isInited());
}

TEST(KestrunSDKExtensionTest, NoContextFailsAndTheNextRequestTriesAgain) {
  ExtensionHost::clear();
  vavuzav::channels::PublisherProperties::installReader({});
  try {
    KestrunSDKExtension::getInstance();
    FAIL() << "no extension gave a wrapper";
  } catch (const lang::TextError& e) {
    EXPECT_EQ(e.text(), "extCtx is null.");
  }
  Fixture f;  // the extension appears
  // The failed attempt must leave no half-made instance behind: this request goes to the new
  // factory and obtains exactly one context.
  EXPECT_NO_THROW(KestrunSDKExtension::getInstance());
  EXPECT_EQ(f.contexts.size(), 1u);
}

TEST(KestrunSDKExtensionTest, KnownStatusesBecomeCallBacksBetweenFramesUnknownOnesNothing) {
  Fixture f;
  auto& sdk = KestrunSDKExtension::getInstance();
  std::vector<std::pair<std::string, std::string>> heard;
  const Lines types{"INITCALLBACK",  "LOGINCALLBACK",   "LOGOUTCALLBACK", "QUITCALLBACK",
                    "RECEIVECLIENTID", "TOKEN_SUCCESS", "EXCHANGECALLBACK", "UNLOCKCALLBACK",
                    "RECEIVECLIENTIDBACK", "somethingElse"};
  for (const auto& type : types) {
    // Listeners are added for all ten names, so silence on the last four comes from the wrapper
    // and not from a missing listener.
    sdk.addEventListener(type, [&heard](const CallBack& e) { heard.emplace_back(e.type, e.callBackString); });
  }
  for (const auto& code : types) f.context().raiseStatus(code, "p-" + code);
  // Raising a status only queues it; neither the events nor the inited flag change until the queue
  // is drained.
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(sdk.isInited());
  f.queue.drain();
  const std::vector<std::pair<std::string, std::string>> expected{
      {"INITCALLBACK", "p-INITCALLBACK"},      {"LOGINCALLBACK", "p-LOGINCALLBACK"},
      {"LOGOUTCALLBACK", "p-LOGOUTCALLBACK"},  {"QUITCALLBACK", "p-QUITCALLBACK"},
      {"RECEIVECLIENTID", "p-RECEIVECLIENTID"}, {"TOKEN_SUCCESS", "p-TOKEN_SUCCESS"}};
  EXPECT_EQ(heard, expected);
  // The constant's value differs from its name: the text RECEIVECLIENTIDBACK, raised and listened
  // for above, produced no event, while RECEIVECLIENTID did.
  EXPECT_EQ(CallBack::RECEIVECLIENTIDBACK, "RECEIVECLIENTID");
  EXPECT_TRUE(sdk.isInited());
}

TEST(KestrunSDKExtensionTest, AFailedInitialisationStillCountsAsInitedAndDisposeStopsListening) {
  Fixture f;
  auto& sdk = KestrunSDKExtension::getInstance();
  Lines heard;
  const auto id = sdk.addEventListener(CallBack::INITCALLBACK, [&](const CallBack& e) { heard.push_back(e.callBackString); });
  f.context().raiseStatus("INITCALLBACK", "false");
  f.queue.drain();
  // The status carries false, yet its arrival alone sets the flag.
  EXPECT_TRUE(sdk.isInited());
  EXPECT_EQ(heard, Lines{"false"});
  EXPECT_EQ(f.trace, Lines{"INITCALLBACK false"});
  sdk.removeEventListener(id);
  f.context().raiseStatus("INITCALLBACK", "true");
  f.queue.drain();
  EXPECT_EQ(heard, Lines{"false"});
  sdk.addEventListener(CallBack::LOGINCALLBACK, [&](const CallBack& e) { heard.push_back(e.callBackString); });
  // The login listener is still registered, so it is dispose that keeps the next status from being
  // heard.
  sdk.dispose();
  f.context().raiseStatus("LOGINCALLBACK", "{}");
  f.queue.drain();
  EXPECT_EQ(heard, Lines{"false"});
}

TEST(KestrunSDKExtensionTest, DeviceInfoAndProperties) {
  Fixture f;
  auto& sdk = KestrunSDKExtension::getInstance();
  EXPECT_TRUE(sdk.getDeviceInfo("1").isNone());  // unscripted: the call answers none
  f.context().answer("getDeviceInfo", t("{\"imei\":\"i\"}"));
  EXPECT_EQ(sdk.getDeviceInfo("1"), lang::Some(std::string("{\"imei\":\"i\"}")));
  EXPECT_EQ(f.context().calls().back(), (Call{"getDeviceInfo", {t("1")}}));
  f.context().answerWith("getDeviceInfo",
                         [](const std::vector<ExtensionValue>&) -> ExtensionValue { throw std::runtime_error("boom"); });
  // The wrapper catches the native failure, answers none and traces the message straight after the
  // word error, with no space. As the sole trace line, it also shows that the earlier unscripted
  // call traced nothing.
  EXPECT_TRUE(sdk.getDeviceInfo("1").isNone());
  EXPECT_EQ(f.trace, Lines{"getDeviceInfo errorboom"});
  // The configuration reads the publisher properties through the wrapper.
  f.context().answerWith("getPropertiesValue", [](const std::vector<ExtensionValue>& a) {
    return ExtensionValue::text(a.at(0).asText() == "channelType" ? "110006" : "");
  });
  EXPECT_EQ(vavuzav::channels::PublisherProperties::get("channelType"), "110006");
  EXPECT_EQ(f.context().calls().back(), (Call{"getPropertiesValue", {t("channelType")}}));
}

TEST(KestrunSDKExtensionTest, ThePlayersRankUpReportsReachTheSdkWhileTheWrapperExists) {
  // Another class of the same name, from the channels namespace. Its instance is used beyond the
  // fixture's block, so its reports are cleared at the end.
  auto& recorder = vavuzav::channels::KestrunSDKExtension::getInstance();
  const std::string report = R"({"zoneId":"~","roleId":1234567,"roleName":"n","roleLevel":"12","zoneName":"~","roleCTime":1700000000000})";
  {
    Fixture f;
    KestrunSDKExtension::getInstance();
    recorder.levelUpReport(report);
    EXPECT_EQ(f.context().calls().back(), (Call{"levelUpReport", {ExtensionValue::text(report)}}));
    KestrunSDKExtension::releaseInstance();
    // Counted after the release, so that a native call made by releasing could not disturb the
    // comparison. The fixture's own pointer keeps the context readable.
    const std::size_t calls = f.context().calls().size();
    recorder.levelUpReport(report);
    EXPECT_EQ(f.context().calls().size(), calls);
  }
  recorder.clearReports();
}

}  // namespace
}  // namespace com::tovax::kestrunaar
