// An invitation key is the prefix and exactly one draw over the six-digit
// range, so it is 16 characters at both ends of the range.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/attention/key/AttentionKeyGenerator.hpp"
#include "vavuzav/common/random/RandomNumberGenerator.hpp"

namespace {

using vavuzav::common::data::attention::key::AttentionKeyGenerator;

class OneDraw final : public vavuzav::common::random::RandomNumberGenerator {
 public:
  explicit OneDraw(lang::Int value) : value_(value) {}
  double randomRangeFloat(double, double) override { return 0; }
  lang::Int randomRange(lang::Int min, lang::Int max) override {
    ranges.emplace_back(min, max);
    return value_;
  }
  double randomFloat() override { return 0; }
  std::vector<std::pair<lang::Int, lang::Int>> ranges;

 private:
  lang::Int value_;
};

TEST(AttentionKeyGenerator, OneDrawOfSixDigitsAfterThePrefix) {
  const std::pair<lang::Int, std::string> cases[] = {
      {100000, "attention_100000"}, {999999, "attention_999999"}, {345678, "attention_345678"},
      {100099, "attention_100099"}, {909090, "attention_909090"}};
  for (const auto& [draw, key] : cases) {
    OneDraw random(draw);
    const auto made = AttentionKeyGenerator::generate(random);
    EXPECT_EQ(made.value, key);
    EXPECT_EQ(made.value.size(), 16u);
    ASSERT_EQ(random.ranges.size(), 1u);
    EXPECT_EQ(random.ranges[0], std::make_pair(100000, 999999));
  }
}

// A generator answering outside the range it was asked for still gives
// the prefix and the decimal digits of what it drew.
TEST(AttentionKeyGenerator, ADrawOutsideTheRangeIsWrittenInFull) {
  const std::pair<lang::Int, std::string> cases[] = {
      {0, "attention_0"}, {99999, "attention_99999"}, {1000000, "attention_1000000"}, {-7, "attention_-7"}};
  for (const auto& [draw, key] : cases) {
    OneDraw random(draw);
    EXPECT_EQ(AttentionKeyGenerator::generate(random).value, key);
  }
}

}  // namespace
