/*
 * Chooses a mail's subject and description once, at construction, and keeps its own copy. The
 * getters then return that copy without another table lookup, so a mail that exists has both
 * texts.
 */
#include "vavuzav/common/data/mail/MailReasonLogic.hpp"

#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/mail/ReasonTable.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::mail {

namespace {

ReasonValues resolve(lang::Int reasonId, const lang::Option<std::string>& subject,
                     const lang::Option<std::string>& description,
                     const master::runtime::ILogicAssetContainer& assets) {
  const auto& table = assets.getMasterTable<ReasonTable>()->get_data();
  if (table.exists(reasonId)) return *table.get(reasonId);
  // A record with only one of the two texts falls through to the error instead of giving a
  // half-filled mail.
  if (subject.isSome() && description.isSome()) return ReasonValues{subject.get(), description.get()};
  throw error::ClientError(MailReasonLogic::REASON_NOT_SET,
                           "ReasonId：" + lang::intToText(reasonId) + "的邮件接收理由subject、description或两者都未设置。");
}

}  // namespace

// The class declares values before logicAssets, so resolve uses the assets before the pointer is
// moved from. Swapping those members would dereference an emptied pointer.
MailReasonLogic::MailReasonLogic(lang::Int reasonId, const lang::Option<std::string>& subject,
                                 const lang::Option<std::string>& description,
                                 std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : reasonId(reasonId), values(resolve(reasonId, subject, description, *assets)), logicAssets(std::move(assets)) {}

}  // namespace vavuzav::common::data::mail
