#pragma once
// The kinds of invitation log entry; an entry carries the kind's name.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace vavuzav::context::attention::data {

enum class AttentionLogKind { Receive, Open, Accept, Decline, Close, Expire };

}  // namespace vavuzav::context::attention::data

template <>
struct lang::EnumInfo<vavuzav::context::attention::data::AttentionLogKind> {
  static constexpr std::string_view kTypeName = "vavuzav.context.attention.data.AttentionLogKind";
  static constexpr std::array<std::string_view, 6> kConstructors{"Receive", "Open", "Accept", "Decline", "Close", "Expire"};
};
