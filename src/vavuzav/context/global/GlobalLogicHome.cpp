// The facade's home screen: the feature banners, secondary banners, guide
// dialogs, announcements, help, notifications and growth funds, and the
// view the feature transitions read them through.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "vavuzav/common/data/banner/feature/EventRepositoryForFeatureTransition.hpp"
#include "vavuzav/common/data/banner/feature/FeatureAnnouncementRepository.hpp"
#include "vavuzav/common/data/banner/feature/FeatureBannerRepository.hpp"
#include "vavuzav/common/data/banner/feature/FeatureBannerSecondaryRepository.hpp"
#include "vavuzav/common/data/banner/feature/FeatureGuideDialogRepository.hpp"
#include "vavuzav/common/data/banner/feature/GachaRepositoryForFeatureTransition.hpp"
#include "vavuzav/common/data/banner/feature/GlobalLogicForFeatureTransition.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupEventLogic.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleRepository.hpp"
#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignLogic.hpp"
#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignRepository.hpp"
#include "vavuzav/common/data/collectItem/CollectItemEventLogic.hpp"
#include "vavuzav/common/data/collectItem/CollectItemEventRepository.hpp"
#include "vavuzav/common/data/event/EventRepository.hpp"
#include "vavuzav/common/data/gacha/GachaRepositoryPeek.hpp"
#include "vavuzav/common/data/growthFund/GrowthFundLogic.hpp"
#include "vavuzav/common/data/help/HelpRepository.hpp"
#include "vavuzav/common/data/notification/NotificationLogic.hpp"
#include "vavuzav/common/data/payment/PaymentItemResponse.hpp"
#include "vavuzav/common/data/payment/PaymentLogic.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/quest/event/EventLogic.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/config/core/SimplePaymentItem.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"

namespace vavuzav::context::global {

namespace {

namespace feature = common::data::banner::feature;
using common::time::AppTime;
using common::time::TimeRange;

// The linked events as the real repositories find them; the event
// repository is made when an event link first asks (it needs the loaded
// state's quests), the others at each question.
class FeatureEvents final : public feature::EventRepositoryForFeatureTransition {
 public:
  explicit FeatureEvents(std::shared_ptr<GlobalLogic> global) : global_(std::move(global)) {}

  TimeRange getMultiPickupEventPeriod(lang::Int id) const override {
    // The repository pointer lives until the end of the statement, long enough to look the event
    // up and return its period by value.
    return global_->getBossBattleRepository()->getMultiPickupEvent(id).getPeriod();
  }
  TimeRange getCollectItemEventPeriod(lang::Int id) const override {
    return global_->getCollectItemEventRepository()->getCollectItemEvent(id)->getPeriod();
  }
  lang::Option<TimeRange> getPlayableTimeRange(const common::data::quest::event::EventIdKind& event) const override {
    // Goes through the kept repository, so the playable range and the banner image of an event are
    // read from the same set of events however many links ask.
    return events().get(event)->getPlayableTimeRange();
  }
  common::data::banner::BannerImageLogic getBannerImageLogic(
      const common::data::quest::event::EventIdKind& event) const override {
    return events().get(event)->getBannerImageLogic();
  }
  bool isSpecialExchangeCampaignAvailableScene(lang::Int id, AppTime now) const override {
    // The repository first narrows the campaigns to those available at the given time, and the id
    // is then sought among them. An id that is absent from that list gives false, and so does an
    // empty list.
    const auto campaigns = global_->getSpecialExchangeCampaignRepository()->getSpecialExchangeCampaignsAvailableScene(now);
    return std::any_of(campaigns.begin(), campaigns.end(), [&](const auto& c) { return c->id == id; });
  }

 private:
  const common::data::event::EventRepository& events() const {
    // Filled by the first event question and then kept for the life of this object, with the
    // unlock flags that getEventRepositoryLogic read at that moment. Flags that change later are
    // passed on only by a newly made view.
    if (!events_) events_ = global_->getEventRepositoryLogic();
    return *events_;
  }
  // Shared ownership keeps the facade alive as long as this adapter. The pointee is not const,
  // which is what lets the const methods here call non-const getters such as
  // getEventRepositoryLogic.
  std::shared_ptr<GlobalLogic> global_;
  // Mutable because the const events() fills it. The fill takes no lock, so a view is to be used
  // by one thread at a time.
  mutable std::shared_ptr<common::data::event::EventRepository> events_;
};

// The facade as the feature transitions read it: the player, the kept
// catalogue, the configuration's store items, the gacha banners (made
// when a gacha link first asks) and the linked events.
class FeatureTransitions final : public feature::GlobalLogicForFeatureTransition {
 public:
  // The copy into global_ must come before the move into events_. Members are initialised in the
  // order of their declaration, so global_ has to stay declared above events_; the other way round
  // it would copy an emptied pointer.
  explicit FeatureTransitions(std::shared_ptr<GlobalLogic> global) : global_(global), events_(std::move(global)) {}

