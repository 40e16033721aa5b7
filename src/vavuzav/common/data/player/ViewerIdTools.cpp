/*
 * Makes viewer ids, with make as the one gate: the dummy ids drawn at random pass through its
 * tests as well.
 */
#include "vavuzav/common/data/player/ViewerIdTools.hpp"

#include <cmath>
#include <string>

#include "lang/NumberText.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/common/random/Xorshift.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::player {

namespace {

[[noreturn]] void refuse(std::string_view text, double v) {
  throw error::ClientError(5230, std::string(text) + lang::numberToText(v));
}

}  // namespace

ViewerId ViewerIdTools::make(double v) {
  // NaN has to be tested first: it compares false with both bounds, so it would slip past them and
  // be reported as a fraction instead. An infinity needs no test of its own, since the bounds
  // catch it.
  if (std::isnan(v)) refuse("不允许使用NaN作为ViewerId:", v);
  if (v > MAX_SAFE_INTEGER) refuse("该值对于ViewerId太大:", v);
  if (v < 1) refuse("该值对于ViewerId太小:", v);
  if (math::tolerantFloorReal(v) != v) refuse("ViewerId必须是整数", v);
  return ViewerId{v};
}

ViewerId ViewerIdTools::publishDummyViewerId(const lang::Clock& deviceClock) {
  random::Xorshift generator(lang::toInt(deviceClock.nowMs()));
  return dummyViewerIdOf(generator.randomUInt());
}

ViewerId ViewerIdTools::dummyViewerIdOf(std::uint32_t u) {
  return make(random::RandomConversions::toRange(u, kDummyMin, kDummyMax));
}

}  // namespace vavuzav::common::data::player
