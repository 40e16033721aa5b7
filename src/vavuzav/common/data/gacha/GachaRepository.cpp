/*
 * Finds banners and filters them by period, availability, prize kind and tutorial use. The
 * constructor sorts the ids of the banner table once; list queries then go through kept, which
 * builds a GachaLogic per id and keeps those that pass a test, so their results share that order.
 * Tutorial, campaign and trial reading queries build on these lists and on getGachaLogic. Player
 * and time come in as arguments, so nothing about them is stored between calls.
 */
#include "vavuzav/common/data/gacha/GachaRepository.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "vavuzav/common/data/character/GeneralCharacterLogic.hpp"
#include "vavuzav/common/data/gacha/GachaCampaignData.hpp"
#include "vavuzav/common/data/gacha/GachaCampaignLogic.hpp"
#include "vavuzav/common/data/gacha/GachaLogic.hpp"
#include "vavuzav/common/data/gacha/GachaPrizeKind.hpp"
#include "vavuzav/common/data/gacha/GachaTables.hpp"
#include "vavuzav/common/data/gacha/GachaValues.hpp"
#include "vavuzav/common/data/gacha/TutorialGachaLogic.hpp"
#include "vavuzav/common/data/gacha/TutorialGachaValues.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::gacha {

namespace {

// Compares instead of subtracting, as a difference of two far apart values could overflow.
lang::Int sign(lang::Int a, lang::Int b) { return a < b ? -1 : (a > b ? 1 : 0); }

template <class Logic>
std::vector<master::generated::GachaId> idsOf(const std::vector<std::shared_ptr<const Logic>>& banners) {
  std::vector<master::generated::GachaId> out;
  out.reserve(banners.size());
  for (const auto& g : banners) out.push_back(g->id);
  return out;
}

// Converts the pointers to the read-only type; the banners themselves are shared, not copied.
std::vector<std::shared_ptr<const GachaPeek>> peeksOf(std::vector<std::shared_ptr<const GachaLogic>> banners) {
  return {banners.begin(), banners.end()};
}

}  // namespace

// The table is fetched through the member logicAssets because the parameter has been moved from.
// Members are initialized in the order of their declaration, so logicAssets must stay declared
// before gachaTable.
GachaRepository::GachaRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : logicAssets(std::move(assets)), gachaTable(logicAssets->getMasterTable<GachaTable>()) {
  for (const auto key : gachaTable->get_data().rawKeys()) gachaIds.push_back({key});
  std::stable_sort(gachaIds.begin(), gachaIds.end(), [this](master::generated::GachaId a, master::generated::GachaId b) {
    return compareByListOrder(a, b) < 0;
  });
}

// Ascending list order, with the lower id first on a tie: ids 9 and 7 with the same list order
// come out as 7, 9. Distinct ids thus never compare equal and the order does not depend on how the
// table stores its rows.
lang::Int GachaRepository::compareByListOrder(master::generated::GachaId a, master::generated::GachaId b) const {
  const auto& rows = gachaTable->get_data();
  const lang::Int byOrder = sign(rows.get(a.value)->list_order, rows.get(b.value)->list_order);
  return byOrder != 0 ? byOrder : sign(a.value, b.value);
}

// Builds a banner for each id in list order, also for those the test then drops. A throw from the
// test ends the whole query without a partial list.
template <class Keep>
std::vector<std::shared_ptr<const GachaLogic>> GachaRepository::kept(Keep keep) const {
  std::vector<std::shared_ptr<const GachaLogic>> out;
  for (const auto id : gachaIds) {
    auto g = getGachaLogic(id);
    if (keep(*g)) out.push_back(std::move(g));
  }
  return out;
}

// Makes a new object per call, so two results for one banner are different pointers; compare their
// ids instead.
std::shared_ptr<const GachaLogic> GachaRepository::getGachaLogic(master::generated::GachaId gachaId) const {
  return std::make_shared<const GachaLogic>(gachaId, logicAssets);
}

std::shared_ptr<const GachaPeek> GachaRepository::getGacha(master::generated::GachaId gachaId) const {
  return getGachaLogic(gachaId);
}

std::vector<std::shared_ptr<const GachaPeek>> GachaRepository::getGachas() const {
  return peeksOf(kept([](const GachaLogic&) { return true; }));
}

