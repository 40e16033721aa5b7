#pragma once
#include <string_view>
#include <vector>

#include "vavuzav/common/data/gacha/GachaResultFwd.hpp"
#include "vavuzav/master/generated/CharacterId.hpp"

namespace vavuzav::common::data::gacha {

struct GachaResultTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.GachaResultTools";
  // The drawn characters' ids in the order drawn, repetitions kept (each
  // books its own asset group).
  static std::vector<master::generated::CharacterId> extractCharacterIds(const GachaResult& result);
};

}  // namespace vavuzav::common::data::gacha
