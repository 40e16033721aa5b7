/*
 * Pins down the order in which a handler list calls its entries and how it behaves when it is
 * changed or re-entered while running. Handlers append numbers or strings to a local vector, and
 * the tests compare that vector with the expected sequence. Most cases run the list through
 * execute; the last walks it by hand with beforeExecute, advance and afterExecute. After an
 * execution, whether it ended normally or by an exception, the list has to be idle and usable
 * again.
 */
#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "jp/tenu/util/TenuError.hpp"
#include "lang/Show.hpp"
#include "support/Raised.hpp"

namespace {

using jp::tenu::kabo::core::handler::AddBehaviorPreset;
using jp::tenu::kabo::core::handler::CancelKeyPtr;
using jp::tenu::kabo::core::handler::GenericGearDispatcher;
using jp::tenu::util::TenuError;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::StartsWith;

using List = GenericGearDispatcher<>;

TEST(GenericGearDispatcher, AddBehavioursDecideTheOrderOfCalls) {
  struct Case {
    AddBehaviorPreset behavior;
    std::vector<int> expected;
  };
  // The same three registrations, 1 then 2 then 3, go into each list. Adding at the head puts 2
  // before 1 and 3 before 2, giving 3, 2, 1; lastOnly keeps just the newest.
  const Case cases[] = {
      {AddBehaviorPreset::addTail, {1, 2, 3}},
      {AddBehaviorPreset::addHead, {3, 2, 1}},
      {AddBehaviorPreset::lastOnly, {3}},
  };
  for (const Case& c : cases) {
    List list(c.behavior);
    std::vector<int> calls;
    for (int i = 1; i <= 3; ++i) list.add([&calls, i] { calls.push_back(i); });
    list.execute();
    EXPECT_EQ(calls, c.expected) << lang::show(c.behavior);
  }
}

TEST(GenericGearDispatcher, ErrorPresetTakesOneEntryAndRefusesTheSecond) {
  List list(AddBehaviorPreset::error);
  int calls = 0;
  list.add([&] { ++calls; });
  // The refused entry would add 10, so a final count of 1 proves both that it was not stored and
  // that the first entry survived.
  auto e = vztest::raised<TenuError>([&] { list.add([&] { calls += 10; }); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 1001);
  EXPECT_THAT(e->message(), StartsWith("このタスクは複数登録出来ません[GenericGearDispatcher pos="));
  EXPECT_THAT(e->message(), HasSubstr(" [Handler "));
  // The position names the preset as the source of the error, not the list whose add was called.
  EXPECT_EQ(e->pos().className, "jp.tenu.kabo.core.handler.AddBehaviorPreset");
  EXPECT_EQ(e->pos().methodName, "error");
  list.execute();
  EXPECT_EQ(calls, 1);
}

TEST(GenericGearDispatcher, ArgumentsReachEveryHandler) {
  GenericGearDispatcher<double, const std::string&> list;
  std::vector<std::string> seen;
  // Each handler joins the two arguments in its own order, so the results "x0.5" and "0.5x" also
  // tell which handler wrote which entry.
  list.add([&](double r, const std::string& s) { seen.push_back(s + lang::show(r)); });
  list.add([&](double r, const std::string& s) { seen.push_back(lang::show(r) + s); });
  list.execute(0.5, "x");
  EXPECT_THAT(seen, ElementsAre("x0.5", "0.5x"));
}

// Four handlers 0..3; the handler `remover` removes handler `removed` when
// it is called. Entries not yet reached and not removed are each called
// once, removed ones not yet reached are skipped, none is called twice.
TEST(GenericGearDispatcher, RemovalDuringAnExecution) {
  // firstRun is the run in which the removal happens, secondRun the one after it. In the second
  // run the remover asks again for a key that is already gone, or was itself removed, so a
  // repeated removal must do no harm.
  struct Case {
    int remover;
    int removed;
    std::vector<int> firstRun;
    std::vector<int> secondRun;
  };
  const Case cases[] = {
      {1, 1, {0, 1, 2, 3}, {0, 2, 3}},  // itself: the next one still runs, once
      {1, 2, {0, 1, 3}, {0, 1, 3}},     // a later one: skipped
      {2, 0, {0, 1, 2, 3}, {1, 2, 3}},  // an earlier one: nothing skipped or repeated
      {3, 3, {0, 1, 2, 3}, {0, 1, 2}},  // itself, last
      {0, 3, {0, 1, 2}, {0, 1, 2}},     // the last one, from the first
  };
  for (const Case& c : cases) {
    List list;
    std::vector<int> calls;
    // Sized before the loop because the handlers capture the vector by reference and pick a key
    // out of it when they run; by then all four keys have been stored.
    std::vector<CancelKeyPtr> keys(4);
    for (int i = 0; i < 4; ++i) {
      keys[static_cast<std::size_t>(i)] = list.add([&, i] {
        calls.push_back(i);
        if (i == c.remover) list.remove(keys[static_cast<std::size_t>(c.removed)]);
      });
    }
    list.execute();
    EXPECT_EQ(calls, c.firstRun) << c.remover << " removes " << c.removed;
    // Emptied between the runs so that secondRun is compared on its own.
    calls.clear();
    list.execute();
    EXPECT_EQ(calls, c.secondRun) << c.remover << " removes " << c.removed;
  }
}

TEST(GenericGearDispatcher, RemovalOnAOnceListDuringItsExecution) {
  List list(AddBehaviorPreset::addTail, true);
  std::vector<int> calls;
  // Declared ahead of the first handler, which captures it by reference, and filled by the last
  // add. It is set by the time execute runs.
  CancelKeyPtr third;
  list.add([&] {
    calls.push_back(1);
    list.remove(third);
  });
  list.add([&] { calls.push_back(2); });
  third = list.add([&] { calls.push_back(3); });
  list.execute();
  EXPECT_THAT(calls, ElementsAre(1, 2));
}

TEST(GenericGearDispatcher, RegistrationDuringAnExecution) {
  // With once false, the entry added at the tail is reached within the same run. With once true,
  // the running entries are used up by this execution and the new one belongs to the next.
  for (bool once : {false, true}) {
    List list(AddBehaviorPreset::addTail, once);
    std::vector<std::string> calls;
    list.add([&] {
      calls.push_back("first");
      list.add([&] { calls.push_back("added"); });
    });
    list.execute();
    if (once) {
      EXPECT_THAT(calls, ElementsAre("first"));
      EXPECT_FALSE(list.empty());  // waits for the next execution
      calls.clear();
      list.execute();
      EXPECT_THAT(calls, ElementsAre("added"));
      calls.clear();
      // The added entry was itself used up by the second execution, so the third finds nothing to
      // call.
      list.execute();
      EXPECT_TRUE(calls.empty());
    } else {
      EXPECT_THAT(calls, ElementsAre("first", "added"));
    }
  }
}

TEST(GenericGearDispatcher, ExecutingItselfIsRefusedAndTheListRecovers) {
  List list;
  std::optional<TenuError> inner;
  int calls = 0;
  list.add([&] {
    ++calls;
    // The error is caught inside the handler, so the outer execution ends normally and the test
    // can look at it afterwards.
    inner = vztest::raised<TenuError>([&] { list.execute(); });
  });
  list.execute();
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->code(), 1002);
  EXPECT_EQ(inner->message(), "イベントの実行が再帰しています");
  EXPECT_EQ(inner->pos().className, "jp.tenu.kabo.core.handler.GenericGearDispatcher");
  EXPECT_EQ(inner->pos().methodName, "beforeExecute");
  EXPECT_FALSE(list.get_executing());
  list.execute();
  // One call from each of the two outer executions; the refused inner ones add none.
  EXPECT_EQ(calls, 2);
}

TEST(GenericGearDispatcher, AThrowingHandlerEndsTheExecutionAndLeavesTheListIdle) {
  List list;
  std::vector<int> calls;
  // Captured by reference, so the same registered handler can throw in the first run and pass in
  // the second.
  bool fail = true;
  list.add([&] { calls.push_back(1); });
  list.add([&] {
    calls.push_back(2);
    if (fail) throw std::runtime_error("boom");
  });
  list.add([&] { calls.push_back(3); });
  EXPECT_THROW(list.execute(), std::runtime_error);
  EXPECT_THAT(calls, ElementsAre(1, 2));
  // If the executing flag stayed set after the exception, the next execute would be refused as
  // recursion.
  EXPECT_FALSE(list.get_executing());
  fail = false;
  calls.clear();
  list.execute();
  EXPECT_THAT(calls, ElementsAre(1, 2, 3));
}

TEST(GenericGearDispatcher, ClearDuringAnExecutionLetsItFinish) {
  List list;
  std::vector<int> calls;
  list.add([&] {
    calls.push_back(1);
    // Unlike remove, which skips an entry not yet reached, clear lets the current run go on: 2 is
    // still called, and the list is empty from then on.
    list.clear();
  });
  list.add([&] { calls.push_back(2); });
  list.execute();
  EXPECT_THAT(calls, ElementsAre(1, 2));
  EXPECT_TRUE(list.empty());
  calls.clear();
  list.execute();
  EXPECT_TRUE(calls.empty());
}

TEST(GenericGearDispatcher, CallerWalkPassesArgumentsThroughTheTwoHalves) {
  GenericGearDispatcher<int> list;
  std::vector<int> seen;
  list.add([&](int v) { seen.push_back(v); });
  list.add([&](int v) { seen.push_back(v * 10); });
  list.beforeExecute();
  EXPECT_TRUE(list.get_executing());
  // Index and size are read afresh on each pass, so the loop does not rely on values taken before
  // a handler ran.
  while (list.executingIndex() < static_cast<lang::Int>(list.executingHandlers().size())) {
    list.executingHandlers()[static_cast<std::size_t>(list.executingIndex())]->func(7);
    // The caller has to move the index itself; without this the first handler would be called
    // endlessly.
    list.advance();
  }
  // Closes what beforeExecute opened; the executing flag is true between the two and false after
  // this call.
  list.afterExecute();
  EXPECT_FALSE(list.get_executing());
  EXPECT_THAT(seen, ElementsAre(7, 70));
}

}  // namespace
