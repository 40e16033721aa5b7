#pragma once
// An error meant for the player: the text shown (it may hold line breaks and
// the dialog's rich-text markup) beside a detail for the log. It is not
// thrown; it travels as data inside logic inputs to the error dialog, and it
// is a serialized record whose field order (description, internalMessage,
// paymentFinish) is part of the replay log format. Derived errors add their
// fields after these three. Held by std::shared_ptr.
#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "lang/Show.hpp"

namespace vavuzav::common::error {

class DisplayableError {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.error.DisplayableError";

  std::string description;
  std::string internalMessage;
  bool paymentFinish = false;

  DisplayableError() = default;
  DisplayableError(std::string description, std::string internalMessage)
      : description(std::move(description)), internalMessage(std::move(internalMessage)) {}
  DisplayableError(const DisplayableError&) = default;
  DisplayableError& operator=(const DisplayableError&) = default;
  virtual ~DisplayableError() = default;

  // The description and one line break; the flag changes nothing.
  virtual std::string getDisplayMessage(bool flag) const;

  auto tie() const { return std::tie(description, internalMessage, paymentFinish); }
  static constexpr std::array<std::string_view, 3> kFieldNames{"description", "internalMessage", "paymentFinish"};
  // The same texts and flag (a derived error's defaulted == adds its own fields).
  bool operator==(const DisplayableError&) const = default;
  // The shared text form of a record, as inside logged inputs.
  template <class = void>
  std::string toString() const { return lang::showFields(kFieldNames, tie()); }
};

}  // namespace vavuzav::common::error
