// The fake box: fill counts, drawing to the end, resets, and a seeded
// shuffle that gives the same order on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/random/MersenneTwister.hpp"
#include "vavuzav/context/remote/dummy/DummyBoxGachaBoxLogic.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteConfig.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using lang::Int;
using vavuzav::common::random::MersenneTwister;
using vavuzav::context::remote::dummy::DummyAttentionRandomizerAction;
using vavuzav::context::remote::dummy::DummyBoxGachaBox;
using vavuzav::context::remote::dummy::DummyBoxGachaBoxLogic;
using vavuzav::context::remote::dummy::DummyBoxGachaRewardInfo;
using vavuzav::context::remote::dummy::DummyRemoteConfig;

constexpr Int kA = 1'002'003'001;
constexpr Int kB = 1'002'003'002;

DummyBoxGachaBox boxOf(std::vector<DummyBoxGachaBox::Lineup> lineup) {
  DummyBoxGachaBox box;
  box.boxGachaId = 20;
  box.boxId = 3;
  box.lineup = std::move(lineup);
  return box;
}

std::vector<Int> shuffled(Int seed) {
  DummyBoxGachaBoxLogic logic(boxOf({{1, 5}, {2, 3}, {3, 2}}), std::make_shared<MersenneTwister>(seed));
  return logic.rewardCompositeIds();
}

TEST(DummyBoxGachaBoxLogic, FillsDrawsAndStartsOver) {
  DummyBoxGachaBoxLogic logic(boxOf({{1, 3}, {2, 1}}), std::make_shared<MersenneTwister>(7));
  ASSERT_EQ(logic.rewardCompositeIds().size(), 4u);
  const std::vector<Int> firstThree(logic.rewardCompositeIds().begin(), logic.rewardCompositeIds().begin() + 3);
  EXPECT_EQ(logic.getComingNextRewardList(), firstThree);

  const auto drawn = logic.exec(10);
  EXPECT_EQ(logic.rewardIndex(), 4);
  Int total = 0;
  for (const auto& r : drawn) total += r.number;
  EXPECT_EQ(total, 4);
  EXPECT_EQ(drawn.size(), 2u);
  for (const auto& r : drawn) EXPECT_EQ(r.number, r.reward_id == kA ? 3 : 1) << r.reward_id;
  EXPECT_TRUE(logic.getComingNextRewardList().empty());
  EXPECT_TRUE(logic.exec(1).empty());
  EXPECT_EQ(logic.getBoxGachaBoxInfo().all_drawn_reward_list, drawn);

  logic.reset();
  logic.reset();
  EXPECT_EQ(logic.box().resetTimes, 2);
  EXPECT_EQ(logic.rewardIndex(), 0);
  EXPECT_EQ(logic.getComingNextRewardList().size(), 3u);
  logic.init();
  EXPECT_EQ(logic.box().resetTimes, 0);
  logic.close();
  EXPECT_TRUE(logic.getBoxGachaBoxInfo().is_closed);
  EXPECT_EQ(logic.rewardCompositeIds().size(), 4u);
}

TEST(DummyBoxGachaBoxLogic, SingleCapsuleIsNotShuffled) {
  // A generator that fails when asked: one capsule draws nothing.
  struct NoDraw final : vavuzav::common::random::RandomNumberGenerator {
    double randomRangeFloat(double, double) override { throw std::logic_error("drawn"); }
    Int randomRange(Int, Int) override { throw std::logic_error("drawn"); }
    double randomFloat() override { throw std::logic_error("drawn"); }
  };
  DummyBoxGachaBoxLogic logic(boxOf({{2, 1}}), std::make_shared<NoDraw>());
  EXPECT_EQ(logic.rewardCompositeIds(), std::vector<Int>{kB});
  EXPECT_EQ(logic.exec(3), (std::vector<DummyBoxGachaRewardInfo>{{kB, 1}}));
}

TEST(DummyBoxGachaBoxLogic, SeededShuffleIsReproducible) {
  const auto first = shuffled(12345);
  EXPECT_EQ(shuffled(12345), first);
  EXPECT_NE(shuffled(54321), first);
  std::vector<Int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::count(sorted.begin(), sorted.end(), kA), 5);
  EXPECT_EQ(std::count(sorted.begin(), sorted.end(), kB), 3);
}

// The fake box at the limits of 32 bits: the reset count wraps, a drawn
// range ending past the largest integer reads to the last capsule, and a
// lineup larger than a box holds is refused before it sizes anything.
TEST(DummyBoxGachaBoxLogic, CountsAndRangesAtTheIntegersLimits) {
  constexpr Int kMax = std::numeric_limits<Int>::max();
  auto box = boxOf({{1, 3}, {2, 2}});
  box.resetTimes = kMax;
  DummyBoxGachaBoxLogic logic(box, std::make_shared<MersenneTwister>(7));
  logic.reset();
  EXPECT_EQ(logic.box().resetTimes, std::numeric_limits<Int>::min());
  // Capsules 3 and 4 of the five.
  Int drawn = 0;
  for (const auto& r : logic.getDrawnRewardList(3, kMax)) drawn += r.number;
  EXPECT_EQ(drawn, 2);
  EXPECT_TRUE(logic.getDrawnRewardList(kMax, kMax).empty());
  EXPECT_EQ(logic.exec(kMax).size(), 2u);
  EXPECT_EQ(logic.rewardIndex(), 5);

  // The bound itself fills; one capsule more, or a lineup past 32 bits, is
  // refused; a negative count holds nothing.
  const Int bound = DummyBoxGachaBoxLogic::kMaxCapsules;
  EXPECT_EQ(DummyBoxGachaBoxLogic(boxOf({{1, bound - 1}, {2, 1}, {3, -5}}), std::make_shared<MersenneTwister>(1))
                .rewardCompositeIds()
                .size(),
            static_cast<std::size_t>(bound));
  for (const auto& lineup : std::vector<std::vector<DummyBoxGachaBox::Lineup>>{
           {{1, bound}, {2, 1}}, {{1, kMax}}, {{1, kMax}, {2, kMax}}}) {
    const auto e = vztest::raised<vavuzav::error::ClientError>(
        [&] { DummyBoxGachaBoxLogic(boxOf(lineup), std::make_shared<MersenneTwister>(1)); });
    ASSERT_TRUE(e) << lineup.front().number;
    EXPECT_EQ(e->code(), 10000);
    EXPECT_NE(e->messageText().find("more than the 1048576 a box holds"), std::string::npos) << e->messageText();
  }
}

TEST(DummyRemoteConfig, DefaultWeightsLowestFirst) {
  DummyRemoteConfig config(vavuzav::online::socket::SocketConfig("127.0.0.1", 9090));
  EXPECT_TRUE(config.fixedQuestFinishMissionInfo.isNone());
  EXPECT_EQ(config.attentionActionWeights.keys(),
            (std::vector<DummyAttentionRandomizerAction>{DummyAttentionRandomizerAction::ReceiveMulti,
                                                         DummyAttentionRandomizerAction::NotReceive}));
  EXPECT_EQ(config.attentionActionWeights.get(DummyAttentionRandomizerAction::NotReceive), 4);
  config.attentionActionWeights.remove(DummyAttentionRandomizerAction::NotReceive);
  const auto e = vztest::raised<vavuzav::error::ClientError>([&] {
    config.sortWeight(DummyAttentionRandomizerAction::ReceiveMulti, DummyAttentionRandomizerAction::NotReceive);
  });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8601);
}

}  // namespace
