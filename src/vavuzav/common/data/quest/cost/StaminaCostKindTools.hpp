#pragma once
// How a stamina cost is shown on a quest button: the icon of its rate
// (none for a cost as it is or free) and its number in the colour of its
// kind (0xFAFAFA for every kind when highlighted; bold but for a cost as
// it is).
#include <cstdint>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/cost/StaminaCostKind.hpp"

namespace platform::display {
class DisplayNode;
class TextField;
}  // namespace platform::display
namespace vavuzav::asset::view {
class ViewAssetContainerForStaminaCost;
}

namespace vavuzav::common::data::quest::cost {

struct StaminaCostKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.cost.StaminaCostKindTools";
  static constexpr lang::Int RATE_NOT_APPLICABLE = 3431;
  static constexpr std::uint32_t COLOR_AS_IS = 0x444444;
  static constexpr std::uint32_t COLOR_REDUCED = 0xFF9F1C;
  static constexpr std::uint32_t COLOR_ZERO = 0xEA354C;
  static constexpr std::uint32_t COLOR_HIGHLIGHTED = 0xFAFAFA;

  // Empties the container (its children disposed) and, for a halved or
  // campaign cost, shows the icon of its rate centred on the container's
  // origin; hides the container otherwise. A rate without an icon throws
  // from getRatedImage.
  static void applyStaminaIcon(::vavuzav::asset::view::ViewAssetContainerForStaminaCost& assets, platform::display::DisplayNode& container,
                               const StaminaCostKind& kind, bool highlighted);
  static void applyStaminaText(platform::display::TextField& text, const StaminaCostKind& kind, bool highlighted);
  // The icons of the rates 1/8, 1/4 and 1/2, compared exactly; any other
  // rate throws ClientError 3431 "体力率不适用".
  static std::string getRatedImage(double rate, bool highlighted);
  // The quest button's cost: the text, then the icon. A campaign rate
  // without an icon leaves the cost shown without one (the container
  // hidden) and logs the rate, so that one odd campaign row does not take
  // the button down.
  static void applyStaminaCost(::vavuzav::asset::view::ViewAssetContainerForStaminaCost& assets, platform::display::DisplayNode& container,
                               platform::display::TextField& text, const StaminaCostKind& kind, bool highlighted);
  // The cost the player pays.
  static lang::Int costToPay(const StaminaCostKind& kind);
};

}  // namespace vavuzav::common::data::quest::cost
