#pragma once
// Making a player's server id from a number, and the ids of made-up
// players: the fixed dummy id and a random nine-digit one.
#include <cstdint>
#include <string_view>

#include "lang/Clock.hpp"
#include "vavuzav/common/data/player/ViewerId.hpp"

namespace vavuzav::common::data::player {

struct ViewerIdTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.player.ViewerIdTools";
  // 2^53 - 1: the largest integer a double holds with every smaller one.
  static constexpr double MAX_SAFE_INTEGER = 9007199254740991.0;
  // The id of the dummy and scripted players.
  static constexpr double DUMMY_NUMBER = 1;
  static constexpr lang::Int kDummyMin = 110'000'000;
  static constexpr lang::Int kDummyMax = 999'000'000;

  // The id v, tested in this order: NaN, above MAX_SAFE_INTEGER, below 1,
  // a fraction; the first failing test throws ClientError 5230 with its
  // text and v.
  static ViewerId make(double v);
  // A random id from kDummyMin to kDummyMax, drawn from a generator seeded
  // with the low 32 bits of the device's wall clock in milliseconds (not
  // the server-corrected time): two calls within one millisecond agree.
  static ViewerId publishDummyViewerId(const lang::Clock& deviceClock);
  // The id a draw u of that generator gives: kDummyMin for 0, kDummyMax for
  // 2^32 - 1.
  static ViewerId dummyViewerIdOf(std::uint32_t u);
};

}  // namespace vavuzav::common::data::player
