/*
 * Rehearses the steps of a merge that can fail: ranks are looked up, time texts parsed and party
 * ids turned into indexes, and only a thrown ClientError matters. The party check is not part of
 * checkCommonResponse; the party and battle finish methods call it themselves. The answers are
 * judged against the player's present state, so a check belongs directly before its write.
 */
#include "vavuzav/common/data/player/PlayerResponseChecks.hpp"

#include <set>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/party/PartyLogic.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/time/JapanStandardTimeString.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::player {

void PlayerResponseChecks::checkCommonResponse(const ::vavuzav::remote::common::CommonResponse& response) const {
  if (response.user_info.isSome()) checkUserInfo(response.user_info.get());
  if (response.character_list.isSome()) checkCharacterList(response.character_list.get());
}

void PlayerResponseChecks::checkUserInfo(const ::vavuzav::remote::common::user::CommonResponseUserInfo& info) const {
  if (info.rank_point.isNone() || info.rank_point.get().value == player_.get_rankPoint()) return;
  // Called for its error alone; the rank found is dropped.
  player_.searchRank(info.rank_point.get().value);
}

void PlayerResponseChecks::checkCharacterList(
    const std::vector<::vavuzav::remote::common::character::CommonResponseCharacterInfo>& list) const {
  // Owned once an earlier entry of the list has added it.
  std::set<master::generated::CharacterId> added;
  for (const auto& entry : list) {
    const auto id = entry.character_id;
    const std::string text = lang::intToText(id.value);
    // The insert runs only for characters not owned and succeeds once per id. If new id 5 comes
    // twice, the first entry must carry both fields and the second need not.
    if (!player_.hasCharacter(id) && added.insert(id).second) {
      if (entry.entry_count.isNone()) throw error::ClientError(2274, "ID: " + text + "角色的 entry_count 不存在");
      if (entry.bond_token_list.isNone()) {
        throw error::ClientError(2280, "ID: " + text + "角色的 bond_token_status 不存在");
      }
    }
    // Parsed only to make an unreadable text throw now; the merge parses them again.
    time::JapanStandardTimeString::toAppTime(entry.create_time);
    time::JapanStandardTimeString::toAppTime(entry.update_time);
    if (entry.stack.isSome() && entry.stack.get().value < 0) {
      throw error::ClientError(2273, "CharacterStack必须大于或等于0 ");
    }
  }
}

void PlayerResponseChecks::checkPartyInfo(const lang::Option<::vavuzav::remote::party::PartyInfo>& info) const {
  if (info.isNone()) return;
  const auto& p = info.get();
  // The sizes come first because the leader test below reads element 0.
  if (p.character_ids.size() != 3 || p.unison_character_ids.size() != 3 || p.equipment_ids.size() != 3) {
    throw error::ClientError(2334, "角色或设备数组中的要素数不正确");
  }
  if (p.character_ids[0].isNone()) throw error::ClientError(2330, "队长不能为空栏");
  const std::size_t index = party::PartyLogic::toIndex(p.party_id);
  if (index >= player_.saveData->parties.size() || !player_.saveData->parties[index]) {
    throw error::ClientError(2335, "推荐队伍 ID: " + lang::intToText(p.party_id.value) + " 无法转换为数组索引");
  }
}

}  // namespace vavuzav::common::data::player
