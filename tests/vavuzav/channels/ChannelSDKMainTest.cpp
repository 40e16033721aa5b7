// The channel holder: which channel it picks and when, what it forwards
// before and after its first init, its shortcut for a logged-in channel,
// the disposal of its channel with the holder, and whether the SDK counts
// as started.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "com/tovax/kestrunaar/KestrunSDKExtension.hpp"
#include "platform/EventQueue.hpp"
#include "platform/extension/ExtensionHost.hpp"
#include "platform/extension/ScriptedExtensionContext.hpp"
#include "vavuzav/channels/ChannelSDKMain.hpp"
#include "vavuzav/channels/dummy/ChannelSDKDummy.hpp"
#include "vavuzav/channels/support/RecordingChannel.hpp"
#include "vavuzav/config/core/DevConfig.hpp"

namespace vavuzav::channels {
namespace {

using config::core::DevConfig;
using config::kind::RemoteKind;
using Lines = std::vector<std::string>;

// Gives each test a clean DevConfig and a holder whose real channel only records its calls.
// Declare it before any holder, because the holder's factory keeps a pointer to it.
struct Fixture {
  // Shared with the channel, so a test can still read the calls, including "dispose", after the
  // channel is gone.
  std::shared_ptr<vztest::RecordingChannel::Log> log = std::make_shared<vztest::RecordingChannel::Log>();
  int made = 0;

