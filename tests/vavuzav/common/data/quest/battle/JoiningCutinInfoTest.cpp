// The joining cut-in's voice: none without voices and no draw, otherwise
// the voice whose share of [0, 1) the draw falls in, the last one for a
// draw just below 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/random/UniformRandomSource.hpp"
#include "vavuzav/common/data/quest/battle/JoiningCutinInfo.hpp"

namespace {

using vavuzav::common::data::quest::battle::JoiningCutinInfo;

class FixedRandom final : public platform::random::UniformRandomSource {
 public:
  explicit FixedRandom(double draw) : value(draw) {}
  double random() override {
    ++draws;
    return value;
  }
  double value;
  int draws = 0;
};

TEST(JoiningCutinInfo, PicksOneVoiceByTheDraw) {
  const JoiningCutinInfo info("name", "word", {"voice/a", "voice/b", "voice/c"});
  const struct {
    double draw;
    const char* voice;
  } cases[] = {
      {0.0, "voice/a"}, {0.3333, "voice/a"}, {0.34, "voice/b"}, {0.7, "voice/c"}, {0.9999999999999999, "voice/c"},
  };
  for (const auto& c : cases) {
    FixedRandom random(c.draw);
    EXPECT_EQ(info.getVoice(random), lang::Some(std::string(c.voice))) << c.draw;
    EXPECT_EQ(random.draws, 1) << c.draw;
  }
  FixedRandom random(0.5);
  EXPECT_TRUE(JoiningCutinInfo("name", "word", {}).getVoice(random).isNone());
  EXPECT_EQ(random.draws, 0);
}

}  // namespace
