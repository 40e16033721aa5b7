/*
 * Answers the questions that feature rows, banners and dialogs ask of the global logic, from plain
 * members that a test fills in. HeldEvents looks up periods, images and campaigns in its maps,
 * while FeatureGlobalLogic holds the clock, locks, store items, purchases and assets and hands out
 * the events. Answers are worked out at each call, so a test may change a member between two
 * questions. Products need a table row from putProducts and, for the store's item list, a separate
 * entry from offer.
 */
#include "vavuzav/common/data/banner/feature/support/FeatureGlobalLogic.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/Show.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/quest/event/support/EventAssets.hpp"
#include "vavuzav/error/ClientError.hpp"

// The bodies and the facade's table of answers are compiled here once: the
// store table's writer and the not-asked getters are large templates every
// feature test would otherwise instantiate.
namespace vztest {

namespace time = vavuzav::common::time;

// An id the test did not register raises from at() instead of giving an empty range, so a
// forgotten setup shows up at once.
time::TimeRange HeldEvents::getMultiPickupEventPeriod(lang::Int id) const { return pickups.at(id); }
time::TimeRange HeldEvents::getCollectItemEventPeriod(lang::Int id) const { return collects.at(id); }
lang::Option<time::TimeRange> HeldEvents::getPlayableTimeRange(
    const vavuzav::common::data::quest::event::EventIdKind& event) const {
  // Three outcomes are kept apart: an unknown event raises 8601, a known one may hold None for no
  // playable end, and otherwise its range is returned.
  const auto it = playable.find(lang::show(event));
  if (it == playable.end()) throw vavuzav::error::ClientError(8601, "no event " + lang::show(event));
  return it->second;
}
vavuzav::common::data::banner::BannerImageLogic HeldEvents::getBannerImageLogic(
    const vavuzav::common::data::quest::event::EventIdKind& event) const {
  // The event needs an entry in both maps, since its playable range goes into the image logic too.
  return {eventBannerImages.at(lang::show(event)), getPlayableTimeRange(event), global};
}
// The time is ignored: a campaign is open or closed just as the test set it.
bool HeldEvents::isSpecialExchangeCampaignAvailableScene(lang::Int id, time::AppTime) const {
  return campaigns.at(id);
}

FeatureGlobalLogic::FeatureGlobalLogic() {
  // Chapter "0" leaves the growth funds unlocked unless a test sets another chapter.
  putConfig(*assets, {{"growth_fund_unlock_chapter", "0"}, {"max_virtual_money", "100000"}});
  // Not owning: the events live inside this object.
  events.global = std::shared_ptr<vavuzav::context::global::GlobalLogicForDataLogic>(std::shared_ptr<void>(), this);
}
FeatureGlobalLogic::~FeatureGlobalLogic() = default;

time::AppTime FeatureGlobalLogic::getTime() { return now; }
std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> FeatureGlobalLogic::getLogicAssets() const {
  return assets;
}
bool FeatureGlobalLogic::isGameSystemUnlocked(std::string_view name) const {
  return !tutorial && !locked.contains(std::string(name));
}
const std::vector<vavuzav::common::data::challengePoint::DailyChallengePointData>&
FeatureGlobalLogic::getDailyChallengePointList() const {
  return challengePoints_;
}
std::shared_ptr<const vavuzav::common::data::player::PlayerLogic> FeatureGlobalLogic::get_player() const {
  return world.makePlayer();
}
const payment::PaymentLogic& FeatureGlobalLogic::getPaymentLogic() const {
  // Builds the logic again at each call from the current purchases. The reference returned is to
  // the one held object, which the next call replaces.
  payment_.emplace(assets, purchases);
  return *payment_;
}
std::vector<payment::PaymentItemResponse> FeatureGlobalLogic::getSimplePaymentItemList() const { return storeItems; }
const feature::GachaRepositoryForFeatureTransition& FeatureGlobalLogic::getGachaBanners() const { return gachas; }
const feature::EventRepositoryForFeatureTransition& FeatureGlobalLogic::getLinkedEvents() const { return events; }

void FeatureGlobalLogic::putProducts(const std::vector<std::pair<std::string, payment::AndroidPaymentValues>>& rows) {
  // The key column comes first, then the fields in the order of kFieldNames; each row below
  // carries its id as the single key.
  std::vector<std::string> names{"#id"};
  for (const auto name : payment::AndroidPaymentValues::kFieldNames) names.emplace_back(name);
  std::vector<std::pair<std::vector<std::string>, payment::AndroidPaymentValues>> keyed;
  for (const auto& [id, row] : rows) keyed.push_back({{id}, row});
  assets->put<payment::AndroidPaymentTable>(csvSource<payment::AndroidPaymentValues>(names, keyed));
}
// Appends without looking for the same id, so a test that wants other times for a product clears
// storeItems first. Both times are in seconds.
void FeatureGlobalLogic::offer(std::string id, double startSeconds, double endSeconds) {
  payment::PaymentItemResponse item;
  item.store_product_id = {std::move(id)};
  item.start_time = {startSeconds};
  item.end_time = {endSeconds};
  storeItems.push_back(std::move(item));
}

payment::AndroidPaymentValues productRow(const std::string& start, const std::string& end,
                                         lang::Option<std::string> feature,
                                         lang::Option<payment::PurchaseRestrictionPeriod> limit,
                                         lang::Int requiredMainQuest) {
  payment::AndroidPaymentValues v;
  v.name = "product";
  v.start_time = serverAt(start);
  v.end_time = serverAt(end);
  v.feature = std::move(feature);
  v.purchase_restriction_period = std::move(limit);
  v.required_main_quest_id = requiredMainQuest;
  return v;
}

}  // namespace vztest
