// Server answers merged into the save record. Every answer is checked
// whole first (PlayerResponseChecks), so that a refused one writes nothing.
#include <algorithm>
#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/character/repository/OwnedCharacterRepository.hpp"
#include "vavuzav/common/data/item/OwnedEquipmentLogic.hpp"
#include "vavuzav/common/data/item/repository/OwnedEquipmentRepository.hpp"
#include "vavuzav/common/data/party/PartyLogic.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/player/PlayerResponseChecks.hpp"
#include "vavuzav/common/data/quest/common/QuestCategoryTools.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/save/PartySaveDataTools.hpp"
#include "vavuzav/common/data/save/PlayerSaveDataTools.hpp"
#include "vavuzav/common/time/JapanStandardTimeString.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/remote/common/CommonResponse.hpp"
#include "vavuzav/remote/gacha/GachaDrawData.hpp"
#include "vavuzav/remote/gacha/GachaInfo.hpp"
#include "vavuzav/remote/party/PartyInfo.hpp"
#include "vavuzav/remote/payment/finish/PaymentFinishResponse.hpp"
#include "vavuzav/remote/quest/abort/QuestAbortResponse.hpp"
#include "vavuzav/remote/quest/finish/BattleQuestFinishResponse.hpp"
#include "vavuzav/remote/quest/finish/StoryQuestFinishResponse.hpp"