// Passes extend as true, so a banner past its plain end still shows for a player whose ticket
// extends it.
std::vector<std::shared_ptr<const GachaPeek>> GachaRepository::getGachasWithinPeriod(const player::PlayerLogic& player,
                                                                                     time::AppTime now) const {
  return peeksOf(kept([&](const GachaLogic& g) { return g.isWithinPeriod(player, now, true); }));
}

// Must use the same test as getGachasWithinPeriod, or the ids and the banners would disagree.
std::vector<master::generated::GachaId> GachaRepository::getGachaIdsWithinPeriod(const player::PlayerLogic& player,
                                                                                 time::AppTime now) const {
  return idsOf(kept([&](const GachaLogic& g) { return g.isWithinPeriod(player, now, true); }));
}

// Narrower than the period query, as the page kind's rule must pass too. An error from
// isAvailable, such as 7232 for a ticket page without its ticket, reaches the caller.
std::vector<std::shared_ptr<const GachaLogic>> GachaRepository::getGachasAvailableForPlayer(
    const player::PlayerLogic& player, time::AppTime now) const {
  return kept([&](const GachaLogic& g) { return g.isAvailable(player, now, true); });
}

std::vector<master::generated::GachaId> GachaRepository::getGachaIdsAvailableForPlayer(
    const player::PlayerLogic& player, time::AppTime now) const {
  return idsOf(getGachasAvailableForPlayer(player, now));
}

// Uses the banner's separate trial reading period test, not isWithinPeriod.
std::vector<std::shared_ptr<const GachaLogic>> GachaRepository::getGachasWithinPeriodForTrialReading(
    const player::PlayerLogic& player, time::AppTime now) const {
  return kept([&](const GachaLogic& g) { return g.isWithinPeriodForTrialReading(player, now); });
}

std::vector<std::shared_ptr<const GachaLogic>> GachaRepository::getCharacterGachas() const {
  return kept([](const GachaLogic& g) { return g.get_prizeKind().getIf<GachaPrizeKind::Character>() != nullptr; });
}

// Exactly one running banner must qualify: none or several throw 3043 with the number found. The
// period is the extended one, so the player's tickets can affect which banners count.
master::generated::GachaId GachaRepository::getGachaIdCanbeTutorialAtTime(const player::PlayerLogic& player,
                                                                          time::AppTime now) const {
  const auto candidates =
      kept([&](const GachaLogic& g) { return g.isWithinPeriod(player, now, true) && g.canbeTutorial(); });
  if (candidates.size() != 1) {
    throw error::ClientError(3043, "正在举办的扭蛋中，必须始终保持有一个教程扭蛋候补。（现在的教程扭蛋候补数" +
                                       std::to_string(candidates.size()) + " ）");
  }
  return candidates.front()->id;
}

// Joins a banner with the single row of the tutorial table.
std::shared_ptr<const TutorialGachaLogic> GachaRepository::getGachaAsTutorial(master::generated::GachaId gachaId) const {
  const auto& rows = logicAssets->getMasterTable<TutorialGachaTable>()->get_data();
  // No rows fail here as well as several, so getByIndex(0) below has a row to read.
  if (rows.length() != 1) throw error::ClientError(3043, "教程扭蛋主数据中包含多行信息。");
  auto base = getGachaLogic(gachaId);
  // Checked again because the id may come straight from a caller and not from
  // getGachaIdCanbeTutorialAtTime.
  if (!base->canbeTutorial()) {
    throw error::ClientError(3044, "扭蛋ID: " + std::to_string(gachaId.value) + " 无法转换为教程扭蛋");
  }
  return std::make_shared<const TutorialGachaLogic>(std::move(base), rows.getByIndex(0).get());
}

std::shared_ptr<const TutorialGachaLogic> GachaRepository::getTutorialGacha(const player::PlayerLogic& player,
                                                                            time::AppTime now) const {
  return getGachaAsTutorial(getGachaIdCanbeTutorialAtTime(player, now));
}

// Distinct campaigns with a count left, in order of first such record. Records of campaign 1 with
// count 0, 2 with 3, 1 with 1 and 2 with 5 give 2, 1: the first record is skipped for its count,
// the last as a duplicate.
std::vector<master::generated::GachaCampaignId> GachaRepository::getGachaCampaignIds(
    const std::vector<GachaCampaignData>& campaignList) const {
  std::vector<master::generated::GachaCampaignId> out;
  for (const auto& record : campaignList) {
    if (record.count > 0 && std::find(out.begin(), out.end(), record.campaign_id) == out.end()) {
      out.push_back(record.campaign_id);
    }
  }
  return out;
}

