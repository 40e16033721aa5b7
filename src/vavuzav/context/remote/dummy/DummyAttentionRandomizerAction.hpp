#pragma once
// The outcomes of the fake server's co-op invitation check.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace vavuzav::context::remote::dummy {

enum class DummyAttentionRandomizerAction { ReceiveMulti, NotReceive };

}  // namespace vavuzav::context::remote::dummy

template <>
struct lang::EnumInfo<vavuzav::context::remote::dummy::DummyAttentionRandomizerAction> {
  static constexpr std::string_view kTypeName = "vavuzav.context.remote.dummy.DummyAttentionRandomizerAction";
  static constexpr std::array<std::string_view, 2> kConstructors{"ReceiveMulti", "NotReceive"};
};
