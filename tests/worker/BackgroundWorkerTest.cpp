/*
 * Checks the worker program over its raw link: hex conversion, the choice of program image, and
 * which commands each build answers. RawWorker starts a build, waits for a state report and
 * gathers results while it is polled, so a test sends commands, waits for a number of results and
 * reads them by index. Where silence is expected, a command that does answer goes last, and a
 * pause with one more poll shows that nothing else came.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "lang/Regex.hpp"
#include "worker/BackgroundWorker.hpp"
#include "worker/WorkerLink.hpp"
#include "worker/Workers.hpp"
#include "worker/support/WorkerHarness.hpp"

namespace {

using platform::worker::SharedBytes;
using platform::worker::WorkerMessage;
using worker::BackgroundWorker;
using worker::WorkerBuild;
using worker::WorkerLink;
using worker::Workers;
using vztest::worker::WorkerHarness;

// The expected bytes agree with a digit made of the low four bits, plus 9 when bit 0x40 is set,
// the first shifted by four and or-ed with the second. So z (0x7A) is 10 + 9 = 0x13, and "zz" is
// 0x130 | 0x13 = 0x133, cut to 0x33. An odd last character gives no byte.
TEST(BackgroundWorker, ConvertOfHexTakesPairsOfCharactersByTheirLowBits) {
  struct Case {
    std::string text;
    lang::Bytes bytes;
  };
  const std::vector<Case> cases = {
      {"0aFf", {0x0A, 0xFF}}, {"abc", {0xAB}}, {"", {}},        {"41", {0x41}},
      {"7", {}},              {"zz", {0x33}},  {"GG", {0x10}},  {"é1", {0x21}},  // é is one code unit, 0xE9
  };
  for (const auto& c : cases) EXPECT_EQ(BackgroundWorker::convertOfHex(c.text), c.bytes) << c.text;
}

TEST(Workers, TheDefaultImageIsBuildTwoAndOnlyKnownImagesLoad) {
  EXPECT_EQ(Workers::BackgroundWorker(), Workers::image(WorkerBuild::Two));
  EXPECT_NE(Workers::image(WorkerBuild::One), Workers::image(WorkerBuild::Two));
  auto one = Workers::loadProgram(Workers::image(WorkerBuild::One));
  ASSERT_TRUE(one);
  EXPECT_EQ(dynamic_cast<BackgroundWorker&>(*one).build(), WorkerBuild::One);
  EXPECT_EQ(Workers::loadProgram({'B', 'a', 'd'}), nullptr);
  lang::Bytes image = Workers::BackgroundWorker();
  // One byte more is enough to make the image an unknown one.
  image.push_back('!');
  EXPECT_EQ(Workers::loadProgram(image), nullptr);
  EXPECT_EQ(Workers::BackgroundWorker(), Workers::image(WorkerBuild::Two));  // each read a fresh copy
}

// The harness is declared before the link and so outlives it: the environment's trace function
// points back into the harness. The callbacks capture this object, so it must stay where it was
// built.
struct RawWorker {
  WorkerHarness harness;
  WorkerLink link;
  std::vector<WorkerMessage> results;
  bool running = false;

  explicit RawWorker(WorkerBuild build) {
    // The result callback reads link, which is assigned only when start returns, so it must not
    // run before that. The state itself is not looked at: a report of any state sets running.
    link = WorkerLink::start(
        Workers::image(build), true, harness.environment(), [this] { results.push_back(*link.results->receive()); },
        [this](platform::worker::WorkerState) { running = true; });
    EXPECT_TRUE(WorkerHarness::pollUntil([this] { link.worker->poll(); }, [this] { return running; }));
  }
  // A failed ASSERT leaves only this helper, and the calling test goes on.
  void send(WorkerMessage m) { ASSERT_TRUE(link.commands->trySend(std::move(m))); }
  void waitFor(std::size_t n) {
    EXPECT_TRUE(WorkerHarness::pollUntil([this] { link.worker->poll(); }, [&] { return results.size() >= n; }));
  }
  // Throws when result i is absent or is not shared bytes, which ends the test with an error.
  lang::Bytes bytes(std::size_t i) { return *std::get<SharedBytes>(results.at(i)); }
};

TEST(BackgroundWorker, BuildTwoDecodesTheSharedTextOrTheCommandsThirdElement) {
  RawWorker w(WorkerBuild::Two);
  w.link.worker->setSharedProperty("decode_text", std::string("0aFf"));
  w.send(std::vector<std::string>{"decode", "true"});
  w.send(std::vector<std::string>{"decode", "false", "41"});
  // The match is exact: "TRUE" does not select the shared text, and with no third element the
  // result is empty but still sent.
  w.send(std::vector<std::string>{"decode", "TRUE"});
  w.waitFor(3);
  EXPECT_EQ(w.bytes(0), (lang::Bytes{0x0A, 0xFF}));
  EXPECT_EQ(w.bytes(1), (lang::Bytes{0x41}));
  EXPECT_EQ(w.bytes(2), lang::Bytes{});
}

TEST(BackgroundWorker, MessagesThatAreNoArrayAndCommandsOfTheOtherBuildGetNoResult) {
  RawWorker two(WorkerBuild::Two);
  two.send(std::string("decode"));
  two.send(std::vector<std::string>{"load", two.harness.app(), two.harness.storage()});
  two.send(std::vector<std::string>{"testwrite"});
  two.send(std::vector<std::string>{});
  // "no" acts like "false" here, so the third element is decoded. Its single result is the one
  // that the wait below needs.
  two.send(std::vector<std::string>{"decode", "no", "ab"});
  two.waitFor(1);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  two.link.worker->poll();
  ASSERT_EQ(two.results.size(), 1u);
  EXPECT_EQ(two.bytes(0), (lang::Bytes{0xAB}));

  RawWorker one(WorkerBuild::One);
  one.send(std::vector<std::string>{"decode", "true"});
  one.send(std::vector<std::string>{"testwrite"});
  one.waitFor(1);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  one.link.worker->poll();
  ASSERT_EQ(one.results.size(), 1u);
  EXPECT_EQ(std::get<std::vector<std::string>>(one.results[0]), (std::vector<std::string>{"1", "test"}));
}

TEST(BackgroundWorker, TheInitLineOfBuildOneCarriesTheMillisecondsSinceItStarted) {
  RawWorker one(WorkerBuild::One);
  RawWorker two(WorkerBuild::Two);
  // Ends the test before trace()[0] would read from an empty list.
  ASSERT_FALSE(one.harness.trace().empty());
  EXPECT_TRUE(lang::Regex("--------------- background worker init -------------- [0-9]+")
                  .matchesWhole(one.harness.trace()[0]))
      << one.harness.trace()[0];
  // Build two writes the line with a trailing blank and no number, and nothing else up to here.
  EXPECT_EQ(two.harness.trace(), (std::vector<std::string>{"--------------- background worker init -------------- "}));
}

}  // namespace