namespace vavuzav::common::data::player {

namespace {

using lang::Int;
namespace rc = ::vavuzav::remote::common;
using RankingRecord = ::vavuzav::remote::quest::finish::rankingEvent::RankingEventRecord;

// None means the answer does not mention the field, so the stored value stays; a partial answer
// changes only what it carries.
template <class T, class U>
void overwrite(T& stored, const lang::Option<U>& given) {
  if (given.isSome()) stored = given.get();
}

// A finished run against another: the faster of two accomplished ones, an
// accomplished one over one that is not, else the higher score.
bool isBetterThan(const RankingRecord& a, const RankingRecord& b) {
  // Strict comparison: two accomplished runs of 61000 ms give false in both directions, so neither
  // counts as better and the caller decides who wins a tie.
  if (a.is_accomplished && b.is_accomplished) return a.elapsed_time_ms.ms() < b.elapsed_time_ms.ms();
  // Exactly one of the two is accomplished here, so a's flag alone says whether a is that one; the
  // scores play no part.
  if (a.is_accomplished != b.is_accomplished) return a.is_accomplished;
  return a.score.value > b.score.value;
}

}  // namespace

// --- The common block.

bool PlayerLogic::applyCommonResponse(const rc::CommonResponse& response) {
  // Must come before the first section: a throw here leaves the save record untouched, while a
  // throw between sections would leave it half merged. The user info and character methods repeat
  // their own check, so they also hold when called alone.
  PlayerResponseChecks(*this).checkCommonResponse(response);
  bool present = false;
  // Runs apply only for a field that is there and remembers that one was. The result therefore
  // reports presence, not change: an empty item list still makes the method return true.
  const auto section = [&present](const auto& field, auto&& apply) {
    if (field.isNone()) return;
    present = true;
    apply(field.get());
  };
  section(response.user_info, [this](const auto& v) { applyCommonResponseUserInfo(v); });
  section(response.character_list, [this](const auto& v) { applyCommonResponseCharacterList(v); });
  section(response.item_list, [this](const auto& v) { applyCommonResponseItemList(v); });
  section(response.equipment_list, [this](const auto& v) { applyCommonResponseEquipmentList(v); });
  // This flag and the daily challenge points below go to logicStatus, not to the save record.
  section(response.mail_arrived, [this](bool v) { logicStatus->applyMailArrived(v); });
  section(response.user_daily_challenge_point_list,
          [this](const auto& v) { logicStatus->applyDailyChallengePointList(v); });
  section(response.fund_receive_list, [this](const auto& v) { applyCommonResponseFundBonusList(v); });
  section(response.monthly_charge_bonus_info,
          [this](const auto& v) { applyCommonResponseMonthlyChargeBonusInfo(v); });
  section(response.crazy_gacha_result_list, [this](const auto& v) { applyCommonResponseCrazyGachaResultList(v); });
  return present;
}

void PlayerLogic::applyCommonResponseUserInfo(const rc::user::CommonResponseUserInfo& info) {
  PlayerResponseChecks(*this).checkUserInfo(info);
  auto& u = userInfo();
  overwrite(u.free_vmoney, info.free_vmoney);
  overwrite(u.vmoney, info.vmoney);
  overwrite(u.free_mana, info.free_mana);
  overwrite(u.paid_mana, info.paid_mana);
  overwrite(u.stamina, info.stamina);
  overwrite(u.stamina_heal_time, info.stamina_heal_time);
  overwrite(u.star_crumb, info.star_crumb);
  overwrite(u.recurit_medal, info.recurit_medal);
  // Rank points go through applyRankPoint instead of a plain overwrite. The currencies and stamina
  // above are already written by now, which is why a rank lookup that can throw is tried in
  // checkUserInfo first.
  if (info.rank_point.isSome()) applyRankPoint(info.rank_point.get().value);
  overwrite(u.boost_point, info.boost_point);
  overwrite(u.pooled_exp, info.exp_pool);
  overwrite(u.pooled_exp_gain_time, info.exp_pooled_time);
  overwrite(u.bond_token, info.bond_token);
  overwrite(u.boss_boost_point, info.boss_boost_point);
  overwrite(u.degree_id, info.degree_id);
  overwrite(u.month_card_remain_days, info.month_card_remain_days);
  overwrite(u.weekly_bonus_remain_days, info.weekly_bonus_remain_days);
  overwrite(u.monthly_payment_total, info.monthly_payment_total);
  overwrite(u.is_bought_fund_laite, info.is_bought_fund_laite);
  overwrite(u.is_bought_fund_main_quest, info.is_bought_fund_main_quest);
  overwrite(u.is_bought_fund_ex_quest, info.is_bought_fund_ex_quest);
}

void PlayerLogic::applyCommonResponseCharacterList(const std::vector<rc::character::CommonResponseCharacterInfo>& list) {
  PlayerResponseChecks(*this).checkCharacterList(list);
  for (const auto& entry : list) {
    // Both get() calls rely on checkCharacterList having refused a new character without these two
    // fields. When an id comes twice in the list, the first entry adds it and the second only
    // updates it.
    if (!hasCharacter(entry.character_id)) {
      save::PlayerSaveDataTools::addCharacter(*saveData, entry.character_id, entry.entry_count.get(),
                                              entry.bond_token_list.get(), timeProvider->getTime());
    }
    // The owned character's record itself: what its writes change.
    auto& r = *saveData->characters.at(entry.character_id);
    overwrite(r.exp, entry.exp);
    // Unlike the optional fields, both dates are written for every entry, so a character added
    // just above ends up with the server's dates and not the client's clock. The texts were
    // already parsed once in the check, so an unreadable one is refused before any entry is
    // merged.
    r.use_date = time::JapanStandardTimeString::toAppTime(entry.update_time);
    r.join_date = time::JapanStandardTimeString::toAppTime(entry.create_time);
    overwrite(r.entry_count, entry.entry_count);
    overwrite(r.evolution_level, entry.evolution_level);
    overwrite(r.stack, entry.stack);
    overwrite(r.over_limit_step, entry.over_limit_step);
    overwrite(r.protection, entry.protection);
    overwrite(r.bond_token_list, entry.bond_token_list);
    overwrite(r.episode_learn_count, entry.episode_learn_count);
    // An entry without this slot leaves the held one alone; nothing here sets the record's slot
    // back to None.
    if (entry.ability_soul_slot_1.isSome()) r.ability_soul_slot = lang::Some(entry.ability_soul_slot_1.get());
    overwrite(r.mana_board_index, entry.mana_board_index);
  }
}

void PlayerLogic::applyCommonResponseItemList(const std::map<master::generated::ItemId, Int>& items) {
  for (const auto& [id, count] : items) {
    // Counts are totals, not differences: a given 3 stores 3 whether 1 or 10 were held. Zero or
    // less removes the entry, so this merge stores no empty stacks. Items the answer does not name
    // keep their count.
    if (count <= 0) {
      saveData->items.erase(id);
    } else {
      saveData->items[id] = count;
    }
  }
}

void PlayerLogic::applyCommonResponseEquipmentList(const std::vector<rc::equipment::CommonResponseEquipmentInfo>& list) {
  for (const auto& entry : list) {
    // Each entry replaces the whole record with a new object instead of editing the held one, so a
    // shared pointer taken earlier keeps showing the old values. If an id is repeated in the list,
    // its last entry wins.
    auto record = std::make_shared<save::EquipmentSaveData>();
    record->equipmentId = entry.equipment_id;
    record->protection = entry.protection;
    record->stack = entry.stack;
    record->level = entry.level;
    saveData->equipments[entry.equipment_id] = std::move(record);
  }
}

void PlayerLogic::applyCommonResponseFundBonusList(const std::vector<Int>& ids) {
  auto& held = saveData->fundReceiveList;
  for (const Int id : ids) {
    // The search also sees ids appended in this loop, so the result is a union without new
    // duplicates: held 1, 2 and given 2, 3, 3 become 1, 2, 3. Ids are never taken away here.
    if (std::find(held.begin(), held.end(), id) == held.end()) held.push_back(id);
  }
}

void PlayerLogic::applyCommonResponseMonthlyChargeBonusInfo(
    const rc::monthChargeBonusInfo::CommonResponseMonthChargeBonusInfo& info) {
  auto& held = saveData->monthlyChargeBonusInfo;
  // A missing expiry counts as 0, which lies in the past, so such an answer cannot raise the flag
  // below.
  const Int incoming = info.expired_time.getOr(0);
  // The clock is in milliseconds and the expiry in seconds; without the division no real expiry
  // would look later than now.
  const double nowSeconds = time::AppTime::getTime(timeProvider->getTime()) / 1000;
  // Has to run before the overwrites, which replace the held expiry it compares with. With the
  // clock at 999000 ms, a held expiry of 500 and an incoming 1000, 1000 differs from 500 and is
  // later than 999, so the flag goes up. The same answer applied again finds 1000 held and does
  // not raise it. The flag is only ever raised here, never lowered.
  if (incoming != held.expired_time && static_cast<double>(incoming) > nowSeconds) minimonthCardFirstActive = true;
  overwrite(held.init_time, info.init_time);
  overwrite(held.bonus_days, info.bonus_days);
  overwrite(held.expired_time, info.expired_time);
}

void PlayerLogic::applyCommonResponseCrazyGachaResultList(
    const std::map<Int, std::vector<master::generated::CharacterId>>& list) {
  // The list under a given key is replaced whole; keys the answer does not name stay.
  for (const auto& [key, ids] : list) saveData->crazyGachaResultList[key] = ids;
}

void PlayerLogic::applyCommonResponseLastCrazyGachaResultList(std::vector<::vavuzav::remote::gacha::GachaDrawData> list) {
  // Replaced outright, with no merge: the results of the previous draw are gone afterwards.
  saveData->lastCrazyGachaDrawResult = std::move(list);
}

// --- Quests.

void PlayerLogic::applyQuestProgress(const quest::id::QuestIdGroupKind& idGroup, const save::QuestProgress& given) {
  // Indexing creates the category's map when it is not there yet, so the first quest of a category
  // needs no preparation.
  auto& quests = saveData->questProgress[{quest::common::QuestCategoryTools::fromQuestIdGroupKind(idGroup)}];
  const quest::AnyQuestId id{quest::id::QuestIdGroupKindTools::toAnyQuestId(idGroup)};
  const auto it = quests.find(id);
  if (it == quests.end()) {
    // The first record of a quest is stored exactly as given, so merely starting a quest already
    // leaves an uncleared record without a score.
    quests.emplace(id, given);
    return;
  }
  const auto& held = it->second;
  // The merge is built in a separate value because held refers to the map entry itself and is read
  // until the final move. Each field keeps the better side, so replaying a quest cannot lose a
  // clear or a best result.
  save::QuestProgress next;
  next.is_cleared = held.is_cleared || given.is_cleared;
  if (held.high_score.isSome() && given.high_score.isSome()) {
    // The higher score stays: held 1200 against given 900 keeps 1200. When only one side has a
    // score, the branch below takes that one.
    next.high_score = held.high_score.get() > given.high_score.get() ? held.high_score : given.high_score;
  } else {
    next.high_score = held.high_score.isSome() ? held.high_score : given.high_score;
  }
  if (held.ranking_event.isSome() && given.ranking_event.isSome()) {
    // On a tie isBetterThan is false, so the newly given record replaces the held one.
    next.ranking_event = isBetterThan(held.ranking_event.get(), given.ranking_event.get()) ? held.ranking_event
                                                                                             : given.ranking_event;
  } else {
    next.ranking_event = held.ranking_event.isSome() ? held.ranking_event : given.ranking_event;
  }
  it->second = std::move(next);
}

void PlayerLogic::applyQuestStart(const quest::common::QuestLogic& quest) {
  // Uncleared, no score, no ranking record: the weakest progress there is. Merged into an existing
  // record it changes nothing, so restarting a cleared quest leaves it cleared.
  applyQuestProgress(quest.get_idGroup(), save::QuestProgress{lang::None, false, lang::None});
}

void PlayerLogic::applyBattleQuestFinish(const quest::common::QuestLogic& quest,
                                         const ::vavuzav::remote::quest::finish::BattleQuestFinishResponse& response,
                                         double score) {
  PlayerResponseChecks(*this).checkPartyInfo(response.party_info);
  updatePartyInfo(response.party_info);
  updateUserNoticeList(response.user_notice_list);
  lang::Option<RankingRecord> best;
  // Without a ranking event best stays None, and the merge then keeps whatever ranking record is
  // held.
  if (response.ranking_event.isSome()) best = response.ranking_event.get().best_record;
  // The score is the caller's value, not one read from the response, and it lasts only if it beats
  // the held high score.
  applyQuestProgress(quest.get_idGroup(), save::QuestProgress{lang::Some(score), true, best});
}

void PlayerLogic::applyBattleQuestAbort(const ::vavuzav::remote::quest::abort::QuestAbortResponse& response) {
  // Aborting touches the party alone; the record made by applyQuestStart stays as it is.
  updatePartyInfo(response.party_info);
}

void PlayerLogic::applyStoryQuestFinish(const quest::id::SingleQuestIdKind& questId,
                                        const ::vavuzav::remote::quest::finish::StoryQuestFinishResponse& response) {
  updateUserNoticeList(response.user_notice_list);
  // The single quest id is wrapped in the group kind that progress is filed under. With no score
  // given, a held high score survives the merge.
  applyQuestProgress(quest::id::QuestIdGroupKind{quest::id::QuestIdGroupKind::Single{questId}},
                     save::QuestProgress{lang::None, true, lang::None});
}

// --- Draws, payments and the rest.

void PlayerLogic::applyGachaResult(const lang::Option<std::vector<::vavuzav::remote::gacha::GachaInfo>>& list) {
  if (list.isNone()) return;
  for (const auto& info : list.get()) {
    const auto it = saveData->gachaStatus.find(info.gacha_id);
    if (it == saveData->gachaStatus.end()) {
      // A gacha seen for the first time takes the answer as it stands, with absent counts stored
      // as absent.
      saveData->gachaStatus.emplace(info.gacha_id,
                                    save::GachaSaveData{info.crazy_draw_count, info.daily_one_count,
                                                        info.daily_ten_count, info.is_account_first, info.is_daily_first});
      continue;
    }
    auto& held = it->second;
    // For a known gacha an absent field means unchanged, so each optional is copied only when it
    // holds a value.
    if (info.is_daily_first.isSome()) held.isDailyFirst = info.is_daily_first;
    if (info.daily_one_count.isSome()) held.dailyOneCount = info.daily_one_count;
    if (info.daily_ten_count.isSome()) held.dailyTenCount = info.daily_ten_count;
    if (info.crazy_draw_count.isSome()) held.crazyDrawCount = info.crazy_draw_count;
    // Taken without a presence test, so every answer for this gacha decides it anew.
    held.isAccountFirst = info.is_account_first;
  }
}

void PlayerLogic::applyGachaCampaignList(std::vector<gacha::GachaCampaignData> list) {
  logicStatus->applyGachaCampaignList(std::move(list));
}

bool PlayerLogic::applyPaymentFinish(const ::vavuzav::remote::payment::finish::PaymentFinishResponse& response) {
  auto& u = userInfo();
  // Compared before the writes below, which would otherwise make both sides equal. The two
  // balances are compared separately: going from 300 and 0 to 200 and 100 counts as a change
  // although the sum is the same. The monthly total has no say in the result.
  const bool changed = u.vmoney != response.after_vmoney || u.free_vmoney != response.after_free_vmoney;
  u.vmoney = response.after_vmoney;
  u.free_vmoney = response.after_free_vmoney;
  u.monthly_payment_total = response.monthly_payment_total;
  if (response.monthly_charge_bonus_info.isSome()) {
    // The same method as for the common block, so a payment can raise minimonthCardFirstActive
    // too.
    applyCommonResponseMonthlyChargeBonusInfo(response.monthly_charge_bonus_info.get());
  }
  return changed;
}

void PlayerLogic::applyCharacterEvolution(const lang::Option<CharacterEvolution>& evolution) {
  if (evolution.isNone()) return;
  const auto id = evolution.get().character_id;
  const auto it = saveData->characters.find(id);
  // An entry whose record pointer is null counts as not owned, which also protects the dereference
  // below.
  if (it == saveData->characters.end() || !it->second) {
    throw error::ClientError(2262, "角色ID" + lang::intToText(id.value) + "是玩家还未拥有的角色");
  }
  // The level is stored as given, without comparing it to the held one.
  it->second->evolution_level = evolution.get().level;
}

void PlayerLogic::updatePartyInfo(const lang::Option<::vavuzav::remote::party::PartyInfo>& info) {
  if (info.isNone()) return;
  // Throws before the party is touched; once it passes, the party id is known to name a stored
  // party.
  PlayerResponseChecks(*this).checkPartyInfo(info);
  getParty(info.get().party_id)->applyPartySaveData(save::PartySaveDataTools::fromPartyInfo(info.get()));
}

void PlayerLogic::updateUserNoticeList(const lang::Option<std::vector<save::UserNotice>>& notices) {
  if (notices.isNone()) return;
  auto& held = saveData->noticeList;
  // Indexes, not references: appending may move the list.
  std::map<Int, std::size_t> byKind;
  // If the held list has two notices of one kind, the later index overwrites the earlier, so the
  // last of them receives the update.
  for (std::size_t i = 0; i < held.size(); ++i) byKind[held[i].kind.value] = i;
  for (const auto& notice : notices.get()) {
    const auto it = byKind.find(notice.kind.value);
    if (it != byKind.end()) {
      // Only the status is taken over; the other fields of the held notice stay.
      held[it->second].status = notice.status;
    } else {
      held.push_back(notice);
    }
  }
}

}  // namespace vavuzav::common::data::player
