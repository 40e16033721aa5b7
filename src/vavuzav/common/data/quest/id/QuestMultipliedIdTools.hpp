#pragma once
// Quest, stage-node and odds ids composed from their parts in mixed radix
// (vavuzav/common/math/MixedRadix.hpp): with [1000, 1000] and (a, b, c)
// that is (a * 1000 + b) * 1000 + c; with [1000] and (a, b), a * 1000 + b.
// No part is range-checked: a later part of 1000 or more carries into the
// one before it, and (1, 1000) names the same id as (2, 0).
//
// The id is composed in 64 bits and must fit 32: an id beyond (a main or
// boss-battle chapter above 2,146, an event above 2,147,482) is refused with
// ID_OUT_OF_RANGE rather than wrapped into another quest's id.
//
// Taking an id apart: floor(v / 1000) by the tolerant floor with one more
// 1e-10 added to the quotient first, and v mod 1000 with the sign of v.
#include <array>
#include <span>
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::data::quest::id {

struct QuestMultipliedIdTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.id.QuestMultipliedIdTools";
  // Chapter, stage node, quest.
  static constexpr std::array<lang::Int, 2> WITH_STAGE_NODE{1000, 1000};
  // Event and position, or odds group and odds id.
  static constexpr std::array<lang::Int, 1> WITHOUT_STAGE_NODE{1000};
  // The ClientError code of a composed id outside the 32-bit range.
  static constexpr lang::Int ID_OUT_OF_RANGE = 2204;

  // There is one part more than there are radixes (lang::TextError
  // otherwise).
  static lang::Int multiplied(std::span<const lang::Int> radixes, std::span<const lang::Int> parts);
  static lang::Int createWithStageNode(lang::Int first, lang::Int second, lang::Int third);
  static lang::Int createWithoutStageNode(lang::Int first, lang::Int second);

  struct WithStageNodeParts {
    lang::Int first = 0;
    lang::Int second = 0;
    lang::Int third = 0;
    bool operator==(const WithStageNodeParts&) const = default;
  };
  struct WithoutStageNodeParts {
    lang::Int first = 0;
    lang::Int second = 0;
    bool operator==(const WithoutStageNodeParts&) const = default;
  };
  // floor(id / 1000): a quest's stage node, an event quest's event, an odds
  // id's group.
  static lang::Int leadingPart(lang::Int id);
  // id mod 1000: the quest within its node, the position, the odds id.
  static lang::Int lastPart(lang::Int id) { return id % 1000; }
  // Chapter floor(floor(id / 1000) / 1000), stage node floor(id / 1000)
  // mod 1000, quest id mod 1000.
  static WithStageNodeParts splitWithStageNode(lang::Int id);
  static WithoutStageNodeParts splitWithoutStageNode(lang::Int id);
};

}  // namespace vavuzav::common::data::quest::id
