// The open-URL observer: which invocations pass, the one-second repetition
// window measured from the invocation just before, links that parse to
// nothing or fail (the error leaves the handler), and what its log lines
// leave out.
#include "vavuzav/context/invokeObserver/InvokeObserver.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/Clock.hpp"
#include "lang/Show.hpp"
#include "platform/runtime/ApplicationEvents.hpp"
#include "support/NoteCapture.hpp"
#include "support/Raised.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::invokeObserver {
namespace {

using Lines = std::vector<std::string>;

// The observer is reached through static calls and its state outlives a test, so the fixture
// resets it on both sides. Its callback captures this and appends to passed, so the reset in the
// destructor also has to come before the fixture's members go.
struct Fixture {
  platform::runtime::HeadlessApplicationEvents events;
  lang::VirtualClock clock{1'700'000'000'000.0};
  Lines passed;

  explicit Fixture(bool developer = false) {
    // Must come before initialize: only the first initialization registers, so one left over from
    // another test would keep this fixture's events unheard.
    InvokeObserver::reset();
    InvokeObserver::initialize(
        events, clock, [this](const InvokeInput& in) { passed.push_back(lang::show(in)); }, developer);
  }
  ~Fixture() { InvokeObserver::reset(); }

  // An open-URL invocation `afterMs` after the last one.
  void open(double afterMs, std::string url, std::vector<std::string> more = {}) {
    // The clock moves before the event is raised, so afterMs is the distance the observer measures
    // from the invocation before. A negative value sets the clock back.
    clock.setNow(clock.nowMs() + afterMs);
    std::vector<std::string> args{std::move(url)};
    for (auto& m : more) args.push_back(std::move(m));
    events.invoke({"openUrl", std::move(args)});
  }
};

constexpr const char* kA = "vantorel://profile?id=5";
constexpr const char* kB = "vantorel://social-room?k=room";
constexpr const char* kPassedA = "OpenUrl(PlayerProfile(5))";
constexpr const char* kPassedB = "OpenUrl(Room(room))";

TEST(InvokeObserverTest, ARepetitionIsTheSameArgumentsWithinASecondOfTheInvocationBefore) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, std::vector<std::string>>> invocations;
    Lines passed;
  };
  // The window includes its end: 1000 ms apart is a repetition, 1001 is not. In the 600 ms case
  // the third A comes 1200 ms after the first but only 600 after the second, so a suppressed
  // invocation still renews the window. Only the invocation just before counts, so B between two
  // As lets the second A pass. A clock set back gives a negative distance, which also falls within
  // the second.
  const std::vector<Case> cases = {
      {"1000 ms apart", {{0, {kA}}, {1000, {kA}}}, {kPassedA}},
      {"1001 ms apart", {{0, {kA}}, {1001, {kA}}}, {kPassedA, kPassedA}},
      {"another second argument", {{0, {kA, "x"}}, {10, {kA, "y"}}}, {kPassedA, kPassedA}},
      {"the same second argument", {{0, {kA, "x"}}, {10, {kA, "x"}}}, {kPassedA}},
      {"three 600 ms apart", {{0, {kA}}, {600, {kA}}, {600, {kA}}}, {kPassedA}},
      {"A, B, A", {{0, {kA}}, {10, {kB}}, {10, {kA}}}, {kPassedA, kPassedB, kPassedA}},
      {"the clock set back", {{0, {kA}}, {-5000, {kA}}}, {kPassedA}},
  };
  for (const auto& c : cases) {
    // A fresh fixture for each case, so the last invocation of one case cannot make the first of
    // the next a repetition.
    Fixture f;
    for (const auto& [after, args] : c.invocations) {
      // The first argument travels as the link and the rest as further arguments, so each case
      // needs at least one argument per invocation.
      f.open(after, args[0], std::vector<std::string>(args.begin() + 1, args.end()));
    }
    EXPECT_EQ(f.passed, c.passed) << c.name;
  }
}

TEST(InvokeObserverTest, OtherReasonsAndInvocationsWithoutArgumentsAreIgnored) {
  Fixture f;
  f.events.invoke({"launch", {kA}});
  f.events.invoke({"openUrl", {}});
  EXPECT_TRUE(f.passed.empty());
  EXPECT_TRUE(InvokeObserver::lastInvoke().isNone());
  f.open(0, kA);  // not disturbed by the ignored ones
  EXPECT_EQ(f.passed, Lines{kPassedA});
}

