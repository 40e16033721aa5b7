/*
 * Presents the tutorial gacha by joining two sources fixed at construction: the tutorial row for
 * texts, costs and period, and the base banner for prize and assets. The constructor copies cells
 * of the row into fields and builds the page and the featured piece from them; later calls read
 * those or forward to the banner. Both pointers are dereferenced during construction, so neither
 * may be null.
 */
#include "vavuzav/common/data/gacha/TutorialGachaLogic.hpp"

#include <utility>

#include "vavuzav/common/data/gacha/GachaLogic.hpp"
#include "vavuzav/common/data/gacha/GachaPageKind.hpp"
#include "vavuzav/common/data/gacha/TutorialGachaFeatureContentLogic.hpp"
#include "vavuzav/common/data/gacha/TutorialGachaValues.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::gacha {

// Members are initialised in the order the class declares them: the two pointers must stand before
// the fields read through them, and the three costs before pageKind, which copies them. Reordering
// the declarations in the header would read members not yet set.
TutorialGachaLogic::TutorialGachaLogic(std::shared_ptr<const GachaLogic> base,
                                       std::shared_ptr<const TutorialGachaValues> row)
    : baseGacha(std::move(base)),
      values(std::move(row)),
      title(values->title),
      bannerImageAssetPath(values->banner_image),
      onceCost(values->once_cost),
      tenTimesCost(values->ten_times_cost),
      dailyPaymentCost(values->daily_payment_cost),
      rarityOddsId(values->odds_rarity_string_id),
      movieId(values->movie_id),
      featureContent(std::make_shared<const TutorialGachaFeatureContentLogic>(baseGacha->id, values->feature_image)),
      pageKind(std::make_shared<const GachaPageKind>(
          GachaPageKind::Normal{GachaNormalPageRecord{onceCost, tenTimesCost, dailyPaymentCost}})) {}

bool TutorialGachaLogic::isEnabledDrawKind(GachaDrawKind kind) const {
  return kind == GachaDrawKind::Once || kind == GachaDrawKind::TenTimes || kind == GachaDrawKind::OncePerDay;
}

// Covers the same kinds as isEnabledDrawKind; extend both together, or an enabled kind would throw
// when its cost is asked.
lang::Int TutorialGachaLogic::getCost(GachaDrawKind kind) const {
  if (kind == GachaDrawKind::Once) return onceCost;
  if (kind == GachaDrawKind::TenTimes) return tenTimesCost;
  if (kind == GachaDrawKind::OncePerDay) return dailyPaymentCost;
  throw error::ClientError(3320, "教程扭蛋未定义扭蛋类型:" + std::to_string(kind.value));
}

const GachaPrizeKind& TutorialGachaLogic::get_prizeKind() const { return baseGacha->get_prizeKind(); }

std::vector<std::shared_ptr<const IGachaFeatureContentLogic>> TutorialGachaLogic::getFeatureImages() const {
  return {featureContent};
}

std::shared_ptr<const IGachaFeatureContentLogic> TutorialGachaLogic::getFeatureImage(lang::Int) const {
  return featureContent;
}

time::AppTime TutorialGachaLogic::get_startTime() const { return values->start_time; }
time::AppTime TutorialGachaLogic::get_endTime() const { return values->end_time; }
master::generated::GachaId TutorialGachaLogic::getBaseGachaId() const { return baseGacha->id; }

void TutorialGachaLogic::resolveAssetPathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const {
  baseGacha->resolveAssetPathCollection(builder);
}

}  // namespace vavuzav::common::data::gacha
