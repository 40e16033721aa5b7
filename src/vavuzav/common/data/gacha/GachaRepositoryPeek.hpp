/*
 * Abstract read side of the gacha banners: callers list banners, look one up by id and reach the
 * tutorial gacha through it without depending on the concrete repository. The player and the time
 * come in with each call that needs them, so the interface itself holds no clock and no player.
 * The banner and player types are only forward declared here, so code that uses a returned object
 * must include that type's own header.
 */
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "vavuzav/common/data/gacha/GachaCampaignDataFwd.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/generated/GachaCampaignId.hpp"
#include "vavuzav/master/generated/GachaId.hpp"

namespace vavuzav::common::data::player {
class PlayerLogic;
}

namespace vavuzav::common::data::gacha {

class GachaPeek;
class TutorialGachaLogic;

// What the scenes read of the gacha banners: every list in list order,
// every banner a new object.
class GachaRepositoryPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.GachaRepositoryPeek";
  virtual ~GachaRepositoryPeek() = default;
  virtual std::shared_ptr<const GachaPeek> getGacha(master::generated::GachaId gachaId) const = 0;
  virtual std::vector<std::shared_ptr<const GachaPeek>> getGachas() const = 0;
  // Handed out by reference where the other lists are returned by value: copy it if it must
  // outlive the repository.
  virtual const std::vector<master::generated::GachaId>& getGachaIds() const = 0;
  virtual std::vector<std::shared_ptr<const GachaPeek>> getGachasWithinPeriod(const player::PlayerLogic& player,
                                                                              time::AppTime now) const = 0;
  virtual std::vector<master::generated::GachaId> getGachaIdsWithinPeriod(const player::PlayerLogic& player,
                                                                          time::AppTime now) const = 0;
  virtual std::vector<master::generated::GachaCampaignId> getGachaCampaignIds(
      const std::vector<GachaCampaignData>& campaignList) const = 0;
  virtual std::shared_ptr<const TutorialGachaLogic> getTutorialGacha(const player::PlayerLogic& player,
                                                                     time::AppTime now) const = 0;
};

}  // namespace vavuzav::common::data::gacha