TEST(InvokeObserverTest, AnUnknownLinkSendsNothingButIsTheLastInvocation) {
  vztest::NoteCapture capture;  // before the observer's logger is made
  Fixture f;
  f.open(0, "vantorel://news?id=7");
  // Within the window and with the same argument, so it is dropped as a repetition. That works
  // only because a link that parses to nothing is still remembered.
  f.open(500, "vantorel://news?id=7");
  EXPECT_TRUE(f.passed.empty());
  ASSERT_TRUE(InvokeObserver::lastInvoke().isSome());
  EXPECT_EQ(InvokeObserver::lastInvoke().get().arg0, "vantorel://news?id=7");
  const Lines texts = capture.texts();
  long none = 0;
  for (const auto& t : texts) {
    // The comparison adds 1 for a matching line and 0 otherwise.
    none += t.find("invoke url: None") != std::string::npos;
    EXPECT_EQ(t.find("id=7"), std::string::npos) << t;
  }
  EXPECT_EQ(none, 1);  // the repetition is not parsed again
}

TEST(InvokeObserverTest, AProfileLinkOutOfRangeLeavesTheHandlerWithItsErrorAndKeepsTheLastInvocation) {
  Fixture f;
  f.open(0, kA);
  // The exception passes through the event call to whoever raised the event, which is why it can
  // be caught here.
  const auto e = vztest::raised<error::ClientError>([&] { f.open(100, "vantorel://profile?id=-12345"); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 5230);
  EXPECT_EQ(f.passed, Lines{kPassedA});
  EXPECT_EQ(InvokeObserver::lastInvoke().get().arg0, kA);
  // The failed link did not become the last one: A repeated still counts
  // from A's own arrival.
  f.open(100, kA);
  EXPECT_EQ(f.passed, Lines{kPassedA});
}

TEST(InvokeObserverTest, AReplayLogLinkPassesOnlyInDeveloperConfigurations) {
  struct Case {
    bool developer;
    Lines passed;
  };
  const Case cases[] = {
      {true, Lines{"OpenUrl(ReproduceLog(0_abc_3))", kPassedB}},
      {false, Lines{kPassedB}},
  };
  for (const auto& c : cases) {
    vztest::NoteCapture capture;
    Fixture f(c.developer);
    f.open(0, "vantorel://reproduce-log?id=0_abc_3");
    // The ordinary link shows that a replay link dropped outside developer configurations does not
    // stop the ones after it.
    f.open(2000, kB);
    EXPECT_EQ(f.passed, c.passed) << c.developer;
    for (const auto& t : capture.texts()) EXPECT_EQ(t.find("0_abc_3"), std::string::npos) << t;
  }
}

TEST(InvokeObserverTest, TheOAuthCallbackValuesReachNoLogLine) {
  vztest::NoteCapture capture;
  Fixture f;
  f.open(0, "vantorel://verify/?oauth_token=tok-5e1&oauth_verifier=ver-9a4");
  EXPECT_EQ(f.passed, Lines{"OpenUrl(TwitterOauthCallback((secret),(secret)))"});
  // Without at least one captured line the loop below would check nothing and still succeed.
  ASSERT_FALSE(capture.texts().empty());
  for (const auto& t : capture.texts()) {
    EXPECT_EQ(t.find("tok-5e1"), std::string::npos) << t;
    EXPECT_EQ(t.find("ver-9a4"), std::string::npos) << t;
  }
}

TEST(InvokeObserverTest, OnlyTheFirstInitializationRegisters) {
  Fixture f;
  platform::runtime::HeadlessApplicationEvents other;
  // The second call is ignored without an error: the other event source gains no listener and the
  // first one keeps its own.
  InvokeObserver::initialize(other, f.clock, [](const InvokeInput&) {});
  EXPECT_EQ(other.listenerCount(), 0u);
  EXPECT_EQ(f.events.listenerCount(), 1u);
}

}  // namespace
}  // namespace vavuzav::context::invokeObserver
