/*
 * Abstract getters for a notification's texts, group and delay, so a reader need not know where
 * the values come from.
 */
#pragma once
// The read-only face of one local notification.
#include <string>
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::data::notification {

class NotificationPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.notification.NotificationPeek";
  virtual ~NotificationPeek() = default;

  // The text getters return references, so an implementation must own the strings and cannot build
  // them on the fly.
  virtual const std::string& get_stringId() const = 0;
  virtual const std::string& get_message() const = 0;
  virtual lang::Int get_groupId() const = 0;
  virtual lang::Int get_delayMsec() const = 0;
};

}  // namespace vavuzav::common::data::notification
