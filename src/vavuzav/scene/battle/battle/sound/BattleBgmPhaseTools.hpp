#pragma once
// The music a battle's music group plays in a phase: for phase p its p-th
// entry (from 0), the last entry when p is past the end, none for an empty
// list or a negative phase.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "vavuzav/scene/battle/battle/sound/BattleBgmPhase.hpp"

namespace vavuzav::scene::battle::battle::sound {

struct BattleBgmPhaseTools {
  static constexpr std::string_view kTypeName = "vavuzav.scene.battle.battle.sound.BattleBgmPhaseTools";

  template <class T>
  static std::optional<T> pick(const std::vector<T>& music, BattleBgmPhase phase) {
    if (music.empty() || phase.value < 0) return std::nullopt;
    const auto p = static_cast<std::size_t>(phase.value);
    return music[p < music.size() ? p : music.size() - 1];
  }
};

}  // namespace vavuzav::scene::battle::battle::sound
