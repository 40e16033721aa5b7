/*
 * Works out what one growth-fund bonus contains and where it stands for a given player, and turns
 * both into UI texts. The content side scans the row's two optional slots and resolves items
 * through ItemLogic. The state side branches on the fund kind: isBought picks the account flag,
 * isConditionMet compares the rank or asks isQuestCleared, and canFetch joins the two. The labels
 * and tips reuse these checks, so changing a condition changes the texts as well.
 */
#include "vavuzav/common/data/growthFund/GrowthFundItemLogic.hpp"

#include <algorithm>
#include <utility>

#include "lang/Int.hpp"
#include "vavuzav/common/data/item/ItemLogic.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/quest/AnyQuestId.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"

namespace vavuzav::common::data::growthFund {

namespace {

using K = GrowthFundKind;

// Every parameterised text in these methods receives its argument under this one name, whether it
// is a number or a string.
tools::UiStringContext valueContext(tools::UiStringValue value) {
  tools::UiStringContext context;
  context.set("value", std::move(value));
  return context;
}

// A quest's id as the fund's description names it: its first digit.
std::string firstDigit(lang::Int questId) { return std::to_string(questId).substr(0, 1); }

}  // namespace

GrowthFundItemLogic::GrowthFundItemLogic(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                                         std::shared_ptr<const GrowthFundValues> values)
    : logicAssets_(std::move(logicAssets)), values_(std::move(values)) {}

// An empty slot is skipped rather than reported, so the result has zero to two entries and its
// position does not tell which slot an entry came from.
std::vector<GrowthFundBonusKind> GrowthFundItemLogic::getItemKinds() const {
  std::vector<GrowthFundBonusKind> out;
  for (const auto* slot : {&values_->kind1, &values_->kind2}) {
    if (slot->isSome()) out.push_back(slot->get());
  }
  return out;
}

// The first slot wins when both hold items; a slot with other content is passed over. The pointer
// aims into the row held by values_, so it must not outlive that row. Null means neither slot
// holds an item, and callers have to test for it.
const GrowthFundBonusKind::Item* GrowthFundItemLogic::firstItem() const {
  for (const auto* slot : {&values_->kind1, &values_->kind2}) {
    if (slot->isSome()) {
      if (const auto* item = slot->get().getIf<GrowthFundBonusKind::Item>()) return item;
    }
  }
  return nullptr;
}

lang::Int GrowthFundItemLogic::getItemNum() const {
  const auto* item = firstItem();
  return item == nullptr ? 0 : item->count;
}

lang::Option<std::string> GrowthFundItemLogic::getItemThumbnailPath() const {
  const auto* item = firstItem();
  if (item == nullptr) return lang::None;
  return lang::Some(item::ItemLogic(item->id, logicAssets_).get_thumbnailId());
}

lang::Int GrowthFundItemLogic::getItemFiveGradeRarity() const {
  const auto* item = firstItem();
  return item == nullptr ? 1 : item::ItemLogic(item->id, logicAssets_).get_rarity();
}

// Unlike getItemNum, this counts the content passed in. Content that is not an item has no count
// of its own here, so the amount comes from the row: 300 paid and 50 free give 350.
lang::Int GrowthFundItemLogic::extractItemCount(const GrowthFundBonusKind& kind) const {
  if (const auto* item = kind.getIf<GrowthFundBonusKind::Item>()) return item->count;
  return lang::wrapAdd(values_->charge_vmoney_num, values_->free_vmoney_num);
}

bool GrowthFundItemLogic::isBought(const player::PlayerLogic& player) const {
  const auto& kind = values_->fund_kind;
  if (kind.is<K::Laite>()) return player.get_is_bought_fund_laite();
  if (kind.is<K::MainQuest>()) return player.get_is_bought_fund_main_quest();
  return player.get_is_bought_fund_ex_quest();
}

// Three things must hold: the player has progress for the category, the quest has an entry in it,
// and that entry is marked cleared. An entry alone is not enough, since it can exist with
// is_cleared false.
bool GrowthFundItemLogic::isQuestCleared(const player::PlayerLogic& player, quest::common::QuestCategory category,
                                         lang::Int questId) const {
  const auto progress = player.getQuestProgressByCategory(category);
  if (progress.isNone()) return false;
  const auto it = progress.get().find(quest::AnyQuestId{questId});
  return it != progress.get().end() && it->second.is_cleared;
}

// The rank bound is inclusive: a bonus for rank 20 unlocks at exactly 20. After the first two
// kinds are ruled out the rest is read as ExQuest, so a new fund kind needs its own branch here,
// in isBought and in the text methods.
bool GrowthFundItemLogic::isConditionMet(const player::PlayerLogic& player) const {
  const auto& kind = values_->fund_kind;
  if (const auto* laite = kind.getIf<K::Laite>()) return player.get_rank() >= laite->rank;
  if (const auto* main = kind.getIf<K::MainQuest>()) {
    return isQuestCleared(player, quest::common::QuestCategory::MainQuest, main->quest);
  }
  return isQuestCleared(player, quest::common::QuestCategory::ExQuest, kind.as<K::ExQuest>().quest);
}

bool GrowthFundItemLogic::isFetched(const player::PlayerLogic& player) const {
  const auto& received = player.get_fund_receive_list();
  return std::find(received.begin(), received.end(), values_->bonus_id) != received.end();
}

// Does not look at isFetched, so it stays true after the bonus was received.
bool GrowthFundItemLogic::canFetch(const player::PlayerLogic& player) const {
  return isBought(player) && isConditionMet(player);
}

// The rank is passed as a number, the quest as text holding just its first digit: quest 30105 is
// described with "3". The player plays no part.
std::string GrowthFundItemLogic::get_desc(const player::PlayerLogic&) const {
  const auto& kind = values_->fund_kind;
  if (const auto* laite = kind.getIf<K::Laite>()) {
    return logicAssets_->getUiStringWithContext("growth_fund_rank_do",
                                                valueContext(static_cast<double>(laite->rank)));
  }
  if (const auto* main = kind.getIf<K::MainQuest>()) {
    return logicAssets_->getUiStringWithContext("growth_fund_main_quest_do", valueContext(firstDigit(main->quest)));
  }
  return logicAssets_->getUiStringWithContext("growth_fund_ex_quest_do",
                                              valueContext(firstDigit(kind.as<K::ExQuest>().quest)));
}

// Received is tested first because a received bonus normally still meets its condition and would
// otherwise show the fetch label. The purchase is not consulted, so the fetch label can appear
// while canFetch is false.
std::string GrowthFundItemLogic::get_fetch_desc(const player::PlayerLogic& player) const {
  if (isFetched(player)) return logicAssets_->getUiString("growth_fund_fetched_label");
  if (isConditionMet(player)) return logicAssets_->getUiString("growth_fund_fetch_label");
  return logicAssets_->getUiString("growth_fund_cannot_fetch_label");
}

// The missing purchase is reported before the unmet condition, so one hint shows at a time. For
// the rank fund the number inserted is the player's present rank, whereas get_desc inserts the
// required one. Both quest funds share one text for an uncleared quest.
std::string GrowthFundItemLogic::get_tips(const player::PlayerLogic& player) const {
  const auto& kind = values_->fund_kind;
  const bool bought = isBought(player);
  if (const auto* laite = kind.getIf<K::Laite>()) {
    if (!bought) return logicAssets_->getUiString("growth_fund_not_buy_laite");
    const lang::Int rank = player.get_rank();
    if (rank < laite->rank) {
      return logicAssets_->getUiStringWithContext("growth_fund_not_rank", valueContext(static_cast<double>(rank)));
    }
    return "";
  }
  if (!bought) {
    return logicAssets_->getUiString(kind.is<K::MainQuest>() ? "growth_fund_not_buy_main" : "growth_fund_not_buy_ex");
  }
  if (!isConditionMet(player)) return logicAssets_->getUiString("growth_fund_not_main_ex");
  return "";
}

std::string GrowthFundItemLogic::get_not_fetch_tips(const player::PlayerLogic&) const {
  const auto& kind = values_->fund_kind;
  const char* page = kind.is<K::Laite>()       ? "growth_fund_page_laite"
                     : kind.is<K::MainQuest>() ? "growth_fund_page_main_quest"
                                               : "growth_fund_page_ex_quest";
  // Two lookups: the page's own name is fetched first, then inserted into the tip.
  return logicAssets_->getUiStringWithContext("growth_fund_fetch_not_bought_tip",
                                              valueContext(logicAssets_->getUiString(page)));
}

}  // namespace vavuzav::common::data::growthFund
