#pragma once
// The subject and description of a mail: the reason table's row wins over
// the record's own texts, which serve only when there is no row and both
// are present (ClientError 2503 otherwise).
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/mail/ReasonValues.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::mail {

class MailReasonLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mail.MailReasonLogic";
  static constexpr lang::Int REASON_NOT_SET = 2503;

  MailReasonLogic(lang::Int reasonId, const lang::Option<std::string>& subject,
                  const lang::Option<std::string>& description,
                  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  const std::string& get_subject() const { return values.subject; }
  const std::string& get_description() const { return values.description; }

  lang::Int reasonId;
  ReasonValues values;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
};

}  // namespace vavuzav::common::data::mail
