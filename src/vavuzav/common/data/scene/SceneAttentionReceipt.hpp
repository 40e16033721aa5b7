#pragma once
// Whether a co-op invitation may be received while a scene is current: yes,
// no, or (a single-play battle) as its quest category's master row says.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace vavuzav::common::data::scene {

enum class SceneAttentionReceipt { Receivable, Refused, ByQuestCategory };

}  // namespace vavuzav::common::data::scene

template <>
struct lang::EnumInfo<vavuzav::common::data::scene::SceneAttentionReceipt> {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.scene.SceneAttentionReceipt";
  static constexpr std::array<std::string_view, 3> kConstructors{"Receivable", "Refused", "ByQuestCategory"};
};
