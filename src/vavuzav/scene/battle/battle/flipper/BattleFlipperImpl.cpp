/*
 * Keeps one shared guide in an optional; initStatic must run before NONE, which dereferences it
 * without a check.
 */
#include "vavuzav/scene/battle/battle/flipper/BattleFlipperImpl.hpp"

#include <optional>

namespace vavuzav::scene::battle::battle::flipper {

namespace {
std::optional<FlipperGuide> none;
}  // namespace

const FlipperGuide& BattleFlipperImpl::NONE() noexcept { return *none; }

void BattleFlipperImpl::initStatic() { none.emplace(FlipperGuide{lang::None, lang::None}); }

}  // namespace vavuzav::scene::battle::battle::flipper
