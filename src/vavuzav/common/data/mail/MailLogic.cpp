/*
 * Interprets one mail record for display and for receiving. Texts and reward kind are resolved
 * once at construction, so a record without them fails there, while the times are parsed from the
 * record's text on each call. The receive time text is the sole mark of receipt: receive writes
 * it, and the received and receivable answers follow from it. Whether the player has room is asked
 * of the player or of the daily challenge points, depending on the kind.
 */
#include "vavuzav/common/data/mail/MailLogic.hpp"

#include <cstdint>
#include <utility>

#include "vavuzav/common/data/item/ItemLogic.hpp"
#include "vavuzav/common/data/mail/MailTools.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/time/JapanStandardTimeString.hpp"
#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"

namespace vavuzav::common::data::mail {

namespace {

constexpr lang::Int kTradeItemCategory = 6;

lang::Option<lang::Int> typeIdOf(const lang::Option<remote::mail::MailTypeId>& id) {
  return id.map([](const auto& v) { return v.value; });
}

}  // namespace

// Members are initialised in the order the class declares them. The reason and kind read data and
// logicAssets, so they must stay declared after those two.
MailLogic::MailLogic(const remote::mail::Mail& record, context::global::GlobalLogicForDataLogic& facade,
                     std::shared_ptr<DailyChallengePointForMail> points)
    : data(record),
      logicAssets(facade.getLogicAssets()),
      globalLogic(facade),
      dailyChallengePoints(std::move(points)),
      isOpened(false),
      reason(data.reason_id.value, data.subject, data.description, logicAssets),
      kind(MailTools::resolveKind(data.type.value, typeIdOf(data.type_id))) {
  // A mail that arrives already received starts as opened and is not shown as new.
  isOpened = hasReceived();
}

void MailLogic::receive(time::AppTime time) { data.receive_time = time::AppTime::toJapanStandardTimeString(time); }

lang::Option<time::AppTime> MailLogic::get_rewardLimitTime() const {
  if (data.reward_limit_time.isNone()) return lang::None;
  return lang::Some(time::JapanStandardTimeString::toAppTime(data.reward_limit_time.get()));
}

lang::Option<time::AppTime> MailLogic::get_receiveDate() const {
  // An empty text means not received, unlike the limit time, where only absence means none.
  if (time::JapanStandardTimeString::isEmpty(data.receive_time)) return lang::None;
  return lang::Some(time::JapanStandardTimeString::toAppTime(data.receive_time));
}

time::AppTime MailLogic::get_createDate() const { return time::JapanStandardTimeString::toAppTime(data.create_time); }

bool MailLogic::canReceiveItemEvenIfOverflow(lang::Int itemId) const {
  const item::ItemLogic item({itemId}, logicAssets);
  return item.get_sellable() && item.get_category() == kTradeItemCategory;
}

bool MailLogic::canBeReceived(const player::PlayerLogic& player) const {
  if (hasReceived()) return false;
  const lang::Int n = get_number();
  if (const auto* item = kind.getIf<MailKind::Item>()) {
    // The overflow rule is consulted only when the player cannot take the full number.
    return player.canGetItem(item->value, n) || canReceiveItemEvenIfOverflow(item->value.value);
  }
  if (kind.is<MailKind::PaidVirtualMoney>() || kind.is<MailKind::FreeVirtualMoney>()) return player.canGetVirtualMoney(n);
  if (kind.is<MailKind::StarCrumb>()) return player.canGetStarCrumb(n);
  if (kind.is<MailKind::FreeMana>()) return player.canGetMana(n);
  if (kind.is<MailKind::BondToken>()) return player.canGetBondToken(n);
  if (kind.is<MailKind::BossBoostPoint>()) return player.canGetBossBoostPoint(n);
  if (kind.is<MailKind::BoostPoint>()) return player.canGetBoostPoint(n);
  if (const auto* point = kind.getIf<MailKind::DailyChallengePoint>()) {
    const lang::Int id = point->value.value;
    // The sum is formed in 64 bits so that a large total cannot wrap before the comparison. A
    // total of 8 and a mail of 3 ask whether 11 is within the maximum.
    const std::int64_t total = dailyChallengePoints->getTotalPoint(id, globalLogic.getTime());
    return dailyChallengePoints->withinMax(id, total + n);
  }
  // Characters, equipment, pooled experience, degrees and rank points have no cap tested here, so
  // they stay receivable until received.
  return true;
}

}  // namespace vavuzav::common::data::mail
