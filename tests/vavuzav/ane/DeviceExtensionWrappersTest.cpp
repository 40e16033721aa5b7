// The wrappers of the game's own device extensions: the build information
// with its fallback answers and the device-name header made from them, and
// the account sign-in's statuses as events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lang/Show.hpp"
#include "lang/TextError.hpp"
#include "platform/EventQueue.hpp"
#include "platform/extension/ExtensionHost.hpp"
#include "platform/extension/ScriptedExtensionContext.hpp"
#include "vavuzav/ane/GetBuild.hpp"
#include "vavuzav/ane/GetBuildDeviceHeaderSource.hpp"
#include "vavuzav/ane/GetBuildExtension.hpp"
#include "vavuzav/ane/GoogleIdAne.hpp"
#include "vavuzav/ane/GoogleIdExtension.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"

namespace vavuzav::ane {
namespace {

using platform::extension::ExtensionHost;
using platform::extension::ExtensionValue;
using platform::extension::ScriptedExtensionContext;
using Lines = std::vector<std::string>;

// Shared setup for these tests. GetBuild and ExtensionHost keep state outside any instance, so it
// is cleared on both sides of a test. The registered factories capture this and write to opened,
// which is why the host is cleared before the members go. The queue is declared first and so is
// destroyed after the contexts that were built on it.
struct Extensions {
  platform::EventQueue queue;
  std::vector<std::shared_ptr<ScriptedExtensionContext>> opened;
  Extensions() { GetBuild::reset(); }
  ~Extensions() {
    GetBuild::reset();
    ExtensionHost::clear();
  }
  // Registers a factory under the id. Each call adds a new context to opened before the script
  // fills in its answers, so opened.size() counts how often a context was really created and
  // opened[0] is the first of them.
  void offer(std::string_view id, std::function<void(ScriptedExtensionContext&)> script) {
    ExtensionHost::registerExtension(std::string(id), [this, id, script](const std::string& type) {
      opened.push_back(std::make_shared<ScriptedExtensionContext>(std::string(id), type, queue));
      script(*opened.back());
      return opened.back();
    });
  }
};

// Gives the value of the first DEVICE_NAME header. The "(none)" answer makes an absent header fail
// a comparison visibly, unlike "<unknown> <unknown>", which is a header made from fallbacks.
std::string deviceName(context::remote::DeviceHeaderSource& source) {
  for (const auto& h : context::remote::RemoteUtil::deviceHeaders(source)) {
    if (h.name == "DEVICE_NAME") return h.value;
  }
  return "(none)";
}

TEST(GetBuildTest, WithoutTheExtensionTheAnswersAreTheFallbacksAndTheHeaderIsUnknown) {
  Extensions x;
  GetBuild build;
  EXPECT_EQ(build.getModel(), "NONE_MODEL");
  EXPECT_EQ(build.getVersionRelease(), "NONE_VERSION_RELEASE");
  GetBuildDeviceHeaderSource source;
  EXPECT_EQ(deviceName(source), "<unknown> <unknown>");
}

TEST(GetBuildTest, OneContextServesEveryInstanceAndIsOpenedOnceTheExtensionAppears) {
  Extensions x;
  GetBuild missing;  // no extension yet: the next construction tries again
  x.offer(GetBuildExtension::kExtensionId, [](ScriptedExtensionContext& c) {
    c.answer("getModel", ExtensionValue::text("Pixel 7 Pro"));
    c.answer("getVersionRelease", ExtensionValue::text("14 beta"));
  });
  GetBuild first;
  GetBuild second;
  EXPECT_EQ(second.getModel(), "Pixel 7 Pro");
  // Two instances made after the registration share a single context. The earlier one, made with
  // nothing registered, left no lasting failure behind.
  EXPECT_EQ(x.opened.size(), 1u);
  EXPECT_TRUE(x.opened[0]->type().empty());
  // Blanks leave the model, not the release.
  GetBuildDeviceHeaderSource source;
  EXPECT_EQ(deviceName(source), "Pixel7Pro 14 beta");
  // The header source goes through the same shared context, so building the header opens no second
  // one.
  EXPECT_EQ(x.opened.size(), 1u);
}

TEST(GoogleIdAneTest, EachKnownStatusBecomesItsEventAndOthersNothing) {
  Extensions x;
  x.offer(GoogleIdExtension::kExtensionId,
          [](ScriptedExtensionContext& c) { c.answer("getSignInStatusCode", ExtensionValue::number(4)); });
  GoogleIdAne ane;
  // The wrapper opens its context during construction, so at(0) already has an entry here. It
  // throws if that ever stops being true.
  auto& context = *x.opened.at(0);
  Lines heard;
  for (const auto type : {GoogleIdEvent::SIGN_IN_SUCCESS, GoogleIdEvent::SIGN_IN_ERROR,
                          GoogleIdEvent::GET_ID_TOKEN_SUCCESS, GoogleIdEvent::GET_ID_TOKEN_ERROR}) {
    ane.addEventListener(type, [&](const GoogleIdEvent& e) { heard.push_back(e.toString()); });
  }
  ane.signIn();
  context.raiseStatus("signInSuccess", "ignored");
  context.raiseStatus("signInError", "network");
  context.raiseStatus("getIdTokenSuccess", "eyJtoken");
  context.raiseStatus("getIdTokenError", "denied");
  context.raiseStatus("somethingElse", "x");
  // The statuses are raised on a context built over this queue, so it is pumped before the heard
  // events are compared. The unknown status adds no fifth line, and the "ignored" detail of the
  // success status is dropped, leaving message=null.
  x.queue.pump();
  EXPECT_EQ(heard, (Lines{
                       "[GoogleIdEvent type=SIGN_IN_SUCCESS, idToken=null, statusCode=0, message=null]",
                       "[GoogleIdEvent type=SIGN_IN_ERROR, idToken=null, statusCode=4, message=network]",
                       "[GoogleIdEvent type=GET_ID_TOKEN_SUCCESS, idToken=(secret), statusCode=0, message=null]",
                       "[GoogleIdEvent type=GET_ID_TOKEN_ERROR, idToken=null, statusCode=0, message=denied]",
                   }));
  // The code is asked when the error status arrives.
  EXPECT_EQ(context.functions(), (Lines{"signIn", "getSignInStatusCode"}));
}

TEST(GoogleIdAneTest, TheTokenIsCarriedButNeverShown) {
  Extensions x;
  // An empty script is enough, because the token arrives as the detail of the status and not as
  // the answer to a call.
  x.offer(GoogleIdExtension::kExtensionId, [](ScriptedExtensionContext&) {});
  GoogleIdAne ane;
  lang::Option<GoogleIdEvent> got;
  ane.addEventListener(GoogleIdEvent::GET_ID_TOKEN_SUCCESS, [&](const GoogleIdEvent& e) { got = lang::Some(e); });
  x.opened.at(0)->raiseStatus("getIdTokenSuccess", "eyJtoken");
  x.queue.pump();
  // An assertion that stops the test, since the lines below read the option's content.
  ASSERT_TRUE(got.isSome());
  EXPECT_EQ(got.get().idToken.get().reveal(), "eyJtoken");
  EXPECT_EQ(got.get().toString().find("eyJ"), std::string::npos);
}

// Unlike GetBuild, which falls back to fixed answers, this wrapper cannot be constructed without
// its extension.
TEST(GoogleIdAneTest, WithoutItsExtensionConstructionFailsNamingIt) {
  Extensions x;
  try {
    GoogleIdAne ane;
    ADD_FAILURE() << "constructed without the extension";
  } catch (const lang::TextError& e) {
    EXPECT_NE(std::string(e.what()).find("vavuzav.ane.googleId"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace vavuzav::ane
