/*
 * Presents a cost kind as a number and an icon. costToPay() picks the number and iconRate() the
 * rate, and getRatedImage() maps that rate to an image path or throws. applyStaminaCost() joins
 * the text and icon steps and absorbs only the error for a rate that has no icon.
 */
#include "vavuzav/common/data/quest/cost/StaminaCostKindTools.hpp"

#include <memory>
#include <vector>

#include "jp/tenu/util/Note.hpp"
#include "lang/NumberText.hpp"
#include "lang/Show.hpp"
#include "platform/display/DisplayNode.hpp"
#include "platform/display/TextField.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/asset/view/ViewAssetContainerForStaminaCost.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::quest::cost {

namespace {

using K = StaminaCostKind;

// The rate that picks the icon; none for a cost without one.
lang::Option<double> iconRate(const K& kind) {
  // In these three kinds p2 is the rate: 0.5 for a halved cost, the campaign's own rate, or the
  // product of the two.
  if (const auto* k = kind.getIf<K::Halved>()) return lang::Some(k->p2);
  if (const auto* k = kind.getIf<K::HasCampaign>()) return lang::Some(k->p2);
  if (const auto* k = kind.getIf<K::HalvedAndHasCampaign>()) return lang::Some(k->p2);
  return lang::None;
}

void clear(platform::display::DisplayNode& container) {
  // Looping over a copy keeps the iteration valid if disposing a child takes it out of the
  // container's list.
  const std::vector<std::shared_ptr<platform::display::DisplayNode>> children = container.children();
  for (const auto& child : children) child->dispose();
}

}  // namespace

lang::Int StaminaCostKindTools::costToPay(const K& kind) {
  if (const auto* k = kind.getIf<K::AsIs>()) return k->value;
  if (const auto* k = kind.getIf<K::Halved>()) return k->p1;
  if (kind.is<K::Zero>()) return 0;
  if (const auto* k = kind.getIf<K::HasCampaign>()) return k->p1;
  // The calculator makes five kinds and four are handled above. A new kind needs its own branch
  // before this line, which takes the kind for granted.
  return kind.as<K::HalvedAndHasCampaign>().p1;
}

std::string StaminaCostKindTools::getRatedImage(double rate, bool highlighted) {
  const char* base = nullptr;
  // Exact comparison works because these rates are powers of two, which a double holds exactly:
  // 0.5 times 0.25 is exactly 0.125. A rate of 0.75 ends in the throw.
  if (rate == 0.125) {
    base = "scene/general/sprite_sheet/vector_icon_color-assets/cost_1_8icon";
  } else if (rate == 0.25) {
    base = "scene/general/sprite_sheet/vector_icon_color-assets/cost_1_4icon";
  } else if (rate == 0.5) {
    base = "scene/general/sprite_sheet/vector_icon_color-assets/cost_1_2icon";
  } else {
    throw error::ClientError(RATE_NOT_APPLICABLE, std::string("体力率不适用"));
  }
  return highlighted ? std::string(base) + "_highlight" : std::string(base);
}

void StaminaCostKindTools::applyStaminaIcon(::vavuzav::asset::view::ViewAssetContainerForStaminaCost& assets,
                                            platform::display::DisplayNode& container, const K& kind,
                                            bool highlighted) {
  // Clearing comes before the rate is looked up, so a throw further down cannot leave the icon of
  // an earlier cost behind.
  clear(container);
  const auto rate = iconRate(kind);
  if (rate.isNone()) {
    container.visible = false;
    return;
  }
  const auto image = assets.getImage(getRatedImage(rate.get(), highlighted));
  // An image 40 wide gets x = -20, which puts its middle on the origin.
  image->x = -image->width() / 2;
  image->y = -image->height() / 2;
  container.addChild(image);
  // An earlier call may have hidden the container for a cost without a rate, so it has to be shown
  // again.
  container.visible = true;
}

void StaminaCostKindTools::applyStaminaText(platform::display::TextField& text, const K& kind, bool highlighted) {
  // The default covers the halved kind, the campaign kind and the two combined; the tests below
  // replace it for the other two.
  std::uint32_t color = COLOR_REDUCED;
  if (kind.is<K::AsIs>()) color = COLOR_AS_IS;
  if (kind.is<K::Zero>()) color = COLOR_ZERO;
  // Starting from the field's current default format keeps its other settings, as only colour and
  // boldness are changed.
  auto format = text.defaultTextFormat();
  format.color = highlighted ? COLOR_HIGHLIGHTED : color;
  format.bold = !kind.is<K::AsIs>();
  text.setDefaultTextFormat(format);
  text.setText(kind.is<K::Zero>() ? std::string("0") : lang::intToText(costToPay(kind)));
}

void StaminaCostKindTools::applyStaminaCost(::vavuzav::asset::view::ViewAssetContainerForStaminaCost& assets,
                                            platform::display::DisplayNode& container,
                                            platform::display::TextField& text, const K& kind, bool highlighted) {
  // The text goes first so that the number is already in place if the icon step throws.
  applyStaminaText(text, kind, highlighted);
  try {
    applyStaminaIcon(assets, container, kind, highlighted);
  } catch (const error::ClientError& e) {
    // Errors with another code are not about the rate and go on to the caller.
    if (e.code() != RATE_NOT_APPLICABLE) throw;
    clear(container);
    // The throw comes before the icon step sets visibility, so a container shown for an earlier
    // cost would otherwise stay visible.
    container.visible = false;
    jp::tenu::util::Note note({NoteTag::Scene});
    // A rate is present whenever getRatedImage() was reached, so the 0 is only a fallback.
    note.warning("stamina cost shown without an icon: no icon for the rate " +
                 lang::numberToText(iconRate(kind).getOr(0)) + " (" + lang::show(kind) + ")");
  }
}

}  // namespace vavuzav::common::data::quest::cost
