#pragma once
// The facade as the feature transitions (home banners, secondary banners,
// guide dialogs) see it: beside the data logics' view, the player, the
// store products with the store's current item list, the gacha banners and
// the linked events.
#include <memory>
#include <string_view>
#include <vector>

#include "vavuzav/common/data/banner/feature/EventRepositoryForFeatureTransition.hpp"
#include "vavuzav/common/data/banner/feature/GachaRepositoryForFeatureTransition.hpp"
#include "vavuzav/common/data/payment/PaymentItemResponseFwd.hpp"
#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"

namespace vavuzav::common::data::payment {
class PaymentLogic;
}
namespace vavuzav::common::data::player {
class PlayerLogic;
}

namespace vavuzav::common::data::banner::feature {

class GlobalLogicForFeatureTransition : public context::global::GlobalLogicForDataLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.banner.feature.GlobalLogicForFeatureTransition";

  // The transitions read the player and never change it: this read-only
  // player hides the data logics' one on purpose, so that every call here
  // takes it.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
  virtual std::shared_ptr<const player::PlayerLogic> get_player() const = 0;
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
  // The store-product catalogue with the player's purchase counts.
  virtual const payment::PaymentLogic& getPaymentLogic() const = 0;
  // The items the store offers now, each with its product id and its
  // period in Unix seconds; empty before the store has answered.
  virtual std::vector<payment::PaymentItemResponse> getSimplePaymentItemList() const = 0;
  // The gachas' periods and availability, and the events the banners link
  // to (named apart from the data logics' repositories of the same kinds).
  virtual const GachaRepositoryForFeatureTransition& getGachaBanners() const = 0;
  virtual const EventRepositoryForFeatureTransition& getLinkedEvents() const = 0;
};

}  // namespace vavuzav::common::data::banner::feature