  // Both settings are static and shared by the whole program, so a value left by another test
  // would change which channel is picked.
  Fixture() {
    DevConfig::sdkDummy = false;
    DevConfig::sdkHandler.reset();
  }
  // Clearing the handler here may release the last reference to a holder. That happens while log
  // and made still exist, since members are destroyed after this body.
  ~Fixture() {
    DevConfig::sdkDummy = false;
    DevConfig::sdkHandler.reset();
  }
  std::shared_ptr<ChannelSDKMain> holder(RemoteKind kind) {
    return std::make_shared<ChannelSDKMain>(std::move(kind), [this]() -> std::unique_ptr<ChannelSDKImpl> {
      // Counts how often the factory runs, which tells the tests whether and when the publisher
      // channel was made.
      ++made;
      return std::make_unique<vztest::RecordingChannel>(log);
    });
  }
};

TEST(ChannelSDKMainTest, ThePublisherChannelOnlyForTheRealServerClientWithoutTheForcedDummy) {
  struct Case {
    RemoteKind kind;
    bool sdkDummy;
    bool publisher;
  };
  const Case cases[] = {{RemoteKind::RealRemote{}, false, true},
                        {RemoteKind::RealRemote{}, true, false},
                        {RemoteKind::DummyRemote{}, false, false},
                        {RemoteKind::EmptyRemote{}, false, false},
                        {RemoteKind::EmptyRemote{}, true, false}};
  for (const auto& c : cases) {
    Fixture f;
    // Must come after the Fixture, whose constructor sets the switch back to false.
    DevConfig::sdkDummy = c.sdkDummy;
    auto holder = f.holder(c.kind);
    // The switch counts when the holder is made, not when it picks.
    DevConfig::sdkDummy = !c.sdkDummy;
    // The channel is picked here, not in the holder's constructor.
    holder->init("text", nullptr, [] {});
    EXPECT_EQ(f.made, c.publisher ? 1 : 0) << c.kind.index() << " " << c.sdkDummy;
    EXPECT_EQ(dynamic_cast<dummy::ChannelSDKDummy*>(holder->sdk()) != nullptr, !c.publisher);
    EXPECT_EQ(DevConfig::sdkHandler, holder);
  }
}

// Callbacks passed in before init are dropped: they are neither answered nor kept for later, and
// none of the calls makes a channel.
TEST(ChannelSDKMainTest, BeforeTheFirstInitNothingIsForwardedAndTheQueriesAnswerFalseOrNone) {
  Fixture f;
  auto holder = f.holder(RemoteKind::RealRemote{});
  int answered = 0;
  holder->sdkLogin([&](const std::string&) { ++answered; });
  holder->sdkLoginManual([&](const std::string&) { ++answered; });
  holder->startLoginServer([&](const std::string&) { ++answered; });
  holder->sdKAgreePrivacyComplete([&](const std::string&) { ++answered; });
  holder->reset(nullptr);
  holder->update(5);
  holder->enterGame();
  EXPECT_EQ(answered, 0);
  EXPECT_EQ(f.made, 0);
  EXPECT_FALSE(holder->isSDKLoginOk());
  EXPECT_FALSE(holder->isRealSDK());
  EXPECT_TRUE(holder->getResponeLoginData().isNone());
  EXPECT_TRUE(holder->getResponeLoginReportData().isNone());
  EXPECT_EQ(holder->sdk(), nullptr);
  // Building a holder doesn't register it; the first init does.
  EXPECT_EQ(DevConfig::sdkHandler, nullptr);
}

// The first init resets the new channel and then starts its SDK. A later one only resets it, so
// "second" never reaches sdkInit, and the callback runs without waiting for onReady.
TEST(ChannelSDKMainTest, ASecondInitResetsTheChannelForTheNewSceneAndAnswersAtOnce) {
  Fixture f;
  auto holder = f.holder(RemoteKind::RealRemote{});
  int ready = 0;
  holder->init("first", nullptr, [&] { ++ready; });
  EXPECT_EQ(f.log->calls, (Lines{"reset", "sdkInit first"}));
  EXPECT_EQ(ready, 0);  // the channel answers when its SDK is ready
  // Plays the part of the SDK reporting that it is ready, which runs the callback given to the
  // first init.
  f.log->onReady();
  EXPECT_EQ(ready, 1);
  holder->init("second", nullptr, [&] { ++ready; });
  EXPECT_EQ(f.log->calls, (Lines{"reset", "sdkInit first", "reset"}));
  EXPECT_EQ(ready, 2);
  EXPECT_EQ(f.made, 1);
}

TEST(ChannelSDKMainTest, SdkLoginOfALoggedInChannelAnswersEmptyButTheManualLoginAlwaysForwards) {
  Fixture f;
  auto holder = f.holder(RemoteKind::RealRemote{});
  holder->init("", nullptr, [] {});
  // Drops the "reset" and "sdkInit" lines so that only the login calls are compared.
  f.log->calls.clear();
  Lines answers;
  holder->sdkLogin([&](const std::string& id) { answers.push_back("login:" + id); });
  EXPECT_EQ(f.log->calls, Lines{"sdkLogin"});
  f.log->loggedIn = true;
  // The channel is now logged in, so the holder answers with an empty id itself and no second
  // "sdkLogin" is recorded.
  holder->sdkLogin([&](const std::string& id) { answers.push_back("login:" + id); });
  holder->sdkLoginManual([&](const std::string& id) { answers.push_back("manual:" + id); });
  holder->update(7.5);
  holder->enterGame();
  // One answer only: the forwarded logins stay open because the recording channel doesn't answer
  // them here.
  EXPECT_EQ(answers, Lines{"login:"});
  EXPECT_EQ(f.log->calls, (Lines{"sdkLogin", "sdkLoginManual", "enterGame"}));
  EXPECT_EQ(f.log->updates, std::vector<double>{7.5});
  EXPECT_TRUE(holder->isRealSDK());
}

TEST(ChannelSDKMainTest, TheHolderDisposesItsChannel) {
  Fixture f;
  {
    auto holder = f.holder(RemoteKind::RealRemote{});
    holder->init("", nullptr, [] {});
    // After init the static handler refers to the holder too, so without this line the holder
    // would survive the end of the block and nothing would be disposed.
    DevConfig::sdkHandler.reset();
  }
  EXPECT_EQ(f.log->calls.back(), "dispose");
  EXPECT_EQ(std::count(f.log->calls.begin(), f.log->calls.end(), "dispose"), 1);
}

TEST(ChannelSDKMainTest, SdkIsInitedFollowsTheWrapperOrTheForcedDummy) {
  Fixture f;
  platform::EventQueue queue;
  std::shared_ptr<platform::extension::ScriptedExtensionContext> context;
  // The factory captures the local queue and context by reference, so it must be removed by
  // clear() before the test ends.
  platform::extension::ExtensionHost::registerExtension(
      "com.tovax.kestrunaar", [&](const std::string& type) {
        context = std::make_shared<platform::extension::ScriptedExtensionContext>("com.tovax.kestrunaar", type, queue);
        return context;
      });
  auto holder = f.holder(RemoteKind::DummyRemote{});
  EXPECT_FALSE(holder->sdkIsInited());
  // The second text is "false", yet the SDK counts as started once the queue has been drained: the
  // arrival of the status is what matters.
  context->raiseStatus("INITCALLBACK", "false");
  queue.drain();
  EXPECT_TRUE(holder->sdkIsInited());
  com::tovax::kestrunaar::KestrunSDKExtension::resetInstance();
  EXPECT_FALSE(holder->sdkIsInited());
  // Read when the question is asked, unlike the choice of channel, which uses the value from when
  // the holder was made. The wrapper was just reset, so the true answer comes from the switch
  // alone.
  DevConfig::sdkDummy = true;
  EXPECT_TRUE(holder->sdkIsInited());
  // The wrapper instance and the registered extensions outlive a test, so both are removed here
  // for the tests that follow.
  com::tovax::kestrunaar::KestrunSDKExtension::releaseInstance();
  platform::extension::ExtensionHost::clear();
}

}  // namespace
}  // namespace vavuzav::channels
