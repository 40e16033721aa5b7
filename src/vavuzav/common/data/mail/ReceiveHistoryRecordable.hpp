/*
 * Sets out the read-only getters that let calling code list mails and history entries alike,
 * without knowing which one it holds.
 */
#pragma once
// What a mail and a receive history entry both show.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::mail {

class ReceiveHistoryRecordable {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mail.ReceiveHistoryRecordable";
  virtual ~ReceiveHistoryRecordable() = default;

  virtual bool isNew() const = 0;
  virtual bool hasReceived() const = 0;
  // Returned by reference, so an implementation must keep the string alive beyond the call.
  virtual const std::string& get_subject() const = 0;
  // None stands for an entry without a limit.
  virtual lang::Option<time::AppTime> get_rewardLimitTime() const = 0;
  virtual lang::Option<time::AppTime> get_receiveDate() const = 0;
  virtual lang::Int get_number() const = 0;
  virtual const std::string& get_description() const = 0;
  virtual time::AppTime get_createDate() const = 0;
};

}  // namespace vavuzav::common::data::mail
