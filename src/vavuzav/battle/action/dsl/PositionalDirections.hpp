#pragma once
// The direction that positions answer for both CD and EF: -pi/2, toward
// the top edge of a zone (decreasing y).
namespace vavuzav::battle::action::dsl {

inline constexpr double kUp = -1.5707963267948966;

}  // namespace vavuzav::battle::action::dsl