  AppTime getTime() override { return global_->getTime(); }
  std::shared_ptr<const master::runtime::ILogicAssetContainer> getLogicAssets() const override {
    return global_->getLogicAssets();
  }
  bool isGameSystemUnlocked(std::string_view name) const override { return global_->isGameSystemUnlocked(name); }
  const std::vector<common::data::challengePoint::DailyChallengePointData>& getDailyChallengePointList()
      const override {
    return global_->getDailyChallengePointList();
  }
  std::shared_ptr<const common::data::player::PlayerLogic> get_player() const override { return global_->get_player(); }
  const common::data::payment::PaymentLogic& getPaymentLogic() const override {
    // Asks the facade again on each call and keeps the answer in payment_. The returned reference
    // is sure to hold only until the next call, which replaces the pointer and may release the
    // earlier object.
    payment_ = global_->get_payment();
    return *payment_;
  }
  std::vector<common::data::payment::PaymentItemResponse> getSimplePaymentItemList() const override {
    return global_->getSimplePaymentItemList();
  }
  const feature::GachaRepositoryForFeatureTransition& getGachaBanners() const override {
    // Wraps the gacha repository of the first call and keeps the wrapper, so later gacha links on
    // this view read the same one. The reference handed out lasts as long as the view.
    if (!gachas_) gachas_ = std::make_unique<feature::PeekGachaRepositoryForFeatureTransition>(global_->getGachaRepository());
    return *gachas_;
  }
  const feature::EventRepositoryForFeatureTransition& getLinkedEvents() const override { return events_; }

  // The data logics' view, passed on to the facade.
  std::shared_ptr<common::data::player::PlayerLogic> get_player() override { return global_->get_player(); }
  std::shared_ptr<common::data::payment::PaymentLogic> get_payment() override { return global_->get_payment(); }
  std::shared_ptr<common::data::quest::repository::EventRepositoryPeek> getEventRepository() override {
    return global_->getEventRepository();
  }
  std::shared_ptr<common::data::bossBattle::BossBattleRepository> getBossBattleRepository() const override {
    return global_->getBossBattleRepository();
  }
  std::shared_ptr<common::data::collectItem::CollectItemEventRepository> getCollectItemEventRepository()
      const override {
    return global_->getCollectItemEventRepository();
  }
  std::shared_ptr<common::data::campaign::specialExchange::SpecialExchangeCampaignRepository>
  getSpecialExchangeCampaignRepository() override {
    return global_->getSpecialExchangeCampaignRepository();
  }
  std::shared_ptr<const common::data::gacha::GachaRepositoryPeek> getGachaRepository() const override {
    return global_->getGachaRepository();
  }
  std::shared_ptr<common::data::growthFund::GrowthFundLogic> getGrowthFund() const override {
    return global_->getGrowthFund();
  }
  std::shared_ptr<common::data::challengePoint::DailyChallengePointLogic> getDailyChallengePoint(
      lang::Int id) override {
    return global_->getDailyChallengePoint(id);
  }

