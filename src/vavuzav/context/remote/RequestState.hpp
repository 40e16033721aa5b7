#pragma once
// What the request queue is doing: an attempt in flight, a failed attempt
// waiting to be sent again, or nothing. Not serialized (it holds the
// request's handlers).
#include <array>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"
#include "lang/Int.hpp"
#include "vavuzav/context/remote/RequestSetting.hpp"

namespace vavuzav::context::remote {

namespace RequestState_ {
struct Requesting {
  auto tie() const { return std::tie(); }
  bool operator==(const Requesting&) const = default;
};
// ticksLeft counts down once per update; retryCount is the number of the
// retry about to be sent (1 for the first); startTime is the millisecond
// timer at the request's first attempt.
struct WaitForRetry {
  RequestSettingPtr setting;
  lang::Int ticksLeft = 0;
  lang::Int retryCount = 0;
  lang::Int startTime = 0;
  auto tie() const { return std::tie(setting, ticksLeft, retryCount, startTime); }
  bool operator==(const WaitForRetry&) const = default;
};
struct None {
  auto tie() const { return std::tie(); }
  bool operator==(const None&) const = default;
};
}  // namespace RequestState_

struct RequestState : lang::Enum<RequestState_::Requesting, RequestState_::WaitForRetry, RequestState_::None> {
  using Enum::Enum;
  using Requesting = RequestState_::Requesting;
  using WaitForRetry = RequestState_::WaitForRetry;
  using None = RequestState_::None;
  static constexpr std::string_view kTypeName = "vavuzav.context.remote.RequestState";
  static constexpr std::array<std::string_view, 3> kConstructors{"Requesting", "WaitForRetry", "None"};
};

}  // namespace vavuzav::context::remote
