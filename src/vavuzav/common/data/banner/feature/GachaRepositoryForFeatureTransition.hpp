#pragma once
// What the feature transitions ask of the gacha banners: a banner's period
// and whether it can be drawn now.
#include <memory>
#include <string_view>
#include <utility>

#include "vavuzav/common/data/gacha/GachaRepositoryPeek.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeRange.hpp"
#include "vavuzav/master/generated/GachaId.hpp"

namespace vavuzav::common::data::player {
class PlayerLogic;
}

namespace vavuzav::common::data::banner::feature {

class GachaRepositoryForFeatureTransition {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.banner.feature.GachaRepositoryForFeatureTransition";
  virtual ~GachaRepositoryForFeatureTransition() = default;

  virtual time::TimeRange getPeriod(master::generated::GachaId id) const = 0;
  // Within the banner's own period (not its extended end) and open by its
  // page kind.
  virtual bool isAvailable(master::generated::GachaId id, const player::PlayerLogic& player,
                           time::AppTime now) const = 0;

 protected:
  GachaRepositoryForFeatureTransition() = default;
};

// The gacha repository's banners as the transitions ask for them.
class PeekGachaRepositoryForFeatureTransition final : public GachaRepositoryForFeatureTransition {
 public:
  explicit PeekGachaRepositoryForFeatureTransition(std::shared_ptr<const gacha::GachaRepositoryPeek> gachas)
      : gachas_(std::move(gachas)) {}

  time::TimeRange getPeriod(master::generated::GachaId id) const override;
  bool isAvailable(master::generated::GachaId id, const player::PlayerLogic& player, time::AppTime now) const override;

 private:
  std::shared_ptr<const gacha::GachaRepositoryPeek> gachas_;
};

}  // namespace vavuzav::common::data::banner::feature
