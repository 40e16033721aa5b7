// The device id from five draws of the unseeded source: four bytes and a
// number below 1,024, laid out from the lowest bits up, always a whole
// number from 0 to 2^42 - 1, whatever the source answers.
#include "vavuzav/common/data/option/DeviceId.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/random/UniformRandomSource.hpp"

namespace vavuzav::common::data::option {
namespace {

class ScriptedRandom final : public platform::random::UniformRandomSource {
 public:
  explicit ScriptedRandom(std::vector<double> draws) : draws_(std::move(draws)) {}
  double random() override { return draws_.at(next_++); }
  std::size_t drawn() const { return next_; }

 private:
  std::vector<double> draws_;
  std::size_t next_ = 0;
};

TEST(DeviceId, FiveDrawsFromTheLowestBitsUpWithinTwoToThe42) {
  const double belowOne = std::nextafter(1.0, 0.0);
  const struct {
    const char* name;
    std::vector<double> draws;
    double id;
  } cases[] = {
      {"all minima", {0, 0, 0, 0, 0}, 0},
      {"all maxima", {belowOne, belowOne, belowOne, belowOne, belowOne}, 4398046511103.0},
      {"one draw each place", {1.0 / 256, 2.0 / 256, 3.0 / 256, 4.0 / 256, 5.0 / 1024},
       1 + 2 * 256.0 + 3 * 65536.0 + 4 * 16777216.0 + 5 * 4294967296.0},
      {"the last draw alone", {0, 0, 0, 0, belowOne}, 1023 * 4294967296.0},
      // A source outside [0, 1) is held to the range, never 2^42 or below 0.
      {"answers of 1", {1, 1, 1, 1, 1}, 4398046511103.0},
      {"negative answers and NaN", {-0.5, std::numeric_limits<double>::quiet_NaN(), -1e300, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRandom random(c.draws);
    const DeviceId id = DeviceId::createRandom(random);
    EXPECT_EQ(random.drawn(), 5u);
    EXPECT_EQ(id.value, c.id);
    EXPECT_GE(id.value, 0.0);
    EXPECT_LE(id.value, DeviceId::kMost);
    EXPECT_EQ(id.value, std::floor(id.value));
  }
}

}  // namespace
}  // namespace vavuzav::common::data::option