 private:
  std::shared_ptr<GlobalLogic> global_;
  FeatureEvents events_;
  // Owns what getPaymentLogic returns by reference. With a local pointer there, the object could
  // be gone before the caller reads it.
  mutable std::shared_ptr<common::data::payment::PaymentLogic> payment_;
  mutable std::unique_ptr<feature::PeekGachaRepositoryForFeatureTransition> gachas_;
};

}  // namespace

// The inverse of setSimplePaymentItemList: the stored whole seconds become doubles again. A start
// of 10.2 and an end of 20.7 that were set earlier come back as 11.0 and 20.0, since the rounding
// happened on the way in.
std::vector<common::data::payment::PaymentItemResponse> GlobalLogic::getSimplePaymentItemList() const {
  std::vector<common::data::payment::PaymentItemResponse> out;
  for (const auto& item : devConfig->simplePaymentItemList) {
    common::data::payment::PaymentItemResponse r;
    r.store_product_id = {item.store_product_id};
    r.start_time = {static_cast<double>(item.start_time)};
    r.end_time = {static_cast<double>(item.end_time)};
    r.purchased_times = item.purchased_times;
    r.monthly_alert = item.monthly_alert;
    r.age_limit = item.age_limit;
    out.push_back(std::move(r));
  }
  return out;
}

namespace {

// Whole seconds far beyond any sale period, so that the conversion of a
// finite time never leaves the integer's range.
constexpr double kSecondsBound = 9007199254740992.0;  // 2^53

// Clamps before the cast, because casting a double outside the range of the integer is undefined:
// 1e300 gives 9007199254740992. A NaN passes through std::clamp unchanged, so callers must filter
// it out first. Up to this bound each whole number also has an exact double, so reading the list
// back loses nothing.
std::int64_t wholeSeconds(double seconds) {
  return static_cast<std::int64_t>(std::clamp(seconds, -kSecondsBound, kSecondsBound));
}

}  // namespace

// Replaces the whole configured list and returns how many items were kept, which is below
// items.size() when some were skipped. An empty input clears the list.
std::size_t GlobalLogic::setSimplePaymentItemList(const std::vector<common::data::payment::PaymentItemResponse>& items) {
  std::vector<config::core::SimplePaymentItem> kept;
  kept.reserve(items.size());
  for (const auto& item : items) {
    const double start = item.start_time.seconds;
    const double end = item.end_time.seconds;
    // An item with an infinite or NaN time has no whole second to store and is left out, while the
    // rest of the list still goes in. This is also the check wholeSeconds relies on.
    if (!std::isfinite(start) || !std::isfinite(end)) continue;
    config::core::SimplePaymentItem s;
    s.store_product_id = item.store_product_id.value;
    // The start rounds up and the end rounds down, so the stored period never reaches outside the
    // given one: 10.2 to 20.7 becomes 11 to 20. A period that lies within one second, such as 10.2
    // to 10.7, ends up with its start, 11, after its end, 10.
    s.start_time = wholeSeconds(std::ceil(start));
    s.end_time = wholeSeconds(std::floor(end));
    s.purchased_times = item.purchased_times;
    s.monthly_alert = item.monthly_alert;
    s.age_limit = item.age_limit;
    kept.push_back(std::move(s));
  }
  // The new list is swapped in only once it is complete, so an exception while it is being built
  // leaves the old one in place.
  devConfig->simplePaymentItemList = std::move(kept);
  return devConfig->simplePaymentItemList.size();
}

// Needs the facade to be owned by a shared_ptr already, since shared_from_this throws otherwise.
// The view shares that ownership, so keeping a view inside the facade would form a cycle that is
// never freed.
std::shared_ptr<feature::GlobalLogicForFeatureTransition> GlobalLogic::getFeatureTransitionView() {
  return std::make_shared<FeatureTransitions>(std::static_pointer_cast<GlobalLogic>(shared_from_this()));
}

// Each call makes a repository over a view of its own, so the event and gacha repositories a view
// keeps are not shared with the secondary banners or the guide dialogs.
std::shared_ptr<feature::FeatureBannerRepository> GlobalLogic::getFeatureBannerRepository() {
  return std::make_shared<feature::FeatureBannerRepository>(getFeatureTransitionView());
}

std::shared_ptr<feature::FeatureBannerSecondaryRepository> GlobalLogic::getFeatureBannerSecondaryRepository() {
  return std::make_shared<feature::FeatureBannerSecondaryRepository>(getFeatureTransitionView());
}

std::shared_ptr<feature::FeatureGuideDialogRepository> GlobalLogic::getFeatureGuideDialogRepository() {
  return std::make_shared<feature::FeatureGuideDialogRepository>(getFeatureTransitionView());
}

// Needs only the logic assets and no view, so it can be const and does not depend on the facade
// being owned by a shared_ptr.
std::shared_ptr<feature::FeatureAnnouncementRepository> GlobalLogic::getFeatureAnnouncementRepository() const {
  return std::make_shared<feature::FeatureAnnouncementRepository>(logicAssets_);
}

std::shared_ptr<common::data::help::HelpRepository> GlobalLogic::getHelpRepository() {
  // The cast goes down to GlobalLogic first and then converts to the base interface, which gives
  // the repository a pointer that shares ownership of the facade.
  std::shared_ptr<GlobalLogicForDataLogic> self = std::static_pointer_cast<GlobalLogic>(shared_from_this());
  return std::make_shared<common::data::help::HelpRepository>(std::move(self));
}

std::shared_ptr<common::data::notification::NotificationPeek> GlobalLogic::getNotification(lang::Int id) const {
  return std::make_shared<common::data::notification::NotificationLogic>(id, logicAssets_);
}

std::shared_ptr<common::data::growthFund::GrowthFundLogic> GlobalLogic::getGrowthFund() const {
  return std::make_shared<common::data::growthFund::GrowthFundLogic>(logicAssets_);
}

bool GlobalLogic::canShowGrowthFundFeatureBanner() { return get_player()->canShowGrowthFundFeatureBanner(); }

bool GlobalLogic::canShowGrowthFundSecondaryFeatureBanner() {
  // The player decides, given the bonus ids of all growth funds from the master data. The
  // temporary GrowthFundLogic lives until the call returns, so the ids stay valid while the player
  // reads them.
  return get_player()->canShowGrowthFundSecondaryFeatureBanner(getGrowthFund()->getAllBonusIds());
}

}  // namespace vavuzav::context::global