// Among the campaigns of this kind that qualify, returns the one that starts earliest, or None
// when there is none.
lang::Option<std::shared_ptr<const GachaCampaignLogic>> GachaRepository::getGachaCampaignLogic(
    const std::vector<GachaCampaignData>& campaignList, time::AppTime now, lang::Int kind) const {
  // Every record's banner is tried, also those of a count of 0: another
  // campaign may still count on it.
  std::vector<master::generated::GachaId> tried;
  tried.reserve(campaignList.size());
  for (const auto& record : campaignList) tried.push_back(record.gacha_id);
  std::shared_ptr<const GachaCampaignLogic> best;
  for (const auto campaignId : getGachaCampaignIds(campaignList)) {
    auto campaign = std::make_shared<const GachaCampaignLogic>(campaignId, logicAssets);
    if (campaign->get_kind() != kind) continue;
    // One and the same banner must pass all three tests. The banner is built last, so a failed
    // campaign test saves that work. Its period is asked without a player, so tickets play no
    // part.
    const bool qualifies = std::any_of(tried.begin(), tried.end(), [&](master::generated::GachaId g) {
      return campaign->isAvailable(g, now) && campaign->getCount(g, campaignList) > 0 &&
             getGachaLogic(g)->getPeriod().isWithin(now);
    });
    // Strictly earlier: on equal start times the campaign met first in the records stays.
    if (qualifies && (!best || campaign->get_startTime() < best->get_startTime())) best = std::move(campaign);
  }
  if (!best) return lang::None;
  return lang::Some(std::move(best));
}

// Higher rarity first, hence the swapped arguments: rarity 5 against 4 gives sign(4, 5) = -1,
// which puts the 5 in front. Ties go to the lower element value, then to the lower character id.
lang::Int GachaRepository::sortTrialReadingCharacters(const GachaTrialReadingCharacterData& a,
                                                      const GachaTrialReadingCharacterData& b) {
  if (const auto r = sign(b.character->get_rarity(), a.character->get_rarity()); r != 0) return r;
  if (const auto e = sign(a.character->get_element().value,
                          b.character->get_element().value);
      e != 0) {
    return e;
  }
  return sign(a.character->get_id().value, b.character->get_id().value);
}

// Merges the trial characters of the open banners into one entry per character, with the latest
// end time among the banners that offer it.
std::vector<GachaTrialReadingCharacterData> GachaRepository::getAvaliableTrialReadingCharacterData(
    const player::PlayerLogic& player, time::AppTime now) const {
  std::vector<GachaTrialReadingCharacterData> entries;
  for (const auto& banner : getGachasWithinPeriodForTrialReading(player, now)) {
    // The plain end time, not extended by the player's tickets.
    const auto end = banner->get_endTime();
    // The list is a temporary of this loop, so its pointers can be moved out below.
    for (auto& c : banner->getTrialReadingCharacters(player, now)) {
      const auto it = std::find_if(entries.begin(), entries.end(), [&](const GachaTrialReadingCharacterData& e) {
        return e.character->get_id() == c->get_id();
      });
      // A character seen before is replaced just for a later end: ends of 10, 20 and 15 leave 20,
      // and an equal end keeps the first entry.
      if (it == entries.end()) {
        entries.push_back({std::move(c), end});
      } else if (it->periodTime < end) {
        *it = {std::move(c), end};
      }
    }
  }
  // Sorted after merging, because entries stand in order of first appearance until then. Each
  // character id occurs once, so no two entries tie.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const GachaTrialReadingCharacterData& a, const GachaTrialReadingCharacterData& b) {
                     return sortTrialReadingCharacters(a, b) < 0;
                   });
  return entries;
}

// Collects the assets of character banners that have not ended. Those yet to start are included,
// since the start is not tested, and with no player given a ticket extends nothing.
void GachaRepository::resolveAssetPathCollectionForTrialReading(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder,
                                                                time::AppTime now) const {
  const auto nowSeconds = time::AppTime::toSecondsAccuracy(now);
  for (const auto& banner : getCharacterGachas()) {
    // Both times are brought to the same accuracy before comparing, and an end equal to now still
    // counts as not ended.
    if (!(time::AppTime::toSecondsAccuracy(banner->get_endTime()) < nowSeconds)) {
      banner->resolveAssetPathCollection(builder);
    }
  }
}

}  // namespace vavuzav::common::data::gacha
