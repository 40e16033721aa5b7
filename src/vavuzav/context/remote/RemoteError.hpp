#pragma once
// A failed server request as the player is shown it: the kind of failure,
// the player message with its short error code appended in small grey
// rich text, a detail for developers with the failed URL, and the URL. Built
// once from the kind and never changed; a serialized class record (the
// base's three fields first), held by std::shared_ptr. What the generated
// types use of it (the blank record, tie, text form) is inline here.
//
//   auto e = RemoteError::make(RemoteErrorKind::Timeout{}, url);
//   e->errorCode;     // "R2"
//   e->shouldRetry(); // true
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "vavuzav/common/error/DisplayableError.hpp"
#include "vavuzav/context/remote/RemoteErrorKind.hpp"

namespace vavuzav::context::remote {

class RemoteError : public common::error::DisplayableError {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.remote.RemoteError";
  // Between the message and the code: the markup of the small grey line.
  static constexpr std::string_view kCodePrefix = "\n<font color=\"#CCCCCC\" size=\"-7\">(No.";
  static constexpr std::string_view kCodeSuffix = ")</font>";

  RemoteErrorKind kind;
  std::string errorCode;
  std::string causeUrl;

  // A blank record for the serializer to fill.
  RemoteError() = default;
  RemoteError(RemoteErrorKind kind, std::string causeUrl);
  static std::shared_ptr<RemoteError> make(RemoteErrorKind kind, std::string causeUrl);

  // Transport, HTTP status, security and timeout failures may be sent again;
  // a garbled body, a result code or a hash mismatch never are.
  bool shouldRetry() const;
  // Inline: the generated input types print it without linking the server
  // client.
  std::string toString() const { return "RemoteError(" + errorCode + "," + internalMessage + ")"; }

  auto tie() const { return std::tie(kind, errorCode, causeUrl); }
};

using RemoteErrorPtr = std::shared_ptr<RemoteError>;

}  // namespace vavuzav::context::remote
