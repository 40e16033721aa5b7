#pragma once
// Every background-music channel, the main one first.
#include <array>

#include "vavuzav/common/data/sound/bgm/BgmChannelId.hpp"

namespace vavuzav::common::data::sound::bgm {

inline constexpr std::array<BgmChannelId, 2> allIds{BgmChannelId::Main, BgmChannelId::Sub};

}  // namespace vavuzav::common::data::sound::bgm
