#pragma once
// The way in to every gacha banner: the banners of the gacha table in list
// order (ascending list_order, ties by id), filtered by period or by
// availability for the player; the tutorial gacha; the campaign that
// applies to a draw; the characters offered for trial reading; and the
// assets those banners need. Built anew over the loaded master data on
// every request, it keeps nothing but the table and the sorted ids.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/gacha/GachaCampaignDataFwd.hpp"
#include "vavuzav/common/data/gacha/GachaRepositoryPeek.hpp"
#include "vavuzav/common/data/gacha/GachaTrialReadingCharacterData.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/generated/GachaId.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::asset::logic {
class IAssetPathCollectionBuilder;
}

namespace vavuzav::common::data::gacha {

class GachaCampaignLogic;
class GachaLogic;
class GachaTable;

class GachaRepository final : public GachaRepositoryPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.GachaRepository";

  explicit GachaRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  std::shared_ptr<const GachaPeek> getGacha(master::generated::GachaId gachaId) const override;
  std::vector<std::shared_ptr<const GachaPeek>> getGachas() const override;
  const std::vector<master::generated::GachaId>& getGachaIds() const override { return gachaIds; }
  // Within the period a ticket holder sees.
  std::vector<std::shared_ptr<const GachaPeek>> getGachasWithinPeriod(const player::PlayerLogic& player,
                                                                      time::AppTime now) const override;
  std::vector<master::generated::GachaId> getGachaIdsWithinPeriod(const player::PlayerLogic& player,
                                                                  time::AppTime now) const override;
  // The campaigns of the records whose count is above 0, first appearance
  // first, each once.
  std::vector<master::generated::GachaCampaignId> getGachaCampaignIds(
      const std::vector<GachaCampaignData>& campaignList) const override;
  std::shared_ptr<const TutorialGachaLogic> getTutorialGacha(const player::PlayerLogic& player,
                                                             time::AppTime now) const override;

  std::shared_ptr<const GachaLogic> getGachaLogic(master::generated::GachaId gachaId) const;
  std::vector<std::shared_ptr<const GachaLogic>> getGachasAvailableForPlayer(const player::PlayerLogic& player,
                                                                            time::AppTime now) const;
  std::vector<master::generated::GachaId> getGachaIdsAvailableForPlayer(const player::PlayerLogic& player,
                                                                        time::AppTime now) const;
  // Within the plain period, without the ticket extension.
  std::vector<std::shared_ptr<const GachaLogic>> getGachasWithinPeriodForTrialReading(
      const player::PlayerLogic& player, time::AppTime now) const;
  std::vector<std::shared_ptr<const GachaLogic>> getCharacterGachas() const;

  // 3043 stating the count unless exactly one tutorial-capable banner is
  // within its period.
  master::generated::GachaId getGachaIdCanbeTutorialAtTime(const player::PlayerLogic& player, time::AppTime now) const;
  // 3043 unless the tutorial table holds one row; 3044 for a banner that
  // cannot serve the tutorial.
  std::shared_ptr<const TutorialGachaLogic> getGachaAsTutorial(master::generated::GachaId gachaId) const;

  // Of the campaigns of kind that cover a banner within its plain period
  // with a count above 0, the one starting first (the first met on a tie).
  lang::Option<std::shared_ptr<const GachaCampaignLogic>> getGachaCampaignLogic(
      const std::vector<GachaCampaignData>& campaignList, time::AppTime now, lang::Int kind) const;

  // One entry per character, holding the latest banner end; rarity
  // descending, element ascending, id ascending.
  std::vector<GachaTrialReadingCharacterData> getAvaliableTrialReadingCharacterData(const player::PlayerLogic& player,
                                                                                    time::AppTime now) const;
  // The character banners not ended by now, started or not.
  void resolveAssetPathCollectionForTrialReading(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder,
                                                 time::AppTime now) const;

  lang::Int compareByListOrder(master::generated::GachaId a, master::generated::GachaId b) const;
  static lang::Int sortTrialReadingCharacters(const GachaTrialReadingCharacterData& a,
                                              const GachaTrialReadingCharacterData& b);

  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const std::shared_ptr<GachaTable> gachaTable;

 private:
  template <class Keep>
  std::vector<std::shared_ptr<const GachaLogic>> kept(Keep keep) const;

  std::vector<master::generated::GachaId> gachaIds;
};

}  // namespace vavuzav::common::data::gacha
