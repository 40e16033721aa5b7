#pragma once
// The tutorial gacha: the one row of the tutorial table laid over the
// banner that may serve the first-run draw. The row gives the title, the
// period and the three costs of a Normal page; the banner gives the prize,
// the odds and the assets.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/gacha/GachaDrawKind.hpp"
#include "vavuzav/common/data/gacha/GachaFeatureImageHolder.hpp"
#include "vavuzav/common/data/gacha/GachaPageKindFwd.hpp"
#include "vavuzav/common/data/gacha/GachaPeekForGachaTopScene.hpp"
#include "vavuzav/common/data/gacha/GachaPrizeKindFwd.hpp"
#include "vavuzav/common/data/gacha/TutorialGachaValuesFwd.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/generated/GachaId.hpp"

namespace vavuzav::asset::logic {
class IAssetPathCollectionBuilder;
}

namespace vavuzav::common::data::gacha {

class GachaLogic;
class TutorialGachaFeatureContentLogic;

class TutorialGachaLogic final : public GachaFeatureImageHolder, public GachaPeekForGachaTopScene {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.TutorialGachaLogic";

  TutorialGachaLogic(std::shared_ptr<const GachaLogic> baseGacha, std::shared_ptr<const TutorialGachaValues> values);

  // Once, ten times and once a day only; 3320 for the cost of any other.
  bool isEnabledDrawKind(GachaDrawKind kind) const override;
  lang::Int getCost(GachaDrawKind kind) const override;
  // A Normal page of the tutorial row's three costs.
  const GachaPageKind& get_pageKind() const override { return *pageKind; }
  const GachaPrizeKind& get_prizeKind() const override;
  bool get_showPeriod() const override { return false; }

  // The one feature content, whatever the index.
  std::vector<std::shared_ptr<const IGachaFeatureContentLogic>> getFeatureImages() const override;
  std::shared_ptr<const IGachaFeatureContentLogic> getFeatureImage(lang::Int index) const override;

  // The tutorial row's period, not the banner's.
  time::AppTime get_startTime() const;
  time::AppTime get_endTime() const;
  master::generated::GachaId getBaseGachaId() const;
  void resolveAssetPathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const;

  const std::shared_ptr<const GachaLogic> baseGacha;
  const std::shared_ptr<const TutorialGachaValues> values;
  const std::string title;
  const std::string bannerImageAssetPath;
  const lang::Int onceCost;
  const lang::Int tenTimesCost;
  const lang::Int dailyPaymentCost;
  const std::string rarityOddsId;
  const std::string movieId;
  const std::shared_ptr<const TutorialGachaFeatureContentLogic> featureContent;

 private:
  std::shared_ptr<const GachaPageKind> pageKind;
};

}  // namespace vavuzav::common::data::gacha
