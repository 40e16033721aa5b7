/*
 * Maps a refused reset or close to the key of the text that explains it. In both tools a state
 * with a message returns from its case, while the others leave the switch and reach the throw,
 * which names the state. The states come from canReset and canClose in BoxLogic, so a caller must
 * sort out Possible and Unavailable before asking for a message.
 */
#include "vavuzav/common/data/boxGacha/BoxGachaStateTools.hpp"

#include <cstddef>

#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::boxGacha {

namespace {

// Indexes the constructor names by the enum's numeric value, so the values must run from 0 without
// gaps and in the order of the names.
template <class E>
std::string nameOf(E state) {
  return std::string(lang::EnumInfo<E>::kConstructors[static_cast<std::size_t>(state)]);
}

}  // namespace

std::string BoxGachaResetableStateTool::resolveCantResetMessage(BoxGachaResetableState state) {
  switch (state) {
    case BoxGachaResetableState::ExistsRequiredRewards:
      return "box_gacha_cannot_reset_exists_required_rewards";
    case BoxGachaResetableState::NotEmpty:
      return "box_gacha_cannot_reset_box_isnot_empty";
    case BoxGachaResetableState::ResetLimitReached:
      return "box_gacha_cannot_reset_limit_reached";
    case BoxGachaResetableState::IsLocked:
      return "box_gacha_cannot_reset_box_is_locked";
    // Named one by one instead of under a default label, so a compiler can warn when a new state
    // has no case.
    case BoxGachaResetableState::Possible:
    case BoxGachaResetableState::Unavailable:
      break;
  }
  throw error::ClientError(3424, nameOf(state) + " 不需要显示不可重置的消息");
}

std::string BoxGachaClosableStateTool::resolveCantCloseMessage(BoxGachaClosableState state) {
  switch (state) {
    case BoxGachaClosableState::ExistsRequiredRewards:
      return "box_gacha_cannot_close_exists_required_rewards";
    case BoxGachaClosableState::BoxIsClosed:
      return "box_gacha_cannot_close_box_is_closed";
    case BoxGachaClosableState::Possible:
    case BoxGachaClosableState::Unavailable:
      break;
  }
  throw error::ClientError(3426, nameOf(state) + " 不需要显示不可删除的消息");
}

}  // namespace vavuzav::common::data::boxGacha
