/*
 * The order of the enumerators matters beyond this code: sendScoreAction() sends a kind's index,
 * so reordering them or inserting one changes what the server is told.
 */
#pragma once
// The conduct reported to the server, by its index.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace vavuzav::context::attention::data {

enum class AttentionScoreActionKind { Decline, Expire, Neglect, Disconnect, Parasite };

}  // namespace vavuzav::context::attention::data

template <>
struct lang::EnumInfo<vavuzav::context::attention::data::AttentionScoreActionKind> {
  static constexpr std::string_view kTypeName = "vavuzav.context.attention.data.AttentionScoreActionKind";
  // Kept in step with the enumerators, in the same order.
  static constexpr std::array<std::string_view, 5> kConstructors{"Decline", "Expire", "Neglect", "Disconnect", "Parasite"};
};
