// The server clock: server times, the lag band, game-day crossings and the
// date-change flow, as the inputs it sends.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "lang/Show.hpp"
#include "support/Raised.hpp"
#include "support/ScopedSettings.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/clock/Clock.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::context::clock;
using vavuzav::common::time::AppTime;

// 2026-12-27 05:00:00 server-zone time (UTC+8), in seconds.
constexpr double kFive = 1798318800;

// Records what reaches the entrance; the clock sends instant inputs only.
struct Inputs final : vavuzav::context::input::HookEntrance<ClockInput> {
  std::vector<ClockInput> sent;
  void instant(ClockInput input, lang::SourcePos) override { sent.push_back(std::move(input)); }
  // Marks the test as failed but lets it run on, in case the clock ever sends by one of these
  // three ways.
  void instantWithHandler(ClockInput, Handler, lang::SourcePos) override { ADD_FAILURE(); }
  void ready(ClockInput, lang::SourcePos) override { ADD_FAILURE(); }
  void readyWithHandler(ClockInput, Handler, lang::SourcePos) override { ADD_FAILURE(); }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& i : sent) out.push_back(lang::show(i));
    return out;
  }
};
struct Logic final : LogicForClock {
  // By default a pending change goes out with the next update; the tests that want it held back or
  // stored set another value.
  lang::Int availability = kReportNow;
  lang::Int getChangingDateAvailability() override { return availability; }
};
struct Facade final : vavuzav::common::time::AppTimeProvider {
  // NaN stands for a logic that has no time yet; the adjustment treats it differently from any
  // number.
  double elapsed = std::numeric_limits<double>::quiet_NaN();
  AppTime getTime() override { return AppTime(); }
  lang::Option<AppTime> getOptionTime() override { return lang::None; }
  double getElapsedTime() override { return elapsed; }
};

struct ServerClock : ::testing::Test {
  Inputs inputs;
  Logic logic;
  Facade facade;
  // The first number is the wall time in ms, the second the running client timer. The tests see
  // them again as the forced change's times (1.7e12) and as the base client time (5000). The clock
  // is declared after everything it is constructed with.
  lang::VirtualClock platform{1.7e12, 5000};
  Clock clock{inputs, logic, facade, platform};

  // Writes seconds as the ms text found in a shown input: kFive - 1 becomes 1798318799000.
  std::string ms(double seconds) { return lang::numberToText(seconds * 1000); }
};

TEST_F(ServerClock, FirstServerTimeInitialisesAndLeavesNoState) {
  clock.applyServerTime(kFive - 1);
  // The second argument is the time passed since the answer was taken, 0 at this moment.
  EXPECT_EQ(inputs.texts(), (std::vector<std::string>{"Initialize(" + ms(kFive - 1) + ",0)"}));
  EXPECT_TRUE(clock.state().is<ClockState::None>());
  ASSERT_TRUE(clock.time());
  EXPECT_EQ(clock.time()->baseClientTime, 5000);
}

TEST_F(ServerClock, AnswersAcrossFiveOClockGiveTheDayChangeWithThatPair) {
  clock.applyServerTime(kFive - 1);  // 04:59:59
  // Only two seconds later, but a game day begins at 05:00, so the two answers lie in different
  // days.
  clock.applyServerTime(kFive + 1);  // 05:00:01
  ASSERT_TRUE(clock.state().is<ClockState::ChangeDate>());
  // A third answer in yet another day keeps the first pair.
  clock.applyServerTime(kFive + 86400);
  const auto pair = clock.state().as<ClockState::ChangeDate>();
  EXPECT_EQ(pair.before.ms(), (kFive - 1) * 1000);
  EXPECT_EQ(pair.after.ms(), (kFive + 1) * 1000);
  inputs.sent.clear();
  // The change waits in the state until an update. It is sent with the stored pair, not with the
  // time passed in here, and the state is then empty again.
  ComplexTime t(AppTime::make((kFive + 86400) * 1000), 0);
  clock.update(t);
  EXPECT_EQ(inputs.texts(), (std::vector<std::string>{"ChangeDate(" + ms(kFive - 1) + "," + ms(kFive + 1) + ")"}));
  EXPECT_TRUE(clock.state().is<ClockState::None>());
}

TEST_F(ServerClock, SameDayAnswerReinitialisesAndClearsAPendingVerification) {
  clock.applyServerTime(kFive + 10);
  clock.verifyTime();
  ASSERT_TRUE(clock.state().is<ClockState::VerifyingTime>());
  platform.advance(250);
  clock.applyServerTime(kFive + 20);
  EXPECT_TRUE(clock.state().is<ClockState::None>());
  // 0 and not 250: the new answer also takes a new base on the client timer, so the time since the
  // first one no longer counts.
  EXPECT_EQ(inputs.texts().back(), "Initialize(" + ms(kFive + 20) + ",0)");
}

TEST_F(ServerClock, StepAcrossFiveOClockVerifiesInTheSameStep) {
  clock.applyServerTime(kFive - 100);
  inputs.sent.clear();
  // One update advances by 1000 / 60, about 16.67 ms, so starting 10 ms before 05:00 it ends about
  // 6.67 ms after. A crossing found this way only asks for verification; the change itself needs a
  // server answer.
  ComplexTime t(AppTime::make(kFive * 1000 - 10), 0);  // 04:59:59.990
  clock.update(t);
  EXPECT_DOUBLE_EQ(t.elapsedTime, 1000.0 / 60.0);  // advanced in place
  EXPECT_EQ(inputs.texts(), (std::vector<std::string>{"VerifyTime"}));
  EXPECT_TRUE(clock.state().is<ClockState::VerifyingTime>());
}

