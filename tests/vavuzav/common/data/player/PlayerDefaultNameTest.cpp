// A default name is one row of the name table chosen by one draw of the
// given generator, a one-row table included; an empty table offers the
// empty name without drawing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/asset/master/MasterFileEncoder.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/player/PlayerDefaultNameRepository.hpp"
#include "vavuzav/master/runtime/MasterRecordCells.hpp"

namespace {

namespace player = vavuzav::common::data::player;

// Answers the given draws in turn and records each range asked.
class ScriptedRandom final : public vavuzav::common::random::RandomNumberGenerator {
 public:
  explicit ScriptedRandom(std::vector<lang::Int> draws) : draws_(std::move(draws)) {}
  // The floating-point draws return a fixed 0 and are not recorded, so ranges counts integer draws
  // only.
  double randomRangeFloat(double, double) override { return 0; }
  lang::Int randomRange(lang::Int min, lang::Int max) override {
    // The range is recorded before the answer is read, so its new size less one is the index of
    // this draw. A draw beyond the script makes at throw, which fails the test; the scripted value
    // is not checked against the range.
    ranges.emplace_back(min, max);
    return draws_.at(ranges.size() - 1);
  }
  double randomFloat() override { return 0; }
  std::vector<std::pair<lang::Int, lang::Int>> ranges;

 private:
  std::vector<lang::Int> draws_;
};

// Writes each name as a row of its own; an empty list gives a table without rows.
std::shared_ptr<vztest::AbilityAssets> names(const std::vector<std::string>& list) {
  auto assets = std::make_shared<vztest::AbilityAssets>();
  vavuzav::asset::master::Table t;
  for (const auto& n : list) t.push_back(vavuzav::master::runtime::writeRecordRow(player::PlayerDefaultNameValues{n}));
  assets->putNode<player::PlayerDefaultNameTable>(vavuzav::asset::master::MasterNode::leaf(t));
  return assets;
}

TEST(PlayerDefaultName, OneDrawPerCallPicksARowOfTheTable) {
  // The test keeps its own pointer to the generator so that it can read the recorded ranges after
  // the repository has used it.
  const auto random = std::make_shared<ScriptedRandom>(std::vector<lang::Int>{2, 0});
  const player::PlayerDefaultNameRepository repository(names({"アリス", "ボブ", "カイ"}), random);
  // The draw is the row's index: 2 picks the third name, and the 0 of the next call picks the
  // first.
  EXPECT_EQ(repository.getRandomName(), "カイ");
  EXPECT_EQ(repository.getRandomName(), "アリス");
  // The upper bound is the last index and not the number of rows, so three names ask for 0 to 2.
  EXPECT_EQ(random->ranges, (std::vector<std::pair<lang::Int, lang::Int>>{{0, 2}, {0, 2}}));

  const auto one = std::make_shared<ScriptedRandom>(std::vector<lang::Int>{0});
  EXPECT_EQ(player::PlayerDefaultNameRepository(names({"ダン"}), one).getRandomName(), "ダン");
  EXPECT_EQ(one->ranges.size(), 1u);

  // With no draws scripted, a single draw would throw.
  const auto none = std::make_shared<ScriptedRandom>(std::vector<lang::Int>{});
  EXPECT_EQ(player::PlayerDefaultNameRepository(names({}), none).getRandomName(), "");
  EXPECT_TRUE(none->ranges.empty());
}

}  // namespace
