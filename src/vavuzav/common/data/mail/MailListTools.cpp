/*
 * Turns the server's record lists into shared logic objects in the order received. Both public
 * builders hand a factory to one template, which caps the list, calls the factory for each entry
 * and decides which failures cost one entry and which cost the whole list.
 */
#include "vavuzav/common/data/mail/MailListTools.hpp"

#include <algorithm>
#include <string>

#include "jp/tenu/util/Note.hpp"
#include "lang/NumberText.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/common/data/mail/MailTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::mail {

namespace {

template <class Record, class Make>
auto build(const std::vector<Record>& records, std::string_view what, Make&& make) {
  jp::tenu::util::Note note({NoteTag::Remote});
  if (records.size() > MailListTools::MAX_LISTED) {
    // A list of 1200 is logged with its full size, and 1000 entries are then tried.
    note.warning(std::string(what) + ": " + lang::intToText(static_cast<std::int64_t>(records.size())) +
                 " entries, the first " + lang::intToText(static_cast<std::int64_t>(MailListTools::MAX_LISTED)) +
                 " listed");
  }
  const std::size_t count = std::min(records.size(), MailListTools::MAX_LISTED);
  // The call inside decltype is not evaluated, so an empty list is fine here.
  std::vector<decltype(make(records.front()))> out;
  for (std::size_t i = 0; i < count; ++i) {
    try {
      out.push_back(make(records[i]));
    } catch (const error::ClientError& e) {
      // Only the unknown type code is skipped. A mail without reason texts (2503), for example,
      // ends the build and the caller gets no list.
      if (e.code() != MailTools::UNKNOWN_MAIL_TYPE) throw;
      // The logged number is the zero-based position in the server's list, not a mail id.
      note.warning(std::string(what) + " " + lang::intToText(static_cast<std::int64_t>(i)) + " left out: " + e.messageText());
    }
  }
  return out;
}

}  // namespace

std::vector<std::shared_ptr<MailLogic>> MailListTools::buildMails(
    const std::vector<remote::mail::Mail>& records, context::global::GlobalLogicForDataLogic& globalLogic,
    const std::shared_ptr<DailyChallengePointForMail>& dailyChallengePoints) {
  // Each mail keeps a reference to globalLogic, which must therefore outlive the returned mails.
  return build(records, "mail", [&](const remote::mail::Mail& r) {
    return std::make_shared<MailLogic>(r, globalLogic, dailyChallengePoints);
  });
}

std::vector<std::shared_ptr<ReceiveHistoryRecordLogic>> MailListTools::buildHistory(
    const std::vector<remote::history::receive::HistoryReceiveRecord>& records,
    const std::shared_ptr<const master::runtime::ILogicAssetContainer>& logicAssets) {
  return build(records, "receive history entry", [&](const remote::history::receive::HistoryReceiveRecord& r) {
    return std::make_shared<ReceiveHistoryRecordLogic>(r, logicAssets);
  });
}

}  // namespace vavuzav::common::data::mail