TEST_F(ServerClock, AvailabilityDecidesWhenAndHowTheChangeIsReported) {
  clock.applyServerTime(kFive - 1);
  clock.applyServerTime(kFive + 1);
  inputs.sent.clear();
  ComplexTime t(AppTime::make(kFive * 1000 + 1000), 0);
  logic.availability = LogicForClock::kNotNow;
  // Several updates, to show that a change which can't be reported yet is kept and not lost.
  for (int i = 0; i < 3; ++i) clock.update(t);
  EXPECT_TRUE(inputs.sent.empty());
  EXPECT_TRUE(clock.state().is<ClockState::ChangeDate>());
  // The same pair now goes out as a different input, RequireChangeDate in place of ChangeDate.
  logic.availability = LogicForClock::kStoreForScene;
  clock.update(t);
  EXPECT_EQ(inputs.texts(), (std::vector<std::string>{"RequireChangeDate(" + ms(kFive - 1) + "," + ms(kFive + 1) + ")"}));
}

TEST_F(ServerClock, SkipSwallowsTheNextChangeOnlyAndSurvivesReset) {
  clock.skipChangingDateNext();
  clock.reset();
  EXPECT_TRUE(clock.skipsChangingDateNext());
  clock.applyServerTime(kFive - 1);
  clock.applyServerTime(kFive + 1);
  inputs.sent.clear();
  ComplexTime t(AppTime::make(kFive * 1000 + 1000), 0);
  // This update uses up the skip: the pending change is dropped without an input and the flag is
  // cleared.
  clock.update(t);
  EXPECT_TRUE(inputs.sent.empty());
  EXPECT_FALSE(clock.skipsChangingDateNext());
  EXPECT_TRUE(clock.state().is<ClockState::None>());
  // The next change is reported again.
  clock.applyServerTime(kFive + 86400);
  clock.update(t);
  // The earlier time is kFive + 1, so the swallowed change still moved the last server time
  // forward. The later one is exactly 05:00:00 of the next day, which already belongs to that day.
  EXPECT_EQ(inputs.texts().back(), "ChangeDate(" + ms(kFive + 1) + "," + ms(kFive + 86400) + ")");
}

TEST_F(ServerClock, LagBand) {
  clock.applyServerTime(kFive);
  platform.advance(10000);  // clock time 10,000 ms
  struct Case {
    double elapsed;
    bool sends;
  };
  // The logic may be up to 500 ms behind the clock's 10000 or up to 100 ms ahead, both ends
  // included. 9500 and 10100 are therefore left alone, while 0.1 ms beyond either end sends the
  // clock's time.
  for (const auto& c : {Case{9500, false}, Case{10100, false}, Case{10000, false}, Case{9499.9, true},
                        Case{10100.1, true}}) {
    inputs.sent.clear();
    facade.elapsed = c.elapsed;
    clock.adjustTime();
    SCOPED_TRACE(c.elapsed);
    if (c.sends) {
      EXPECT_EQ(inputs.texts(), (std::vector<std::string>{"UpdateTime(10000)"}));
    } else {
      EXPECT_TRUE(inputs.sent.empty());
    }
  }
}

TEST_F(ServerClock, WithoutALogicTimeTheHeldTimeIsSentAgain) {
  inputs.sent.clear();
  clock.adjustTime();  // nothing held yet
  EXPECT_TRUE(inputs.sent.empty());
  clock.applyServerTime(kFive);
  platform.advance(2500);
  inputs.sent.clear();
  clock.adjustTime();  // facade.elapsed is NaN
  // The held server time is unchanged, and the 2500 ms passed since it arrived go along as the
  // second argument.
  EXPECT_EQ(inputs.texts(), (std::vector<std::string>{"Initialize(" + ms(kFive) + ",2500)"}));
}

TEST_F(ServerClock, VerifyWhileAChangeIsPendingAndForcedChanges) {
  clock.applyServerTime(kFive - 1);
  clock.applyServerTime(kFive + 1);
  inputs.sent.clear();
  // A pending change takes precedence: the request to verify neither sends anything nor replaces
  // the state.
  clock.verifyTime();
  EXPECT_TRUE(inputs.sent.empty());
  EXPECT_TRUE(clock.state().is<ClockState::ChangeDate>());
  // Replaces the pending pair with the client's wall time, the same for before and after. Nothing
  // is sent yet, because no update follows.
  clock.forceChangeDate();
  const auto pair = clock.state().as<ClockState::ChangeDate>();
  EXPECT_EQ(pair.before.ms(), 1.7e12);
  EXPECT_EQ(pair.after.ms(), 1.7e12);
  clock.setStatusServerTimeVerifying();
  EXPECT_EQ(inputs.texts(), (std::vector<std::string>{"SetStatusServerTimeVerifying"}));
}

TEST_F(ServerClock, NanServerTimeFailsAndChangesNothing) {
  clock.applyServerTime(kFive);
  inputs.sent.clear();
  auto e = vztest::raised<vavuzav::error::ClientError>([&] { clock.applyServerTime(std::nan("")); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2026);
  EXPECT_TRUE(inputs.sent.empty());
  // The time is refused before it is stored, so the last good answer remains in use.
  EXPECT_EQ(clock.time()->lastServerTime.ms(), kFive * 1000);
}

TEST_F(ServerClock, SwitchedOffItIgnoresServerTimes) {
  // The setting is shared by the whole process; the scoped value holds it off just for this test.
  testsupport::ScopedValue<bool> off(vavuzav::config::core::DevConfig::applyServerTime, false);
  clock.applyServerTime(kFive);
  EXPECT_TRUE(inputs.sent.empty());
  EXPECT_FALSE(clock.time());
}

}  // namespace
