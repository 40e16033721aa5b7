/*
 * Builds a home banner from its row and settles at construction which image logic supplies its
 * picture. The transition base takes the link and pop kind first; initializeBanner then reads them
 * back to choose between the event's image and the image named by the link.
 */
#include "vavuzav/common/data/banner/feature/FeatureBannerLogic.hpp"

#include <utility>

namespace vavuzav::common::data::banner::feature {

namespace {

using L = FeatureBannerLinkKind;

// The banner image id of a link that names one (every link but Event).
lang::Int bannerImageIdOf(const FeatureBannerLinkKind& link) {
  return link.visit([](const auto& c) -> lang::Int {
    // The check is made at compile time for each link type, so a type without the field still
    // compiles and yields 0.
    if constexpr (requires { c.value.banner_image_id; }) {
      return c.value.banner_image_id;
    } else {
      return 0;
    }
  });
}

}  // namespace

// initializeBanner uses the link, period and global logic held by the base, which C++ constructs
// before banner_.
FeatureBannerLogic::FeatureBannerLogic(lang::Int id, const FeatureBannerValues& values,
                                       std::shared_ptr<GlobalLogicForFeatureTransition> globalLogic)
    : FeatureTransitionLogic(values.link, values.pop_kind, std::move(globalLogic)),
      id_(id),
      displayOrder_(values.display_order),
      group_(values.group),
      groupIndex_(values.groupIndex),
      banner_(initializeBanner()) {}

BannerImageLogic FeatureBannerLogic::initializeBanner() const {
  if (const auto* event = getLinkKind().getIf<L::Event>()) {
    return globalLogic().getLinkedEvents().getBannerImageLogic(event->value.event);
  }
  return BannerImageLogic(bannerImageIdOf(getLinkKind()), getPeriod(), sharedGlobalLogic());
}

std::string FeatureBannerLogic::getProductId() const {
  // FeatureBannerRepository takes the empty text to mean that there is nothing to buy.
  if (const auto* stone = getLinkKind().getIf<L::StoneBuy>()) return stone->value.payment_page_id.value;
  return "";
}

std::string FeatureBannerLogic::getBannerImagePath() const { return banner_.getHomeBannerPath(); }

}  // namespace vavuzav::common::data::banner::feature
