// The fake server's mailbox: the presents a fresh player finds, the box's
// index and the receiving of one present or several, each giving its
// reward by the client's table of mail type codes. Apart from
// DummyRemote.cpp: the mail records and their replies are only needed here.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/mail/MailKind.hpp"
#include "vavuzav/common/data/mail/MailTools.hpp"
#include "vavuzav/common/time/JapanStandardTimeString.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWorld.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/remote/common/ResultCode.hpp"
#include "vavuzav/remote/mail/Mail.hpp"
#include "vavuzav/remote/mail/MailRemoteInput.hpp"
#include "vavuzav/remote/request/MailIndexRequest.hpp"
#include "vavuzav/remote/request/MailReceiveAllRequest.hpp"
#include "vavuzav/remote/request/MailReceiveRequest.hpp"

namespace vavuzav::context::remote::dummy {

void DummyRemote::openMailbox() {
  for (const auto& m : DummyRemoteWorld::freshMailbox()) {
    ::vavuzav::remote::mail::Mail mail;
    mail.create_time = ::vavuzav::common::time::JapanStandardTimeString{DummyRemoteWorld::kServerTime};
    mail.receive_time = ::vavuzav::common::time::JapanStandardTimeString::empty();
    mail.subject = lang::Some(std::string(DummyRemoteWorld::kMailSubject));
    mail.description = lang::Some(std::string(DummyRemoteWorld::kMailDescription));
    mail.id = {m.id};
    mail.number = m.number;
    mail.type = {m.type};
    if (m.typeId != 0) mail.type_id = lang::Some(::vavuzav::remote::mail::MailTypeId{m.typeId});
    mails_.push_back(std::move(mail));
    nextMailId_ = std::max(nextMailId_, m.id + 1);
  }
}

void DummyRemote::mailIndex(const HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance) {
  using Out = ::vavuzav::remote::mail::MailRemoteInput;
  const ::vavuzav::remote::request::MailIndexRequest request;
  answer<Out>(entrance, "mailIndex", [this] { return Out{Out::IndexFinished{{mails_}}}; },
              lang::Some(requestBody(request)));
}

namespace {

// Takes a mail out of the box and gives its reward; false when there is
// no such mail.
bool receiveMail(std::vector<::vavuzav::remote::mail::Mail>& mails, DummyPlayerLogic& player, lang::Int mailId) {
  const auto it = std::find_if(mails.begin(), mails.end(), [&](const auto& m) { return m.id.value == mailId; });
  if (it == mails.end()) return false;
  // The reward by the client's table of mail type codes; the fake gives
  // only the stones and items its own mailbox holds.
  using ::vavuzav::common::data::mail::MailKind;
  const auto kind = ::vavuzav::common::data::mail::MailTools::resolveKind(
      it->type.value, it->type_id.map([](const auto& id) { return id.value; }));
  if (kind.is<MailKind::FreeVirtualMoney>()) player.addFreeVirtualMoney(it->number);
  if (const auto* item = kind.getIf<MailKind::Item>()) player.addItem(item->value.value, it->number);
  mails.erase(it);
  return true;
}

}  // namespace

void DummyRemote::mailReceive(const HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance,
                              lang::Int mailId) {
  using Out = ::vavuzav::remote::mail::MailRemoteInput;
  ::vavuzav::remote::request::MailReceiveRequest request;
  request.mail_id = mailId;
  answer<Out>(entrance, "mailReceive", [this, mailId] {
    if (!receiveMail(mails_, *player_, mailId)) {
      throw ::vavuzav::error::ClientError(::vavuzav::remote::common::ResultCode::ReceiveErrorNoPresent.value,
                               "mail " + std::to_string(mailId) + " is not in the box");
    }
    Out::ReceiveFinished r;
    r.p0 = {mailId};
    return Out{std::move(r)};
  }, lang::Some(requestBody(request)));
}

void DummyRemote::mailReceiveAll(const HookEntrancePtr<::vavuzav::remote::mail::MailRemoteInput>& entrance,
                                 const std::vector<lang::Int>& mailIds) {
  using Out = ::vavuzav::remote::mail::MailRemoteInput;
  ::vavuzav::remote::request::MailReceiveAllRequest request;
  request.mail_ids = mailIds;
  answer<Out>(entrance, "mailReceiveAll", [this, mailIds] {
    Out::ReceiveAllFinished r;
    for (lang::Int id : mailIds) {
      if (receiveMail(mails_, *player_, id)) {
        r.p0.push_back({id});
        r.p2.mail_ids.push_back({id});
      } else {
        r.p2.already_mail_count += 1;
      }
    }
    return Out{std::move(r)};
  }, lang::Some(requestBody(request)));
}

}  // namespace vavuzav::context::remote::dummy
