#pragma once
// What the record/replay controller tells the operation overlay: a part was
// appended to the record log; a replay has waited long for the live twin
// of a logged Ready input (it goes on waiting; the event says for what).
#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"
#include "lang/Int.hpp"

namespace jp::tenu::kabo::reproduce {

namespace ReproduceEvent_ {
struct LogUpdate {
  auto tie() const { return std::tie(); }
  bool operator==(const LogUpdate&) const = default;
};
struct ReadyStalled {
  std::string part;         // the waiting logged part, in text form
  lang::Int frame;          // the logic frame held meanwhile
  lang::Int waitedFrames;   // out-frame phases opened while waiting
  auto tie() const { return std::tie(part, frame, waitedFrames); }
  bool operator==(const ReadyStalled&) const = default;
};
}  // namespace ReproduceEvent_

struct ReproduceEvent : lang::Enum<ReproduceEvent_::LogUpdate, ReproduceEvent_::ReadyStalled> {
  using Enum::Enum;
  using LogUpdate = ReproduceEvent_::LogUpdate;
  using ReadyStalled = ReproduceEvent_::ReadyStalled;
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.reproduce.ReproduceEvent";
  static constexpr std::array<std::string_view, 2> kConstructors{"LogUpdate", "ReadyStalled"};
};

}  // namespace jp::tenu::kabo::reproduce
