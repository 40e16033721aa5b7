#pragma once
// Quest, stage-node and odds ids composed from their parts in mixed radix:
// start from 0 and, for each part in order, multiply by the radix before it
// (none before the first) and add the part, wrapping to 32 bits at every
// step. With [1000, 1000] and (a, b, c) that is (a * 1000 + b) * 1000 + c;
// with [1000] and (a, b), a * 1000 + b. No part is range-checked: a later
// part of 1000 or more carries into the one before it.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/TextError.hpp"

namespace vavuzav::common::data::quest::id {

struct QuestMultipliedIdTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.id.QuestMultipliedIdTools";
  // Chapter, stage node, quest.
  static constexpr std::array<lang::Int, 2> WITH_STAGE_NODE{1000, 1000};
  // Event and position, or odds group and odds id.
  static constexpr std::array<lang::Int, 1> WITHOUT_STAGE_NODE{1000};

  // There is one part more than there are radixes; anything else is refused.
  static lang::Int multiplied(std::span<const lang::Int> radixes, std::span<const lang::Int> parts) {
    if (parts.size() != radixes.size() + 1) throw lang::TextError("a composite id needs one part more than radixes");
    lang::Int value = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i > 0) value = lang::wrapMul(value, radixes[i - 1]);
      value = lang::wrapAdd(value, parts[i]);
    }
    return value;
  }
  static lang::Int createWithStageNode(lang::Int first, lang::Int second, lang::Int third) {
    const std::array<lang::Int, 3> parts{first, second, third};
    return multiplied(WITH_STAGE_NODE, parts);
  }
  static lang::Int createWithoutStageNode(lang::Int first, lang::Int second) {
    const std::array<lang::Int, 2> parts{first, second};
    return multiplied(WITHOUT_STAGE_NODE, parts);
  }
};

}  // namespace vavuzav::common::data::quest::id
